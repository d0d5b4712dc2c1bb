#include "winapp.h"

#include "doctemplate.h"
#include "document.h"
#include "filedialog.h"
#include "framewnd.h"
#include "resources.h"

#include <QApplication>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>

namespace {

CWinApp* g_app = nullptr;

// False when the text could not be written (a full disk, a closed pipe).
bool Print(FILE* stream, const QString& text)
{
    const bool written = std::fputs(text.toLocal8Bit().constData(), stream) >= 0;
    return std::fflush(stream) == 0 && written;
}

int PrintAnswer(const QString& text, const QString& program)
{
    if (Print(stdout, text)) return 0;
    Print(stderr, QStringLiteral("%1: write error\n").arg(program));
    return 1;
}

QString ProgramName(char** argv)
{
    return argv && argv[0] ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName() : QStringLiteral("tapstorm");
}

}  // namespace

CWinApp* AfxGetApp()
{
    return g_app;
}

CWinApp::CWinApp() : m_appName(QString::fromLatin1(LoadStringResource(AFX_IDS_APP_TITLE)))
{
    g_app = this;
}

CWinApp::~CWinApp()
{
    m_templates.clear();
    if (g_app == this) g_app = nullptr;
}

const CMessageMap* CWinApp::GetThisMessageMap()
{
    static const CMessageMapEntry entries[] = {
        OnCommandEntry(ID_APP_EXIT, &CWinApp::OnAppExit),
        OnCommandEntry(ID_FILE_MRU_FILE1, &CWinApp::OnOpenRecentFile),
        OnCommandEntry(ID_FILE_MRU_FILE2, &CWinApp::OnOpenRecentFile),
        OnCommandEntry(ID_FILE_MRU_FILE3, &CWinApp::OnOpenRecentFile),
        OnCommandEntry(ID_FILE_MRU_FILE4, &CWinApp::OnOpenRecentFile),
        OnUpdateCommandEntry(ID_FILE_MRU_FILE1, &CWinApp::OnUpdateRecentFileMenu),
        OnUpdateCommandEntry(ID_FILE_MRU_FILE2, &CWinApp::OnUpdateRecentFileMenu),
        OnUpdateCommandEntry(ID_FILE_MRU_FILE3, &CWinApp::OnUpdateRecentFileMenu),
        OnUpdateCommandEntry(ID_FILE_MRU_FILE4, &CWinApp::OnUpdateRecentFileMenu),
    };
    static const CMessageMap map{&CCmdTarget::GetThisMessageMap, entries};
    return &map;
}

bool CWinApp::InitInstance()
{
    return true;
}

int CWinApp::ExitInstance()
{
    SaveStdProfileSettings();
    m_pMainWnd = nullptr;
    m_templates.clear();
    return m_exitCode;
}

int CWinApp::Run()
{
    QApplication::exec();
    return ExitInstance();
}

void CWinApp::SetRegistryKey(const QString& key)
{
    m_registryKey = key;
    QCoreApplication::setOrganizationName(key);
    QCoreApplication::setApplicationName(m_appName);
}

std::unique_ptr<QSettings> CWinApp::OpenSettings() const
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, m_registryKey, m_appName);
}

void CWinApp::LoadStdProfileSettings(int size)
{
    m_recentFiles.emplace(QStringLiteral("Recent File List"), QStringLiteral("File%1"), size);
    auto settings = OpenSettings();
    m_recentFiles->ReadList(*settings);
    m_previewPages = settings->value("Settings/PreviewPages", 0).toInt();
}

void CWinApp::SaveStdProfileSettings()
{
    if (!m_recentFiles) return;
    // An unwritable settings file is not worth stopping for; the list is simply not kept.
    auto settings = OpenSettings();
    m_recentFiles->WriteList(*settings);
    if (m_previewPages != 0) settings->setValue("Settings/PreviewPages", m_previewPages);
    settings->sync();
}

void CWinApp::AddDocTemplate(CSingleDocTemplate* docTemplate)
{
    m_templates.emplace_back(docTemplate);
}

CSingleDocTemplate* CWinApp::Template() const
{
    return m_templates.empty() ? nullptr : m_templates.front().get();
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info)
{
    info.Parse(m_arguments);
}

bool CWinApp::ProcessShellCommand(const CCommandLineInfo& info)
{
    const QString program = QCoreApplication::applicationName().toLower();
    switch (info.m_shellCommand) {
    case CCommandLineInfo::FileNew:
        OnFileNew();
        break;
    case CCommandLineInfo::FileOpen:
        OpenDocumentFile(info.m_fileName);
        break;
    case CCommandLineInfo::AppHelp:
        Print(stdout, UsageText(program));
        return false;
    case CCommandLineInfo::AppVersion:
        Print(stdout, VersionLine());
        return false;
    case CCommandLineInfo::BadOption:
        Print(stderr, BadOptionText(program, info.m_badOption));
        m_exitCode = 2;
        return false;
    }
    if (!m_pMainWnd) m_exitCode = 1;
    return m_pMainWnd != nullptr;
}

CDocument* CWinApp::OpenDocumentFile(const QString& path)
{
    return Template() ? Template()->OpenDocumentFile(path) : nullptr;
}

// The list is stored as soon as it changes, so a session that ends without
// the program closing normally (logout, a kill) keeps it too.
void CWinApp::AddToRecentFileList(const QString& path)
{
    if (!m_recentFiles) return;
    m_recentFiles->Add(path);
    SaveStdProfileSettings();
}

QStringList CWinApp::RecentFileNames() const
{
    return m_recentFiles ? m_recentFiles->Names() : QStringList();
}

void CWinApp::OnFileNew()
{
    if (Template()) Template()->OpenDocumentFile(QString());
}

void CWinApp::OnFileOpen()
{
    QWidget* owner = m_pMainWnd ? m_pMainWnd->Widget() : nullptr;
    const QString path = PromptFileName(owner, true, QString());
    if (!path.isEmpty()) OpenDocumentFile(path);
}

void CWinApp::OnAppExit()
{
    if (m_pMainWnd) m_pMainWnd->Widget()->close();
}

void CWinApp::OnOpenRecentFile()
{
    const int index = static_cast<int>(CurrentCommand()) - ID_FILE_MRU_FILE1;
    const QStringList names = RecentFileNames();
    if (index < 0 || index >= names.size()) return;
    if (OpenDocumentFile(names[index])) return;
    m_recentFiles->Remove(index);
    SaveStdProfileSettings();
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* ui)
{
    ui->Enable(static_cast<int>(ui->Id()) - ID_FILE_MRU_FILE1 < RecentFileNames().size());
}

int AfxWinMain(int argc, char** argv)
{
    // Help and version need no display.
    QStringList early;
    for (int i = 1; i < argc; ++i) early << QString::fromLocal8Bit(argv[i]);
    CCommandLineInfo info;
    info.Parse(early);
    const QString program = ProgramName(argv);
    if (info.m_shellCommand == CCommandLineInfo::AppHelp) return PrintAnswer(UsageText(program), program);
    if (info.m_shellCommand == CCommandLineInfo::AppVersion) return PrintAnswer(VersionLine(), program);

    QApplication application(argc, argv);
    CWinApp* app = AfxGetApp();
    if (!app) return 1;
    app->m_arguments = QApplication::arguments().mid(1);
    if (!app->InitInstance()) {
        app->ExitInstance();
        return app->ExitCode();
    }
    return app->Run();
}
