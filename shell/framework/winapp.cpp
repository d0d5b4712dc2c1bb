#include "winapp.h"

#include "doctemplate.h"
#include "document.h"
#include "endsignals.h"
#include "fileaccess.h"
#include "filedialog.h"
#include "framewnd.h"
#include "resources.h"

#include <QApplication>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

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

// The arguments as their bytes, so a file name that is not UTF-8 still names its file.
QStringList NativeArguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << PathFromNative(argv[i]);
    return arguments;
}

// The options the Qt application object takes for itself, and whether each
// takes the next argument as its value. They are not ours to refuse.
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},    {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"geometry", true},       {"qwindowtitle", true},  {"title", true},
    {"qwindowicon", true}, {"icon", true},               {"session", true},       {"display", true},
    {"name", true},        {"visual", true},             {"style", true},         {"stylesheet", true},
    {"reverse", false},    {"sync", false},              {"nograb", false},       {"dograb", false},
    {"widgetcount", false}, {"testability", false},      {"qmljsdebugger", false},
};

// The arguments without Qt's own options, as the Qt application object will leave them.
QStringList WithoutQtOptions(const QStringList& arguments)
{
    QStringList ours;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == "--") {
            ours << arguments.mid(i);
            break;
        }
        QString name = argument.startsWith("--") ? argument.mid(2) : argument.mid(1);
        const bool inlineValue = name.contains('=');
        name = name.section('=', 0, 0);
        const auto* option = std::find_if(std::begin(kQtOptions), std::end(kQtOptions),
                                          [&](const QtOption& o) { return name == QLatin1String(o.name); });
        if (!argument.startsWith('-') || option == std::end(kQtOptions)) {
            ours << argument;
        } else if (option->takesValue && !inlineValue) {
            ++i;
        }
    }
    return ours;
}

// A process ending through exit() from inside the event loop (Qt does so
// when the display connection breaks) runs the static destructors while Qt's
// GUI state may already be gone; the windows are then left alone, not deleted.
void AbandonWindowsAtExit()
{
    if (CWinApp* app = AfxGetApp()) app->AbandonWindows();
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
    if (!m_ending) QApplication::exec();
    return ExitInstance();
}

void CWinApp::OnEndSignal()
{
    m_ending = true;
    OnAppExit();
    // Leaves modal dialogs' loops too; one started after this returns at once.
    QCoreApplication::exit(0);
}

void CWinApp::AbandonWindows()
{
    static auto* const abandoned = new std::vector<std::unique_ptr<CSingleDocTemplate>>;
    for (auto& docTemplate : m_templates) abandoned->push_back(std::move(docTemplate));
    m_templates.clear();
    m_pMainWnd = nullptr;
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

// The recent-file list was stored when it changed; writing it again here
// would undo what another copy stored since.
void CWinApp::SaveStdProfileSettings()
{
    if (!m_recentFiles || m_previewPages == 0) return;
    // An unwritable settings file is not worth stopping for; the value is simply not kept.
    auto settings = OpenSettings();
    settings->setValue("Settings/PreviewPages", m_previewPages);
    settings->sync();
}

int CWinApp::GetProfileInt(const QString& section, const QString& entry, int defaultValue) const
{
    const QVariant stored = OpenSettings()->value(section + QLatin1Char('/') + entry);
    bool whole = false;
    const int value = stored.toString().trimmed().toInt(&whole);
    return whole ? value : defaultValue;
}

bool CWinApp::WriteProfileInt(const QString& section, const QString& entry, int value)
{
    auto settings = OpenSettings();
    settings->setValue(section + QLatin1Char('/') + entry, value);
    settings->sync();
    return settings->status() == QSettings::NoError;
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
    if (info.m_shellCommand == CCommandLineInfo::FileOpen)
        OpenDocumentFile(info.m_fileName);
    else
        OnFileNew();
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
    m_recentFiles->AddAndStore(*OpenSettings(), path);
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
    m_recentFiles->RemoveAndStore(*OpenSettings(), names[index]);
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* ui)
{
    ui->Enable(static_cast<int>(ui->Id()) - ID_FILE_MRU_FILE1 < RecentFileNames().size());
}

int AfxWinMain(int argc, char** argv)
{
    // Help, version and a bad option need no display. The application is
    // handed the same arguments, so it never meets them again.
    const QStringList arguments = WithoutQtOptions(NativeArguments(argc, argv));
    CCommandLineInfo info;
    info.Parse(arguments);
    const QString program = ProgramName(argv);
    if (info.m_shellCommand == CCommandLineInfo::AppHelp) return PrintAnswer(UsageText(program), program);
    if (info.m_shellCommand == CCommandLineInfo::AppVersion) return PrintAnswer(VersionLine(), program);
    if (info.m_shellCommand == CCommandLineInfo::BadOption) {
        Print(stderr, BadOptionText(program, DisplayPath(info.m_badOption)));
        return 2;
    }

    std::atexit(AbandonWindowsAtExit);
    QApplication application(argc, argv);
    CWinApp* app = AfxGetApp();
    if (!app) return 1;
    app->m_arguments = arguments;
    const EndSignals endSignals([app] { app->OnEndSignal(); });
    if (!app->InitInstance()) {
        app->ExitInstance();
        return app->ExitCode();
    }
    return app->Run();
}
