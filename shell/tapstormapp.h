#pragma once
// The application: settings store and recent files, the one document
// template, the command line, and the window shown maximized.

#include "framework/winapp.h"

class CTapstormApp : public CWinApp {
public:
    bool InitInstance() override;

    void OnAppAbout();

    static const CMessageMap* GetThisMessageMap();

protected:
    const CMessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
};
