#include "tapstormapp.h"

#include "aboutdlg.h"
#include "childlock/childlock.h"
#include "framework/doctemplate.h"
#include "framework/framewnd.h"
#include "mainframe.h"
#include "tapstormdoc.h"
#include "tapstormview.h"

#include <QCoreApplication>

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

CTapstormApp::CTapstormApp() = default;
CTapstormApp::~CTapstormApp() = default;

bool CTapstormApp::InitInstance()
{
    SetRegistryKey(kSettingsOrganisation);
    LoadStdProfileSettings(4);
    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, CTapstormDoc::RuntimeClass(), CMainFrame::RuntimeClass(),
                                          CTapstormView::RuntimeClass()));
    CCommandLineInfo commandLine;
    ParseCommandLine(commandLine);
    if (!ProcessShellCommand(commandLine)) return false;
    if (commandLine.m_childLock) {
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
    return CWinApp::ExitInstance();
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

void CTapstormApp::StartChildLock(bool exitAtEnd)
{
    if (m_childLock || !m_pMainWnd) return;
    m_childLock =
        std::make_unique<CChildLock>([this, exitAtEnd] { OnChildLockEnded(exitAtEnd); }, LockTimingsFromEnvironment());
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
