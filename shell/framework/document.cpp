#include "document.h"

const CMessageMap* CDocument::GetThisMessageMap()
{
    static const CMessageMap map{&CCmdTarget::GetThisMessageMap, {}};
    return &map;
}
