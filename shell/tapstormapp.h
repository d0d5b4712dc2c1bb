// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application: settings store and recent files, the one document
// template, the command line, the window shown maximized, the child lock,
// and the play options of the Options menu.

#include "audiooutput.h"
#include "childlock/exitchord.h"
#include "framework/winapp.h"
#include "playoptions.h"
#include "speech.h"

#include <memory>

class CChildLock;
class CWatcherLink;

class CTapstormApp : public CWinApp {
public:
    CTapstormApp();
    ~CTapstormApp() override;

    bool InitInstance() override;
    int ExitInstance() override;
    // The lock's windows too: a lost display ends the toy from inside Qt,
    // where destroying them would crash instead of ending in order.

    void OnAppAbout();
    // Locks the running program; the chord brings back the maximized frame.
    void OnFileChildLock();
    void OnUpdateFileChildLock(CCmdUI* ui);

    // Every Options menu item: turns its option over and stores it.
    void OnOption();
    void OnUpdateOption(CCmdUI* ui);

    // The running lock, or nullptr.
    CChildLock* ChildLock() const { return m_childLock.get(); }
    // The clock the next child lock is timed by; the steady clock unless a test gives its own.
    void SetChildLockClock(ExitChord::Clock clock) { m_childLockClock = std::move(clock); }
    // Started again after the toy kept stopping: no sound folder, no speech, sounds off.
    bool SafeMode() const;
    // The options in force: stored ones with this run's command line on top.
    const PlayOptions& Options() const { return m_options; }

    static const CMessageMap* GetThisMessageMap();

protected:
    const CMessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

private:
    // exitAtEnd: the chord ends the program the way File Exit does, instead
    // of bringing the frame back.
    void StartChildLock(bool exitAtEnd);
    void OnChildLockEnded(bool exitAtEnd);
    // Hands the options to the play view, and starts making the spoken names when wanted.
    void ApplyOptions();

    std::unique_ptr<CWatcherLink> m_watcher;  // in a locked run's child: the link to its watcher
    std::unique_ptr<CChildLock> m_childLock;
    ExitChord::Clock m_childLockClock;
    PlayOptions m_options;
    // Both end at ExitInstance, while the Qt application the sound thread
    // posts to still exists, and at the latest with the application object.
    AudioOutput m_audio;
    Speech m_speech;
};
