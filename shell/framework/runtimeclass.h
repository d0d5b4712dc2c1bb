#pragma once
// Runtime-class records: a class's name and a way to make one, so the
// document template can create the document, frame and view by class.

class CCmdTarget;

struct CRuntimeClass {
    const char* className;
    CCmdTarget* (*createObject)();

    template <class T>
    static CCmdTarget* Create()
    {
        return new T;
    }
};
