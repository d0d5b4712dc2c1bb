// SPDX-License-Identifier: GPL-3.0-or-later
#include "winapp.h"

#include "doctemplate.h"
#include "document.h"
#include "endsignals.h"
#include "fileaccess.h"
#include "filedialog.h"
#include "framewnd.h"
#include "platformguard.h"
#include "resources.h"
#include "settingsfile.h"
#include "translations.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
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
    Print(stderr, QCoreApplication::translate("CommandLine", "%1: write error\n").arg(program));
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

// How many arguments starting at `argument` are one of Qt's own options with
// its value; 0 for anything else.
int QtOptionLength(const QString& argument)
{
    if (!argument.startsWith('-')) return 0;
    const QString name = (argument.startsWith("--") ? argument.mid(2) : argument.mid(1)).section('=', 0, 0);
    const auto* option = std::find_if(std::begin(kQtOptions), std::end(kQtOptions),
                                      [&](const QtOption& o) { return name == QLatin1String(o.name); });
    if (option == std::end(kQtOptions)) return 0;
    return option->takesValue && !argument.contains('=') ? 2 : 1;
}

// The arguments without Qt's own options, as the Qt application object will leave them.
QStringList WithoutQtOptions(const QStringList& arguments)
{
    QStringList ours;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--") {
            ours << arguments.mid(i);
            break;
        }
        const int length = QtOptionLength(arguments[i]);
        if (length == 0) ours << arguments[i];
        i += std::max(length - 1, 0);
    }
    return ours;
}

// How many of the arguments Qt is shown: those before the lone "--" that
// WithoutQtOptions stops at. Qt reads its options anywhere, so without the
// cut it would take a file named "-display" for its own.
int QtArgumentCount(const QStringList& arguments)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--") return static_cast<int>(i);
        i += std::max(QtOptionLength(arguments[i]) - 1, 0);
    }
    return static_cast<int>(arguments.size());
}

// Help, version and a bad option need no display, only translations, which
// need an application object: a core one serves.
int AnswerWithoutWindow(int argc, char** argv, const CCommandLineInfo& info)
{
    std::optional<QCoreApplication> core;
    if (!QCoreApplication::instance()) core.emplace(argc, argv);
    AfxLoadTranslations(QLocale().uiLanguages());
    const QString program = ProgramName(argv);
    if (info.m_shellCommand == CCommandLineInfo::AppHelp) return PrintAnswer(UsageText(program), program);
    if (info.m_shellCommand == CCommandLineInfo::AppVersion) return PrintAnswer(VersionLine(), program);
    Print(stderr, BadOptionText(program, DisplayPath(info.m_badOption)));
    return 2;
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

// Checked before every use, since another program may put something else there meanwhile.
std::unique_ptr<QSettings> CWinApp::OpenSettings()
{
    const QString path = SettingsFilePath(m_registryKey, m_appName);
    if (IsUsableSettingsFile(path)) return std::make_unique<QSettings>(path, QSettings::IniFormat);
    ReportSettingsOnce(m_reportedUnusable, QStringLiteral("the settings file %1 is not a regular file of at most "
                                                          "1 MB; the recent-file list and the options are neither read nor kept"));
    return nullptr;
}

void CWinApp::CheckSettingsWritten(const QSettings& settings)
{
    if (settings.status() == QSettings::NoError) return;
    ReportSettingsOnce(m_reportedUnwritable,
                       QStringLiteral("cannot write the settings file %1; the recent-file list and the options are not kept"));
}

// Once per cause: the same trouble at every save would only bury the first line.
void CWinApp::ReportSettingsOnce(bool& reported, const QString& text)
{
    if (reported) return;
    reported = true;
    const QString path = DisplayPath(SettingsFilePath(m_registryKey, m_appName));
    Print(stderr, m_appName.toLower() + QStringLiteral(": ") + text.arg(path) + '\n');
}

void CWinApp::LoadStdProfileSettings(int size)
{
    m_recentFiles.emplace(QStringLiteral("Recent File List"), QStringLiteral("File%1"), size);
    auto settings = OpenSettings();
    if (!settings) return;
    m_recentFiles->ReadList(*settings);
    m_previewPages = settings->value("Settings/PreviewPages", 0).toInt();
}

// The recent-file list was stored when it changed; writing it again here
// would undo what another copy stored since.
void CWinApp::SaveStdProfileSettings()
{
    if (!m_recentFiles || m_previewPages == 0) return;
    auto settings = OpenSettings();
    if (!settings) return;
    settings->setValue("Settings/PreviewPages", m_previewPages);
    settings->sync();
    CheckSettingsWritten(*settings);
}

int CWinApp::GetProfileInt(const QString& section, const QString& entry, int defaultValue)
{
    const auto settings = OpenSettings();
    if (!settings) return defaultValue;
    const QVariant stored = settings->value(section + QLatin1Char('/') + entry);
    bool whole = false;
    const int value = stored.toString().trimmed().toInt(&whole);
    return whole ? value : defaultValue;
}

bool CWinApp::WriteProfileInt(const QString& section, const QString& entry, int value)
{
    auto settings = OpenSettings();
    if (!settings) return false;
    settings->setValue(section + QLatin1Char('/') + entry, value);
    settings->sync();
    CheckSettingsWritten(*settings);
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
    auto settings = OpenSettings();
    if (!settings) {
        m_recentFiles->Add(path);
        return;
    }
    m_recentFiles->AddAndStore(*settings, path);
    CheckSettingsWritten(*settings);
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
    auto settings = OpenSettings();
    if (!settings) {
        m_recentFiles->Remove(names[index]);
        return;
    }
    m_recentFiles->RemoveAndStore(*settings, names[index]);
    CheckSettingsWritten(*settings);
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* ui)
{
    ui->Enable(static_cast<int>(ui->Id()) - ID_FILE_MRU_FILE1 < RecentFileNames().size());
}

CCommandLineInfo AfxParseCommandLine(int argc, char** argv)
{
    CCommandLineInfo info;
    info.Parse(WithoutQtOptions(NativeArguments(argc, argv)));
    return info;
}

int AfxWinMain(int argc, char** argv)
{
    IgnoreRelativeConfigHome();
    // Help, version and a bad option need no display. The application is
    // handed the same arguments, so it never meets them again.
    const QStringList nativeArguments = NativeArguments(argc, argv);
    const QStringList arguments = WithoutQtOptions(nativeArguments);
    CCommandLineInfo info;
    info.Parse(arguments);
    if (info.m_shellCommand == CCommandLineInfo::AppHelp || info.m_shellCommand == CCommandLineInfo::AppVersion ||
        info.m_shellCommand == CCommandLineInfo::BadOption)
        return AnswerWithoutWindow(argc, argv, info);

    std::atexit(AbandonWindowsAtExit);
    int qtArgc = 1 + QtArgumentCount(nativeArguments);
    std::optional<QApplication> application;
    {
        const CPlatformGuard guard(ProgramName(argv));
        application.emplace(qtArgc, argv);
    }
    AfxLoadTranslations(QLocale().uiLanguages());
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
