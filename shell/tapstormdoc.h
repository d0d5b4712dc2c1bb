// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The document the single-document design needs: it holds no data, so a
// saved new document is an empty file and opening a file reads nothing.

#include "document.h"
#include "runtimeclass.h"

class CTapstormDoc : public CDocument {
public:
    static const CRuntimeClass* RuntimeClass();

    bool OnNewDocument() override;
    void Serialize(CArchive& archive) override;
};
