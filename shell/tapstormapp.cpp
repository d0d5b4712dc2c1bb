#include "tapstormapp.h"

#include "aboutdlg.h"
#include "framework/doctemplate.h"
#include "framework/framewnd.h"
#include "mainframe.h"
#include "tapstormdoc.h"
#include "tapstormview.h"

const CMessageMap* CTapstormApp::GetThisMessageMap()
{
    static const CMessageMapEntry entries[] = {
        OnCommandEntry(ID_APP_ABOUT, &CTapstormApp::OnAppAbout),
        OnCommandEntry(ID_FILE_NEW, &CWinApp::OnFileNew),
        OnCommandEntry(ID_FILE_OPEN, &CWinApp::OnFileOpen),
    };
    static const CMessageMap map{&CWinApp::GetThisMessageMap, entries};
    return &map;
}

bool CTapstormApp::InitInstance()
{
    SetRegistryKey("Local AppWizard-Generated Applications");
    LoadStdProfileSettings(4);
    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, CTapstormDoc::RuntimeClass(), CMainFrame::RuntimeClass(),
                                          CTapstormView::RuntimeClass()));
    CCommandLineInfo commandLine;
    ParseCommandLine(commandLine);
    if (!ProcessShellCommand(commandLine)) return false;
    m_pMainWnd->ShowWindow(SW_SHOWMAXIMIZED);
    m_pMainWnd->UpdateWindow();
    return true;
}

void CTapstormApp::OnAppAbout()
{
    CAboutDlg about;
    about.DoModal();
}
