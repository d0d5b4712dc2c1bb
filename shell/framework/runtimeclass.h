// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runtime-class records: a class's name and a way to make one, so the
// document template can create the document, frame and view by class.

#include "cmdtarget.h"

#include <memory>

struct CRuntimeClass {
    const char* className;
    CCmdTarget* (*createObject)();

    template <class T>
    static CCmdTarget* Create()
    {
        return new T;
    }
};

// Makes an object from its record, or nothing when the record is missing or
// makes something other than a T.
template <class T>
std::unique_ptr<T> CreateFromRecord(const CRuntimeClass* record)
{
    CCmdTarget* object = record ? record->createObject() : nullptr;
    auto* typed = dynamic_cast<T*>(object);
    if (!typed) delete object;
    return std::unique_ptr<T>(typed);
}
