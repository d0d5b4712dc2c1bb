// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: start-up (InitInstance), the message loop, the
// settings store with the recent-file list, the command line, and the File
// New, Open, recent-file and Exit commands. Exactly one exists at a time.

#include "cmdtarget.h"
#include "commandline.h"
#include "recentfilelist.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class CDocument;
class CFrameWnd;
class CSingleDocTemplate;
class CSettingsStore;

class CWinApp : public CCmdTarget {
public:
    CWinApp();
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // False ends the program (with ExitCode()).
    virtual bool InitInstance();
    // Closes the document and frame, writes the settings; returns the exit code.
    virtual int ExitInstance();
    // The message loop, until the main frame closes; then ExitInstance.
    int Run();
    // SIGTERM, SIGINT or SIGHUP: ends the program as File Exit does, from
    // within a modal dialog as well, and before the loop has started.
    void OnEndSignal();
    // Lets go of the document, frame and view without destroying them, for a
    // process that ends without its event loop returning (a lost display).
    void AbandonWindows();

    // Names the settings store: organisation key, then the application's title.
    void SetRegistryKey(const QString& key);
    // Reads the recent-file list of `size` names and "PreviewPages". A settings
    // file that is not a plain file of a sane size leaves the list empty and is
    // never touched; the list then lives only as long as the program.
    void LoadStdProfileSettings(int size);
    // Writes "PreviewPages" when not 0. The recent-file list is merged into
    // the store whenever it changes, and not written here.
    void SaveStdProfileSettings();
    // An integer under section/entry of the settings store; defaultValue when
    // it is missing or not written as this program writes numbers: decimal
    // digits after an optional minus sign, without leading zeros, and nothing
    // else on the line (no spaces, quotes or plus sign).
    int GetProfileInt(const QString& section, const QString& entry, int defaultValue);
    // Stores it at once; false when the store could not be written.
    bool WriteProfileInt(const QString& section, const QString& entry, int value);
    // The application takes ownership.
    void AddDocTemplate(CSingleDocTemplate* docTemplate);

    // Opens the file named, or makes a new document; false (exit code 1) when
    // that left no main window. Help, version and a bad option never get here:
    // AfxWinMain answers them before the application runs.
    bool ProcessShellCommand(const CCommandLineInfo& info);

    CDocument* OpenDocumentFile(const QString& path);
    void AddToRecentFileList(const QString& path);
    QStringList RecentFileNames() const;

    int ExitCode() const { return m_exitCode; }
    CFrameWnd* m_pMainWnd = nullptr;

    void OnFileNew();
    void OnFileOpen();
    void OnAppExit();
    void OnOpenRecentFile();
    void OnUpdateRecentFileMenu(CCmdUI* ui);

    static const CMessageMap* GetThisMessageMap();

protected:
    const CMessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

private:
    // The settings store, or nullptr (said once on stderr) when its file is
    // not one to read or write.
    std::unique_ptr<CSettingsStore> OpenSettings();
    // Writes what changed in the store to its file; says once on stderr when
    // that did not reach the file, and returns false then.
    bool CheckSettingsWritten(CSettingsStore& store);
    void ReportSettingsOnce(bool& reported, const QString& text);
    CSingleDocTemplate* Template() const;

    QString m_appName;
    QString m_registryKey;
    std::optional<CRecentFileList> m_recentFiles;
    int m_previewPages = 0;
    int m_exitCode = 0;
    bool m_ending = false;
    bool m_reportedUnusable = false;
    bool m_reportedUnwritable = false;
    std::vector<std::unique_ptr<CSingleDocTemplate>> m_templates;
};

CWinApp* AfxGetApp();

// The program's entry, with its command line parsed (ParseArguments) and its
// application object made: answers --help, --version and a bad option, makes
// the Qt application, runs InitInstance and the message loop. Qt never sees
// what follows "--". No usable display ends it with one line on stderr and
// status 1. translations: the name of the program's translation files
// (translations.h).
int AfxWinMain(int argc, char** argv, const CCommandLineInfo& info, const QString& translations);
