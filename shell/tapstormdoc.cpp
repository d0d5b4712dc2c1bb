// SPDX-License-Identifier: GPL-3.0-or-later
#include "tapstormdoc.h"

const CRuntimeClass* CTapstormDoc::RuntimeClass()
{
    // The record is built once, on the first call. It pairs the class name with the factory that
    // creates a CTapstormDoc.
    static const CRuntimeClass record{"CTapstormDoc", &CRuntimeClass::Create<CTapstormDoc>};
    return &record;
}

bool CTapstormDoc::OnNewDocument()
{
    return CDocument::OnNewDocument();
}

// The document holds no data, so both saving and loading do nothing.
void CTapstormDoc::Serialize(CArchive&) {}
