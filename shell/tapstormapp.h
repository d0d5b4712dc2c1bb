// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application: settings store and recent files, the one document
// template, the command line main() parsed, the window shown maximized, the
// child lock, and the play options of the Options menu.

#include "audiooutput.h"
#include "exitchord.h"
#include "playoptions.h"
#include "playtime.h"
#include "speech.h"
#include "tapstormcommandline.h"
#include "winapp.h"

#include <QLatin1String>

#include <memory>

struct OptionRow;

// The name of the program's translation files (translations.h), as
// translations/Translations.cmake names them.
inline constexpr QLatin1String kTranslations("tapstorm");

class CChildLock;
class CWatcherLink;

class CTapstormApp : public CWinApp {
public:
    CTapstormApp();
    ~CTapstormApp() override;

    // The command line InitInstance follows; an empty one until set.
    void SetCommandLine(const CTapstormCommandLine& commandLine) { m_commandLine = commandLine; }

    bool InitInstance() override;
    int ExitInstance() override;
    // The lock's windows too: a lost display ends the toy from inside Qt,
    // where destroying them would crash instead of ending in order.

    void OnAppAbout();
    // Locks the running program; the chord brings back the maximized frame.
    void OnFileChildLock();
    void OnUpdateFileChildLock(CCmdUI* ui);

    // The Options menu's items (options.h), besides the message map's commands.
    bool OnCmdMsg(UINT id, CCmdUI* ui) override;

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
    // Does what the option's menu item `command` does, and stores the option.
    void OnOption(const OptionRow& row, int command);
    void OnChildLockEnded(bool exitAtEnd);
    // Sets the volume and bedtime's quieter sound, hands the options to the
    // play view, and starts making the spoken names when wanted.
    void ApplyOptions();

    CTapstormCommandLine m_commandLine;
    std::unique_ptr<CWatcherLink> m_watcher;  // in a locked run's child: the link to its watcher
    std::unique_ptr<CChildLock> m_childLock;
    ExitChord::Clock m_childLockClock;
    PlayOptions m_options;
    // Both end at ExitInstance, while the Qt application the sound thread
    // posts to still exists, and at the latest with the application object.
    AudioOutput m_audio;
    Speech m_speech;
    PlayTime m_playTime;
};
