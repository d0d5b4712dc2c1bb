// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A started application (as InitInstance leaves it) with recorded message
// boxes, scripted file dialogs, a private settings folder and working directory.

#include "document.h"
#include "fileaccess.h"
#include "filedialog.h"
#include "framewnd.h"
#include "messagebox.h"
#include "random.h"
#include "resources.h"
#include "systemmetrics.h"
#include "tapstormapp.h"
#include "view.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

// The settings store the application reads and writes.
class AppSettings : public QSettings {
public:
    // The application name comes from the AFX_IDS_APP_TITLE text, so a change to that text moves
    // the store this fixture clears.
    AppSettings()
        : QSettings(QSettings::NativeFormat, QSettings::UserScope, kSettingsOrganisation,
                    QString::fromLatin1(LoadStringResource(AFX_IDS_APP_TITLE)))
    {
    }
};

// With this overload, GoogleTest prints QString values in failure messages as quoted text instead
// of raw bytes.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Test mode sends Qt's standard locations to test folders, so a run never writes to the
        // user's real ones.
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(folder.isValid());
        previousDirectory = QDir::currentPath();
        // From here on, relative paths such as "doc.txt" passed to the application resolve inside
        // the temporary folder.
        QDir::setCurrent(folder.path());
        SetScreenSizeOverride(QSize(640, 480));
        // Every message box is recorded with its text and type. It returns whatever `answer` holds
        // when it appears, so a test sets `answer` before the action.
        SetMessageBoxHook([this](const QString& text, UINT type) {
            boxes.emplace_back(text, type);
            return answer;
        });
        // Each dialog takes the front of `chosen`. When the queue is empty, it returns an empty
        // string, as a cancelled dialog would.
        SetFileDialogHook([this](bool open, const QString& proposed) {
            dialogs.emplace_back(open, proposed);
            if (chosen.empty()) return QString();
            const QString path = chosen.front();
            chosen.pop_front();
            return path;
        });
    }

    void TearDown() override
    {
        // The application is stopped while the hooks are still installed, so any box or dialog
        // raised on the way out is still intercepted. Only then are settings cleared and hooks
        // removed.
        Stop();
        ClearSettings();
        SetFileDialogHook(nullptr);
        SetMessageBoxHook(nullptr);
        SetScreenSizeOverride(std::nullopt);
        QDir::setCurrent(previousDirectory);
    }

    bool Start(const QStringList& arguments = {})
    {
        // A fresh application is created on each call, so Start can follow Stop within one test.
        app = std::make_unique<CTapstormApp>();
        // The clock must be handed over before InitInstance, which is where a lock given on the
        // command line begins.
        if (lockClock) app->SetChildLockClock(lockClock);
        CTapstormCommandLine commandLine;
        commandLine.Parse(arguments);
        app->SetCommandLine(commandLine);
        const bool started = app->InitInstance();
        // Events queued during startup are run, so the test sees the window as the message loop
        // would first show it.
        if (started) QCoreApplication::processEvents();
        return started;
    }

    // What the program does after its message loop ends.
    void Stop()
    {
        // Stop is a no-op when nothing was started, which lets TearDown call it unconditionally.
        if (!app) return;
        app->ExitInstance();
        app.reset();
    }

    static void ClearSettings()
    {
        AppSettings settings;
        settings.clear();
        settings.sync();
    }

    // These accessors dereference without checks, so they need a started application with a frame,
    // view and document.
    CFrameWnd* Frame() { return app->m_pMainWnd; }
    CView* View() { return Frame()->GetActiveView(); }
    CDocument* Document() { return View()->GetDocument(); }
    QString Caption() { return Frame()->Widget()->windowTitle(); }
    QString Path(const QString& name) { return folder.filePath(name); }

    void Command(UINT id) { Frame()->OnCommand(id); }

    QTemporaryDir folder;
    QString previousDirectory;
    std::unique_ptr<CTapstormApp> app;
    ExitChord::Clock lockClock;  // the child lock's clock when set; the steady clock otherwise
    std::vector<std::pair<QString, UINT>> boxes;
    // IDOK is the default answer for every recorded message box.
    int answer = IDOK;
    std::vector<std::pair<bool, QString>> dialogs;
    std::deque<QString> chosen;
};
