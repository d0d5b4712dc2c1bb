#pragma once
// The application: settings store and recent files, the one document
// template, the command line, the window shown maximized, and the child lock.

#include "framework/winapp.h"

#include <memory>

class CChildLock;

class CTapstormApp : public CWinApp {
public:
    CTapstormApp();
    ~CTapstormApp() override;

    bool InitInstance() override;
    int ExitInstance() override;

    void OnAppAbout();
    // Locks the running program; the chord brings back the maximized frame.
    void OnFileChildLock();
    void OnUpdateFileChildLock(CCmdUI* ui);

    // The running lock, or nullptr.
    CChildLock* ChildLock() const { return m_childLock.get(); }

    static const CMessageMap* GetThisMessageMap();

protected:
    const CMessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

private:
    // exitAtEnd: the chord ends the program the way File Exit does, instead
    // of bringing the frame back.
    void StartChildLock(bool exitAtEnd);
    void OnChildLockEnded(bool exitAtEnd);

    std::unique_ptr<CChildLock> m_childLock;
};
