// SPDX-License-Identifier: GPL-3.0-or-later
#include "winapp.h"

#include "doctemplate.h"
#include "document.h"
#include "endsignals.h"
#include "fileaccess.h"
#include "filedialog.h"
#include "framewnd.h"
#include "platformguard.h"
#include "reporttext.h"
#include "resources.h"
#include "settingsfile.h"
#include "translations.h"

#include <QApplication>
#include <QLocale>
#include <QSettings>

#include <algorithm>
#include <cstdlib>

namespace {

CWinApp* g_app = nullptr;

// Help, version and a bad option need no display, only translations, which
// need an application object: a core one serves.
int AnswerWithoutWindow(int argc, char** argv, const CCommandLineInfo& info, const QString& translations)
{
    std::optional<QCoreApplication> core;
    if (!QCoreApplication::instance()) core.emplace(argc, argv);
    AfxLoadTranslations(translations, QLocale().uiLanguages());
    return PrintCommandLineAnswer(info, ProgramName(argv));
}

// A process ending through exit() from inside the event loop (Qt does so
// when the display connection breaks) runs the static destructors while Qt's
// GUI state may already be gone; the windows are then left alone, not deleted.
void AbandonWindowsAtExit()
{
    if (CWinApp* app = AfxGetApp()) app->AbandonWindows();
}

// "0", or digits not starting with 0 after an optional minus sign.
bool IsPlainWholeNumber(QByteArrayView text)
{
    if (text == "0") return true;
    if (text.startsWith('-')) text = text.sliced(1);
    if (text.isEmpty() || text.front() == '0') return false;
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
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

// Read afresh at every use, since another program may put something else there meanwhile.
std::unique_ptr<CSettingsStore> CWinApp::OpenSettings()
{
    auto store = CSettingsStore::Open(SettingsFilePath(m_registryKey, m_appName));
    if (store) return store;
    ReportSettingsOnce(m_reportedUnusable, QStringLiteral("the settings file %1 is not a regular file of at most "
                                                          "1 MB; the recent-file list and the options are neither read nor kept"));
    return nullptr;
}

bool CWinApp::CheckSettingsWritten(CSettingsStore& store)
{
    if (store.Commit()) return true;
    ReportSettingsOnce(m_reportedUnwritable,
                       QStringLiteral("cannot write the settings file %1; the recent-file list and the options are not kept"));
    return false;
}

// Once per cause: the same trouble at every save would only bury the first line.
void CWinApp::ReportSettingsOnce(bool& reported, const QString& text)
{
    if (reported) return;
    reported = true;
    Report(text.arg(DisplayPath(SettingsFilePath(m_registryKey, m_appName))));
}

void CWinApp::LoadStdProfileSettings(int size)
{
    m_recentFiles.emplace(QStringLiteral("Recent File List"), QStringLiteral("File%1"), size);
    auto store = OpenSettings();
    if (!store) return;
    m_recentFiles->ReadList(store->Settings());
    m_previewPages = store->Settings().value("Settings/PreviewPages", 0).toInt();
}

// The recent-file list was stored when it changed; writing it again here
// would undo what another copy stored since.
void CWinApp::SaveStdProfileSettings()
{
    if (!m_recentFiles || m_previewPages == 0) return;
    auto store = OpenSettings();
    if (!store) return;
    store->Settings().setValue("Settings/PreviewPages", m_previewPages);
    CheckSettingsWritten(*store);
}

// Read from the file's own text, since QSettings takes " 1 ", "\"1\"" and
// "01" for 1 alike; only what this program writes counts.
int CWinApp::GetProfileInt(const QString& section, const QString& entry, int defaultValue)
{
    const auto store = OpenSettings();
    if (!store) return defaultValue;
    const std::optional<QByteArray> written = WrittenIniValue(store->Bytes(), section.toUtf8(), entry.toUtf8());
    if (!written || !IsPlainWholeNumber(*written)) return defaultValue;
    bool whole = false;
    const int value = written->toInt(&whole);
    return whole ? value : defaultValue;
}

bool CWinApp::WriteProfileInt(const QString& section, const QString& entry, int value)
{
    auto store = OpenSettings();
    if (!store) return false;
    store->Settings().setValue(section + QLatin1Char('/') + entry, value);
    return CheckSettingsWritten(*store);
}

void CWinApp::AddDocTemplate(CSingleDocTemplate* docTemplate)
{
    m_templates.emplace_back(docTemplate);
}

CSingleDocTemplate* CWinApp::Template() const
{
    return m_templates.empty() ? nullptr : m_templates.front().get();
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
    auto store = OpenSettings();
    if (!store) {
        m_recentFiles->Add(path);
        return;
    }
    m_recentFiles->AddAndStore(store->Settings(), path);
    CheckSettingsWritten(*store);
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
    auto store = OpenSettings();
    if (!store) {
        m_recentFiles->Remove(names[index]);
        return;
    }
    m_recentFiles->RemoveAndStore(store->Settings(), names[index]);
    CheckSettingsWritten(*store);
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* ui)
{
    ui->Enable(static_cast<int>(ui->Id()) - ID_FILE_MRU_FILE1 < RecentFileNames().size());
}

int AfxWinMain(int argc, char** argv, const CCommandLineInfo& info, const QString& translations)
{
    IgnoreRelativeConfigHome();
    // Help, version and a bad option need no display.
    if (info.IsAnsweredWithoutWindow()) return AnswerWithoutWindow(argc, argv, info, translations);

    std::atexit(AbandonWindowsAtExit);
    int qtArgc = info.m_qtArgc;
    std::optional<QApplication> application;
    {
        const CPlatformGuard guard(ProgramName(argv));
        application.emplace(qtArgc, argv);
    }
    AfxLoadTranslations(translations, QLocale().uiLanguages());
    CWinApp* app = AfxGetApp();
    if (!app) return 1;
    const EndSignals endSignals([app] { app->OnEndSignal(); });
    if (!app->InitInstance()) {
        app->ExitInstance();
        return app->ExitCode();
    }
    return app->Run();
}
