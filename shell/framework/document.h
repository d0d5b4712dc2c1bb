#pragma once
// A document: the data a view shows, and the File commands that act on it.

#include "cmdtarget.h"

class CDocument : public CCmdTarget {
public:
    static const CMessageMap* GetThisMessageMap();

protected:
    const CMessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
};
