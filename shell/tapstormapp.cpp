// SPDX-License-Identifier: GPL-3.0-or-later
#include "tapstormapp.h"

#include "aboutdlg.h"
#include "childlock.h"
#include "doctemplate.h"
#include "framewnd.h"
#include "mainframe.h"
#include "options.h"
#include "soundvolume.h"
#include "tapstormdoc.h"
#include "tapstormview.h"
#include "watcherlink.h"

#include <QCoreApplication>
#include <QLocale>

const CMessageMap* CTapstormApp::GetThisMessageMap()
{
    static const CMessageMapEntry entries[] = {
        OnCommandEntry(ID_APP_ABOUT, &CTapstormApp::OnAppAbout),
        OnCommandEntry(ID_FILE_NEW, &CWinApp::OnFileNew),
        OnCommandEntry(ID_FILE_OPEN, &CWinApp::OnFileOpen),
        OnCommandEntry(ID_FILE_CHILD_LOCK, &CTapstormApp::OnFileChildLock),
        OnUpdateCommandEntry(ID_FILE_CHILD_LOCK, &CTapstormApp::OnUpdateFileChildLock),
    };
    static const CMessageMap map{&CWinApp::GetThisMessageMap, entries};
    return &map;
}

CTapstormApp::CTapstormApp() : m_childLockClock(&SteadyMilliseconds) {}
CTapstormApp::~CTapstormApp()
{
    // A lock still here with the windows abandoned: the process ends from
    // inside Qt (a lost display), where destroying its windows would crash
    // instead of ending in order.
    if (m_childLock && !m_pMainWnd) {
        static_cast<void>(m_childLock.release());
        static_cast<void>(m_watcher.release());
    }
}

bool CTapstormApp::InitInstance()
{
    // First: a crash from here on leaves what this toy shows held by its watcher.
    m_watcher = CWatcherLink::ForThisProcess([this] { OnEndSignal(); });
    SetRegistryKey(kSettingsOrganisation);
    LoadStdProfileSettings(4);
    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, CTapstormDoc::RuntimeClass(), CMainFrame::RuntimeClass(),
                                          CTapstormView::RuntimeClass()));
    m_options = m_commandLine.WithSwitches(ReadStoredOptions(*this));
    // The toy kept stopping: a sound file or the speech is the likeliest cause.
    if (SafeMode()) {
        m_options.sound = false;
        m_options.speak = false;
    }
    if (!ProcessShellCommand(m_commandLine)) return false;
    ApplyOptions();
    if (m_commandLine.m_childLock) {
        StartChildLock(true);
        return true;
    }
    m_pMainWnd->ShowWindow(SW_SHOWMAXIMIZED);
    m_pMainWnd->UpdateWindow();
    return true;
}

int CTapstormApp::ExitInstance()
{
    m_childLock.reset();
    // The speech helper may still be at work, or stuck on its data: it goes
    // now, so ending never waits for it.
    m_speech.Stop();
    m_audio.Close();
    const int status = CWinApp::ExitInstance();
    m_watcher.reset();
    return status;
}

bool CTapstormApp::SafeMode() const
{
    return m_watcher && m_watcher->SafeMode();
}

void CTapstormApp::OnAppAbout()
{
    CAboutDlg about;
    about.DoModal();
}

void CTapstormApp::OnFileChildLock()
{
    StartChildLock(false);
}

void CTapstormApp::OnUpdateFileChildLock(CCmdUI* ui)
{
    ui->Enable(!m_childLock);
}

bool CTapstormApp::OnCmdMsg(UINT id, CCmdUI* ui)
{
    const OptionRow* row = FindOptionRow(static_cast<int>(id));
    if (!row) return CWinApp::OnCmdMsg(id, ui);
    if (ui) {
        ui->SetCheck(row->IsChecked(m_options, static_cast<int>(id)));
        ui->SetText(row->MenuText(m_options));
    } else {
        OnOption(*row, static_cast<int>(id));
    }
    return true;
}

void CTapstormApp::OnOption(const OptionRow& row, int command)
{
    row.Pick(m_options, command);
    StoreOption(*this, row, m_options);
    // A limit picked from the menu, even the one in force, counts afresh: a
    // parent who grants another ten minutes picks "10 Minutes" again.
    if (row.choice == &PlayOptions::playTime) m_playTime.SetLimit(std::chrono::minutes::zero(), PlayTime::Clock::now());
    ApplyOptions();
}

static_assert(static_cast<int>(SoundVolume::Quiet) == kVolumeQuiet &&
              static_cast<int>(SoundVolume::Normal) == kVolumeNormal &&
              static_cast<int>(SoundVolume::Loud) == kVolumeLoud);

void CTapstormApp::ApplyOptions()
{
    SetSoundVolume(static_cast<SoundVolume>(m_options.volume));
    SetSoundBedtime(m_options.bedtime);
    m_playTime.SetLimit(std::chrono::minutes(kPlayTimeMinutes[m_options.playTime]), PlayTime::Clock::now());
    if (auto* view = m_pMainWnd ? dynamic_cast<CTapstormView*>(m_pMainWnd->GetActiveView()) : nullptr) {
        view->ApplyPlayOptions(m_options);
        view->SetSpeech(&m_speech);
        view->SetPlayTime(&m_playTime);
    }
    if (m_options.speak && m_options.sound) m_speech.Start(QLocale().uiLanguages());
}

void CTapstormApp::StartChildLock(bool exitAtEnd)
{
    if (m_childLock || !m_pMainWnd) return;
    m_childLock = std::make_unique<CChildLock>([this, exitAtEnd] { OnChildLockEnded(exitAtEnd); },
                                               LockTimingsFromEnvironment(), m_childLockClock);
    m_childLock->SetPlayOptions(m_options, OptionsNote(m_options, SafeMode()), &m_speech, &m_playTime);
    m_childLock->SetWatcherLink(m_watcher.get());
    m_pMainWnd->ShowWindow(SW_HIDE);
    m_childLock->Start();
}

void CTapstormApp::OnChildLockEnded(bool exitAtEnd)
{
    if (!m_pMainWnd) {
        m_childLock.reset();
        return;
    }
    if (exitAtEnd) {
        m_childLock.reset();
        OnAppExit();
        // The frame was hidden, so closing it is not the last window closing.
        QCoreApplication::quit();
        return;
    }
    // The frame first, so no moment passes without a window; the chord's keys,
    // still held, must not draw in it.
    m_childLock->SilenceKeysStillDown(m_pMainWnd->Widget());
    m_pMainWnd->ShowWindow(SW_SHOWMAXIMIZED);
    m_pMainWnd->ActivateFrame();
    m_childLock.reset();
}
