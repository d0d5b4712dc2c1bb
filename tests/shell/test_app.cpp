// SPDX-License-Identifier: GPL-3.0-or-later
#include "appfixture.h"
#include "mainframe.h"
#include "playengine.h"
#include "settingsfile.h"
#include "tapstormdoc.h"
#include "tapstormview.h"

#include <QBackingStore>
#include <QCryptographicHash>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <set>
#include <span>
#include <thread>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The fixed time the calendar clock gives while an App test runs. Setting the view up seeds the
// random state from the clock, so g_seed equal to this value marks a fresh set-up; 424242 fits in
// 32 bits, so the casts below compare it exactly.
constexpr std::int64_t kClock = 424242;
// Installed by SetUp through SetCalendarClock and removed again in TearDown, so during a test the
// calendar only ever reads kClock.
std::int64_t Clock()
{
    return kClock;
}

// Replaces any earlier content. If the file cannot be opened, ASSERT_TRUE fails the test but only
// returns from this helper, so the caller carries on.
void WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Gives "<unreadable>" rather than empty bytes when the open fails, so a comparison with "" (an
// emptied file) cannot pass on a file that is missing.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Reads entry number (1 to 4) of the recent-file list straight from the settings store, apart from
// the running program; an absent key gives an invalid QVariant. Entries may hold a QString or a
// QByteArray, as the non-UTF-8 test compares them with both.
QVariant StoredRecentFile(int number)
{
    AppSettings settings;
    return settings.value(QStringLiteral("Recent File List/File%1").arg(number));
}

// Collects File1 to File4 in order, skipping absent keys, so the result has no holes.
QStringList StoredRecentFiles()
{
    QStringList names;
    for (int i = 1; i <= 4; ++i) {
        const QVariant value = StoredRecentFile(i);
        // Converted through the byte form so a name stored as bytes that are not UTF-8 comes back
        // as the same path the program uses.
        if (value.isValid()) names << PathFromNative(value.toByteArray());
    }
    return names;
}

// What another copy of the program leaves in the store.
void StoreRecentFiles(const QStringList& names)
{
    AppSettings settings;
    // The whole group goes first, so entries beyond names.size() from an earlier store cannot
    // linger; keys are numbered from 1.
    settings.remove("Recent File List");
    for (int i = 0; i < names.size(); ++i)
        settings.setValue(QStringLiteral("Recent File List/File%1").arg(i + 1), names[i]);
}

// The app fixture with the calendar clock fixed for every test.
class App : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // Set after the base SetUp, before any test body starts the program.
        SetCalendarClock(&Clock);
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        // Cleared only after the base TearDown, so whatever that does still reads kClock.
        SetCalendarClock(nullptr);
    }

    // Moves the random state away from the clock seed, so a set-up shows.
    void Press()
    {
        // A plain key handled by the view changes g_seed; the assertion proves it left the clock
        // seed, so a later WasSetUpAgain that is true can only come from a new set-up.
        QTest::keyClick(View()->Widget(), Qt::Key_A);
        ASSERT_NE(g_seed, static_cast<std::int32_t>(kClock));
    }
    // True when g_seed holds the clock seed again, which is what setting the view up leaves
    // behind.
    bool WasSetUpAgain() const { return g_seed == static_cast<std::int32_t>(kClock); }

    // Queues path as the answer to the next file dialog, then runs File Open. Seeding with 1 first
    // makes the result true only if the open set the view up again; opening the file that is
    // already open gives false.
    bool Open(const QString& path)
    {
        chosen.push_back(path);
        SeedRandom(1);
        Command(ID_FILE_OPEN);
        return WasSetUpAgain();
    }

    // Sends only a press, with no release, straight to the view widget, so each combination goes
    // through whatever handles keys before the view regardless of focus.
    void SendKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(View()->Widget(), &press);
    }
};

TEST_F(App, StartsMaximizedUntitledAndLightBlue)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(Caption(), "Untitled - Tapstorm");
    QWidget* window = Frame()->Widget();
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    // The frame style must match this value exactly, so any added or missing style bit fails.
    EXPECT_EQ(Frame()->Style(), 0x01CC8000u | FWS_PREFIXTITLE);
    EXPECT_EQ(QApplication::focusWidget(), View()->Widget());
    const QImage& image = View()->Surface()->Image();
    ASSERT_FALSE(image.isNull());
    // Two opposite corners are checked, so the whole surface must be filled with the background
    // colour.
    EXPECT_EQ(image.pixel(0, 0), PixelFromColour(kBackgroundColour));
    EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1), PixelFromColour(kBackgroundColour));
    EXPECT_EQ(boxes.size(), 0u);
}

// The view's pixels live in the frame's backing store: a repaint of the whole
// frame (its background, menu bar and frame) leaves them as they were, and the
// store shows them where the view sits.
TEST_F(App, ARepaintOfTheWholeFrameKeepsTheDrawing)
{
    ASSERT_TRUE(Start());
    // Lets the first paint happen before the copy counter is read.
    QCoreApplication::processEvents();
    const std::uint64_t copied = View()->Surface()->Copies().toBackingStore;
    for (int i = 0; i < 5; ++i) Press();
    QCoreApplication::processEvents();
    // Presses are drawn straight into the backing store, so they add no copies to it.
    EXPECT_EQ(View()->Surface()->Copies().toBackingStore, copied) << "presses are drawn in the store itself";
    // copy() takes a deep copy, because Image() refers to the live surface that the repaint below
    // could change.
    const QImage drawn = View()->Surface()->Image().copy();
    Frame()->Widget()->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(View()->Surface()->Image(), drawn);
    QWidget* view = View()->Widget();
    // The cast treats the store's paint device as a QImage, to read the pixels the window really
    // shows.
    const auto* store = static_cast<const QImage*>(view->backingStore()->paintDevice());
    // The view's top-left in window coordinates, scaled by the device pixel ratio, locates it in
    // the store; at ratio 2 a view at (0, 30) starts at row 60.
    const QRect area(view->mapTo(view->window(), QPoint(0, 0)) * view->devicePixelRatio(), drawn.size());
    // Converted to RGB32 so the comparison is by colour whatever pixel format the store uses.
    EXPECT_EQ(store->copy(area).convertToFormat(QImage::Format_RGB32), drawn);
}

// The menu bar is built from the menu resource (test_menus checks that), and
// an item is enabled exactly when some command target handles its command.
TEST_F(App, MenusShowTheirItemsWithUnhandledCommandsDisabled)
{
    ASSERT_TRUE(Start());
    // Commands that no target handles: the first recent-file slot while the list is empty, undo
    // and the clipboard commands.
    const std::set<int> unhandled = {ID_FILE_MRU_FILE1, ID_EDIT_UNDO, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE};
    const std::span<const PopupResource> resource = LoadMenuResource(IDR_MAINFRAME);
    const QList<QAction*> menus = Frame()->MenuBar()->actions();
    // One top-level action per popup in the resource, in the same order.
    ASSERT_EQ(menus.size(), static_cast<qsizetype>(resource.size()));
    // Refreshes every item's enabled state before the loop reads it.
    Frame()->UpdateCommandUI();
    for (std::size_t m = 0; m < resource.size(); ++m) {
        SCOPED_TRACE(resource[m].text);
        EXPECT_EQ(menus[m]->text(), resource[m].text);
        const QList<QAction*> items = menus[m]->menu()->actions();
        ASSERT_EQ(items.size(), static_cast<qsizetype>(resource[m].items.size()));
        for (std::size_t i = 0; i < resource[m].items.size(); ++i) {
            const MenuItemResource& item = resource[m].items[i];
            // A separator has only its position checked.
            if (item.IsSeparator()) {
                EXPECT_TRUE(items[i]->isSeparator()) << "item " << i;
                continue;
            }
            EXPECT_EQ(items[i]->text(), item.text);
            // Each action carries its command id in its data.
            EXPECT_EQ(items[i]->data().toInt(), item.command) << item.text;
            EXPECT_EQ(items[i]->isEnabled(), !unhandled.contains(item.command)) << item.text;
        }
    }
    // Commands without a menu item are checked directly; 12345 stands for an id no target handles.
    EXPECT_FALSE(Frame()->IsCommandEnabled(ID_NEXT_PANE));
    EXPECT_FALSE(Frame()->IsCommandEnabled(ID_PREV_PANE));
    EXPECT_FALSE(Frame()->IsCommandEnabled(12345));
}

TEST_F(App, AcceleratorKeysNeverReachTheView)
{
    ASSERT_TRUE(Start());
    // Each combination must be taken before the view sees it; Shift+Insert appears both with and
    // without the keypad modifier.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Z, Qt::ControlModifier},   {Qt::Key_X, Qt::ControlModifier},
        {Qt::Key_C, Qt::ControlModifier},   {Qt::Key_V, Qt::ControlModifier},
        {Qt::Key_Backspace, Qt::AltModifier}, {Qt::Key_Delete, Qt::ShiftModifier},
        {Qt::Key_Insert, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ShiftModifier},
        {Qt::Key_F6, Qt::NoModifier},       {Qt::Key_F6, Qt::ShiftModifier},
        {Qt::Key_Insert, Qt::ShiftModifier | Qt::KeypadModifier},
    };
    for (const auto& [key, modifiers] : keys) {
        // g_seed is the witness: any key the view handles moves it.
        const std::int32_t before = g_seed;
        SendKey(key, modifiers);
        EXPECT_EQ(g_seed, before) << QKeySequence(QKeyCombination(modifiers, key)).toString().toStdString();
    }
    // The taken keys also open no message box or file dialog, although several of them map to
    // unhandled commands.
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(dialogs.empty());
    // A key that is not in the table does react.
    const std::int32_t before = g_seed;
    // Ctrl+Shift+N is not in the table and changes the seed, which shows that SendKey does reach
    // the view, so the equalities above mean something.
    SendKey(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_NE(g_seed, before);
}

TEST_F(App, CtrlNWipesAndSetsUpAgain)
{
    ASSERT_TRUE(Start());
    // Five presses change the picture, so the wipe below has something to clear.
    for (int i = 0; i < 5; ++i) Press();
    SendKey(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(WasSetUpAgain());
    QCoreApplication::processEvents();
    const QImage& image = View()->Surface()->Image();
    // After Ctrl+N every pixel must be the background colour; the lambda builds such an image at
    // the same size.
    EXPECT_EQ(image, [&] {
        QImage blue(image.size(), QImage::Format_RGB32);
        blue.fill(PixelFromColour(kBackgroundColour));
        return blue;
    }());
    EXPECT_EQ(Caption(), "Untitled - Tapstorm");
}

TEST_F(App, SaveOfANewDocumentWritesAnEmptyFile)
{
    ASSERT_TRUE(Start());
    Press();
    // The answer the Save dialog will give.
    chosen.push_back(Path("saved.tap"));
    SendKey(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogs.size(), 1u);
    // Saving an untitled document asks once, with the flag false and "Untitled" proposed.
    EXPECT_FALSE(dialogs[0].first);
    EXPECT_EQ(dialogs[0].second, "Untitled");
    EXPECT_TRUE(QFile::exists(Path("saved.tap")));
    // The document holds nothing, so the saved file is empty.
    EXPECT_EQ(QFileInfo(Path("saved.tap")).size(), 0);
    EXPECT_EQ(Caption(), "saved.tap - Tapstorm");
    // The recent list records the full path, not the relative one.
    EXPECT_EQ(app->RecentFileNames(), QStringList{FullPathOf(Path("saved.tap"))});
    EXPECT_FALSE(WasSetUpAgain()) << "saving does not set the view up again";
    // A second Save writes the same file without asking.
    Command(ID_FILE_SAVE);
    EXPECT_EQ(dialogs.size(), 1u);
}

TEST_F(App, SaveNeverEmptiesTheFileItWasOpenedFrom)
{
    ASSERT_TRUE(Start());
    WriteFile(Path("story.txt"), "once upon a time");
    ASSERT_TRUE(Open(Path("story.txt")));
    // The one dialog so far is the one Open used.
    Command(ID_FILE_SAVE);
    EXPECT_TRUE(dialogs.size() == 1u) << "Save of an existing file does not ask";
    EXPECT_EQ(ReadFile(Path("story.txt")), "once upon a time");
    // Answers yes to the replace question that Save As onto an existing file asks.
    answer = IDYES;
    chosen.push_back(Path("story.txt"));
    Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(ReadFile(Path("story.txt")), "once upon a time") << "Save As onto itself keeps it too";
    ASSERT_EQ(boxes.size(), 1u) << "only the replace question";
    EXPECT_TRUE(boxes[0].first.contains("already exists"));
}

TEST_F(App, SaveAsOntoAnotherNameOfTheOpenedFileKeepsIt)
{
    ASSERT_TRUE(Start());
    WriteFile(Path("story.txt"), "once upon a time");
    ASSERT_TRUE(Open(Path("story.txt")));
    // A symbolic link and a hard link both name the opened file under another name.
    ASSERT_TRUE(QFile::link(Path("story.txt"), Path("symlink.txt")));
    ASSERT_EQ(::link(QFile::encodeName(Path("story.txt")).constData(), QFile::encodeName(Path("hard.txt")).constData()),
              0);
    answer = IDYES;
    // Each Save As asks the replace question, answered yes, so three boxes result; none of the
    // three names may empty the file.
    for (const char* name : {"hard.txt", "symlink.txt", "story.txt"}) {
        chosen.push_back(Path(name));
        Command(ID_FILE_SAVE_AS);
        EXPECT_EQ(ReadFile(Path("story.txt")), "once upon a time") << name;
    }
    EXPECT_EQ(boxes.size(), 3u) << "only the replace questions";
    // Another file is still emptied.
    WriteFile(Path("other.txt"), "other");
    chosen.push_back(Path("other.txt"));
    Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(ReadFile(Path("other.txt")), "");
    EXPECT_EQ(ReadFile(Path("story.txt")), "once upon a time");
}

TEST_F(App, SaveRecreatesTheOpenedFileOnceItIsGone)
{
    ASSERT_TRUE(Start());
    WriteFile(Path("story.txt"), "once upon a time");
    ASSERT_TRUE(Open(Path("story.txt")));
    // Once the opened file is removed, Save treats the document as having no file.
    ASSERT_TRUE(QFile::remove(Path("story.txt")));
    chosen.push_back(Path("story.txt"));
    Command(ID_FILE_SAVE);
    // Two dialogs: the one Open used and the one Save asks again.
    ASSERT_EQ(dialogs.size(), 2u) << "a file that is gone is asked for again";
    // front() is only read when the expectation fails, which means boxes is not empty.
    EXPECT_TRUE(boxes.empty()) << boxes.front().first.toStdString();
    EXPECT_TRUE(QFile::exists(Path("story.txt")));
    EXPECT_EQ(QFileInfo(Path("story.txt")).size(), 0);
    EXPECT_EQ(Caption(), "story.txt - Tapstorm");
}

TEST_F(App, SaveAsAsksBeforeReplacing)
{
    ASSERT_TRUE(Start());
    WriteFile(Path("keep.txt"), "precious");
    // Declines the replace question; the second queued name then answers the dialog that is asked
    // again.
    answer = IDNO;
    chosen = {Path("keep.txt"), Path("other.txt")};
    Command(ID_FILE_SAVE_AS);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].first.contains(Path("keep.txt")));
    EXPECT_EQ(ReadFile(Path("keep.txt")), "precious");
    EXPECT_EQ(Caption(), "other.txt - Tapstorm") << "declining asks again";
    // The working directory ends as the test folder's canonical path.
    EXPECT_EQ(QDir::currentPath(), QDir(folder.path()).canonicalPath());
}

TEST_F(App, FailedSaveIsReportedAndKeepsTheName)
{
    ASSERT_TRUE(Start());
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder"));
    // The chosen path lies in a folder that does not exist, so the write fails.
    chosen.push_back(Path("missing-folder/x.tap"));
    Command(ID_FILE_SAVE_AS);
    ASSERT_EQ(boxes.size(), 1u);
    // Masking with 0xF0 keeps only the message box's icon bits.
    EXPECT_EQ(boxes[0].second & 0xF0, MB_ICONEXCLAMATION);
    EXPECT_TRUE(boxes[0].first.endsWith("was not found.")) << boxes[0].first.toStdString();
    EXPECT_EQ(Caption(), "Untitled - Tapstorm");
    // A failed save adds nothing to the recent list.
    EXPECT_TRUE(app->RecentFileNames().isEmpty());
}

// One path that cannot be opened and its expected message, with %1 replaced by the absolute path.
struct FailedOpenCase {
    const char* name;
    const char* message;
};

TEST_F(App, FailedOpensChangeNothing)
{
    ASSERT_TRUE(Start());
    WriteFile(Path("first.txt"), "x");
    ASSERT_TRUE(Open(Path("first.txt")));
    Press();
    ASSERT_TRUE(QDir(folder.path()).mkdir("a folder"));
    // A named pipe, which is not a regular file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("pipe")).constData(), 0600), 0);
    WriteFile(Path("secret.txt"), "x");
    ::chmod(QFile::encodeName(Path("secret.txt")).constData(), 0);
    std::vector<FailedOpenCase> cases = {
        {"nothing-here.txt", "%1 was not found."},
        {"a folder", "%1 is a folder, not a file."},
        {"pipe", "%1 is not a regular file."},
    };
    // Root can read the file anyway, so the denial case only runs for other users.
    if (::geteuid() != 0) cases.push_back({"secret.txt", "Access to %1 was denied."});
    for (const FailedOpenCase& c : cases) {
        // Cleared for each case, so each case must show exactly one box of its own.
        boxes.clear();
        const std::int32_t before = g_seed;
        chosen.push_back(Path(c.name));
        Command(ID_FILE_OPEN);
        EXPECT_EQ(boxes.size(), 1u) << c.name;
        if (!boxes.empty()) {
            EXPECT_EQ(boxes[0].first, QString(c.message).arg(QFileInfo(Path(c.name)).absoluteFilePath())) << c.name;
            EXPECT_EQ(boxes[0].second & 0xF0, MB_ICONEXCLAMATION) << c.name;
        }
        // An unchanged seed shows the view was not set up.
        EXPECT_EQ(g_seed, before) << c.name << ": the view is not set up";
        // The caption and the recent list still name first.txt.
        EXPECT_EQ(Caption(), "first.txt - Tapstorm") << c.name;
        EXPECT_EQ(app->RecentFileNames(), QStringList{FullPathOf(Path("first.txt"))}) << c.name;
    }
}

TEST_F(App, OpeningTheOpenFileOnlyRaisesTheWindow)
{
    ASSERT_TRUE(Start());
    WriteFile(Path("a.txt"), "");
    WriteFile(Path("b.txt"), "");
    ASSERT_TRUE(Open(Path("a.txt")));
    EXPECT_EQ(Caption(), "a.txt - Tapstorm");
    Press();
    // Opening the open file again gives no new set-up.
    EXPECT_FALSE(Open(Path("a.txt")));
    // The "/./" form resolves to the same full path and counts as the same file.
    EXPECT_FALSE(Open(folder.path() + "/./a.txt")) << "the same full path";
    EXPECT_TRUE(Open(Path("b.txt")));
    EXPECT_EQ(Caption(), "b.txt - Tapstorm");
}

TEST_F(App, RecentFilesNewestFirstAndKeptAcrossARestart)
{
    ASSERT_TRUE(Start());
    QStringList paths;
    // Five files for a four-entry list; "5&6" checks that the ampersand is escaped in the menu.
    for (const char* name : {"1.txt", "2.txt", "3.txt", "4.txt", "5&6.txt"}) {
        WriteFile(Path(name), "");
        paths << FullPathOf(Path(name));
        ASSERT_TRUE(Open(Path(name)));
    }
    // Opening 2.txt again moves it to the top: after the opens the list is 5&6, 4, 3, 2, and then
    // becomes 2, 5&6, 4, 3, with 1.txt already gone.
    ASSERT_TRUE(Open(paths[1]));
    const QStringList expected = {paths[1], paths[4], paths[3], paths[2]};
    EXPECT_EQ(app->RecentFileNames(), expected);
    Stop();

    ASSERT_TRUE(Start());
    EXPECT_EQ(app->RecentFileNames(), expected);
    Frame()->UpdateCommandUI();
    const QList<QAction*> items = Frame()->MenuBar()->actions()[0]->menu()->actions();
    QStringList shown;
    // Only the visible recent-file items, in menu order.
    for (QAction* item : items)
        if (item->isVisible() && item->data().toInt() >= ID_FILE_MRU_FILE1 &&
            item->data().toInt() <= ID_FILE_MRU_FILE4)
            shown << item->text();
    // Each item gets an "&n " prefix, and an ampersand in a path is doubled so it shows as
    // written.
    EXPECT_EQ(shown, (QStringList{"&1 " + paths[1], "&2 " + QString(paths[4]).replace("&", "&&"), "&3 " + paths[3],
                                  "&4 " + paths[2]}));

    // A recent file that has gone is reported and leaves the list.
    QFile::remove(paths[4]);
    // The second item names the removed 5&6.txt: one box reports it and it leaves the list, giving
    // 2, 4, 3.
    Command(ID_FILE_MRU_FILE2);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(app->RecentFileNames(), (QStringList{paths[1], paths[3], paths[2]}));
    // The third item is now 3.txt, which opens and moves to the top: 3, 2, 4.
    Command(ID_FILE_MRU_FILE3);
    EXPECT_EQ(Caption(), "3.txt - Tapstorm");

    // Made before Stop and synced after, so it reads what the program stored when it ended.
    AppSettings settings;
    Stop();
    settings.sync();
    EXPECT_EQ(settings.value("Recent File List/File1").toString(), paths[2]);
    EXPECT_EQ(settings.value("Recent File List/File2").toString(), paths[1]);
    EXPECT_EQ(settings.value("Recent File List/File3").toString(), paths[3]);
    EXPECT_FALSE(settings.contains("Recent File List/File4"));
    EXPECT_FALSE(settings.contains("Settings/PreviewPages")) << "0 is not written";
}

TEST_F(App, RecentFilesAreStoredAsSoonAsTheyChange)
{
    ASSERT_TRUE(Start());
    WriteFile(Path("kept.txt"), "");
    WriteFile(Path("gone.txt"), "");
    ASSERT_TRUE(Open(Path("gone.txt")));
    ASSERT_TRUE(Open(Path("kept.txt")));
    // Lists every key=value pair in the group, in key order.
    const auto stored = [] {
        AppSettings settings;
        settings.beginGroup("Recent File List");
        QStringList names;
        for (const QString& key : settings.childKeys()) names << key + "=" + settings.value(key).toString();
        return names;
    };
    const QString kept = FullPathOf(Path("kept.txt"));
    const QString gone = FullPathOf(Path("gone.txt"));
    // Already stored while the program runs.
    EXPECT_EQ(stored(), (QStringList{"File1=" + kept, "File2=" + gone})) << "written before the program ends";

    QFile::remove(gone);
    // The second entry names the removed file; choosing it leaves only kept.txt stored.
    Command(ID_FILE_MRU_FILE2);
    EXPECT_EQ(stored(), QStringList{"File1=" + kept});
}

// Another copy of the program, the built one, stores into the same settings
// folder meanwhile; this copy merges its changes into that and never undoes it.
TEST_F(App, RecentFilesMergeWithWhatAnotherCopyStored)
{
    QString settingsFile;
    {
        AppSettings settings;
        // Records where the settings file is, so the other copy can be pointed at the same one.
        settingsFile = settings.fileName();
    }
    const auto otherCopyOpens = [&](const QString& name) {
        QProcess other;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        // The settings file lives two folders below the configuration home, so the grandparent of
        // the file is handed over as XDG_CONFIG_HOME.
        environment.insert("XDG_CONFIG_HOME", QFileInfo(QFileInfo(settingsFile).absolutePath()).absolutePath());
        other.setProcessEnvironment(environment);
        other.setWorkingDirectory(folder.path());
        other.start(TAPSTORM_PROGRAM, {name});
        ASSERT_TRUE(other.waitForStarted(5000));
        // Ends the other copy however the lambda leaves: SIGTERM first, a hard kill if it has not
        // finished within three seconds.
        const auto end = qScopeGuard([&] {
            ::kill(static_cast<pid_t>(other.processId()), SIGTERM);
            if (!other.waitForFinished(3000)) other.kill();
            other.waitForFinished(3000);
        });
        const QString expected = FullPathOf(Path(name));
        // Waits until the other copy's file appears on top of the store; this ASSERT returns only
        // from the lambda.
        ASSERT_TRUE(QTest::qWaitFor([&] { return StoredRecentFile(1).toString() == expected; }, 5000))
            << StoredRecentFile(1).toString().toStdString();
    };
    QStringList paths;
    for (const char* name : {"x.txt", "a.txt", "w.txt", "b.txt"}) {
        WriteFile(Path(name), "");
        paths << FullPathOf(Path(name));
    }
    // Short names for the four full paths.
    const QString &x = paths[0], &a = paths[1], &w = paths[2], &b = paths[3];

    ASSERT_TRUE(Start());
    ASSERT_TRUE(Open(x));
    otherCopyOpens("a.txt");
    // The other copy put a.txt above x.txt.
    EXPECT_EQ(StoredRecentFiles(), (QStringList{a, x}));
    ASSERT_TRUE(Open(w));
    // This copy adds w.txt on top of the merged list instead of writing back its own older one.
    EXPECT_EQ(StoredRecentFiles(), (QStringList{w, a, x}));
    EXPECT_EQ(app->RecentFileNames(), (QStringList{w, a, x})) << "the menu shows the merged list";

    // Removing an entry that cannot be opened removes just that one.
    StoreRecentFiles({b, w, a, x});
    QFile::remove(a);
    // Only the entry that fails is removed from the stored list: b, w, x.
    Command(ID_FILE_MRU_FILE2);
    EXPECT_EQ(StoredRecentFiles(), (QStringList{b, w, x}));

    // The list stays at four, newest on top.
    const QString c = FullPathOf(Path("c.txt"));
    WriteFile(c, "");
    // y.txt never existed; opening c.txt pushes it off the bottom, keeping four entries.
    StoreRecentFiles({x, w, b, Path("y.txt")});
    ASSERT_TRUE(Open(c));
    EXPECT_EQ(StoredRecentFiles(), (QStringList{c, x, w, b}));

    // Ending without a change of its own writes nothing.
    WriteFile(a, "");
    otherCopyOpens("a.txt");
    // This copy ends without a change of its own, so the other copy's a.txt stays on top.
    Stop();
    EXPECT_EQ(StoredRecentFiles(), (QStringList{a, c, x, w}));
    EXPECT_EQ(StoredRecentFile(1).typeId(), QMetaType::QString) << "UTF-8 names stay plain text";
}

TEST_F(App, PreviewPagesIsWrittenBackWhenNotZero)
{
    {
        AppSettings settings;
        // A nonzero value is stored before the program starts.
        settings.setValue("Settings/PreviewPages", 2);
    }
    ASSERT_TRUE(Start());
    // The store is emptied while the program runs; ending writes the value back.
    ClearSettings();
    Stop();
    AppSettings settings;
    EXPECT_EQ(settings.value("Settings/PreviewPages").toInt(), 2);
}

struct BrokenSettingsCase {
    const char* name;
    std::function<void(const QString& file)> make;
    // Refused cases must leave the path exactly as it was and show an empty list.
    bool refused;  // never read or written, said once on stderr
    // Only the exact-limit case reads old.txt from the file.
    bool holdsOld = false;  // its recent-file list names old.txt
};

// What is at the settings path after a run, to compare with what was there before.
QString SettingsPathState(const QString& file)
{
    const QFileInfo info(file);
    // Links are checked first because isDir follows them.
    if (info.isSymLink()) return "link to " + info.symLinkTarget();
    if (info.isDir()) return "folder of " + QString::number(QDir(file).entryList(QDir::NoDotAndDotDot).size());
    struct stat status {};
    // lstat does not follow links; a missing path gives "nothing".
    if (::lstat(QFile::encodeName(file).constData(), &status) != 0) return "nothing";
    // A pipe is named before anything reads it, since reading a pipe would wait for a writer.
    if (S_ISFIFO(status.st_mode)) return "fifo";
    // A regular file is identified by the SHA-1 of its content, so any write changes the state.
    return "file " + QString::fromLatin1(QCryptographicHash::hash(ReadFile(file), QCryptographicHash::Sha1).toHex());
}

TEST_F(App, ABrokenSettingsFileNeverStopsTheProgram)
{
    const QString file = SettingsFilePath(kSettingsOrganisation, LoadStringResource(AFX_IDS_APP_TITLE));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    // Makes a file whose recent list names old.txt, so the size cases show whether the file was
    // read.
    const QByteArray recentFileLine = "[Recent File List]\nFile1=" + QFile::encodeName(Path("old.txt")) + "\n";
    // Garbage is read without refusal; a folder, a pipe, a link to a device and a file over the
    // limit are refused; a file of exactly kMaxSettingsBytes is read.
    const BrokenSettingsCase cases[] = {
        {"garbage",
         [](const QString& f) {
             static const char garbage[] = "[Recent File List\n\x01\x02garbage=\xff\xfe\n=\n[[[";
             // sizeof minus one leaves out the string's terminating zero byte.
             WriteFile(f, QByteArray(garbage, sizeof garbage - 1));
         },
         false},
        {"folder", [](const QString& f) { QDir().mkpath(f); }, true},
        {"named pipe", [](const QString& f) { ::mkfifo(QFile::encodeName(f).constData(), 0600); }, true},
        {"device", [](const QString& f) { QFile::link("/dev/null", f); }, true},
        {"over 1 MB",
         [&](const QString& f) { WriteFile(f, recentFileLine + QByteArray(kMaxSettingsBytes, ';')); }, true},
        {"1 MB", [&](const QString& f) { WriteFile(f, recentFileLine.leftJustified(kMaxSettingsBytes, ';')); }, false,
         true},
    };
    // The message each refused case must print exactly once.
    const QString refusal = "the settings file " + file + " is not a regular file of at most 1 MB";
    WriteFile(Path("a.txt"), "");
    WriteFile(Path("b.txt"), "");
    for (const BrokenSettingsCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.make(file);
        const QString before = SettingsPathState(file);
        testing::internal::CaptureStderr();
        ASSERT_TRUE(Start());
        EXPECT_EQ(Caption(), "Untitled - Tapstorm");
        // The list as read at start, before this run adds anything.
        const QStringList stored = app->RecentFileNames();
        EXPECT_TRUE(Open(Path("a.txt")));
        EXPECT_TRUE(Open(Path("b.txt")));
        Command(ID_FILE_SAVE);
        // Whatever else the list holds, the two opens must be on top, newest first.
        EXPECT_EQ(app->RecentFileNames().mid(0, 2), (QStringList{FullPathOf(Path("b.txt")), FullPathOf(Path("a.txt"))}));
        Stop();
        const QString errors = QString::fromStdString(testing::internal::GetCapturedStderr());
        if (c.refused) {
            EXPECT_EQ(errors.count(refusal), 1) << errors.toStdString();
            EXPECT_TRUE(stored.isEmpty()) << "read from it";
            EXPECT_EQ(SettingsPathState(file), before) << "written to it";
        } else {
            EXPECT_FALSE(errors.contains(refusal)) << errors.toStdString();
        }
        if (c.holdsOld) {
            EXPECT_EQ(stored, QStringList{Path("old.txt")});
        }
        // A real folder is removed recursively; a link, pipe or file is removed by name.
        if (QFileInfo(file).isDir() && !QFileInfo(file).isSymLink()) QDir(file).removeRecursively();
        QFile::remove(file);
    }
}

// Another program swaps a named pipe and a file in and out at the settings
// path as fast as it can. Every use of the settings checks the path first: a
// pipe that arrives between that check and the open must not be waited on.
TEST_F(App, ANamedPipeSwappedInForTheSettingsFileNeverHangsTheWindowThread)
{
    const QString file = SettingsFilePath(kSettingsOrganisation, LoadStringResource(AFX_IDS_APP_TITLE));
    const QByteArray target = QFile::encodeName(file);
    // Beside the settings file, so a rename moves each one into place.
    const QString swaps = QFileInfo(file).absolutePath() + "/swaps";
    ASSERT_TRUE(QDir().mkpath(swaps));
    const QByteArray swapFolder = QFile::encodeName(swaps);
    // A regular settings file at the start, so Start has something normal to read.
    WriteFile(file, "[Options]\nShowKey=1\n");
    ASSERT_TRUE(Start());

    constexpr int kPipes = 1500;
    std::atomic<bool> swapping{true};
    std::atomic<int> uses{0};
    std::atomic<int> pipesMade{0};
    // Each round hard-links a new pipe as "next" and renames it over the settings path, then
    // renames a freshly written regular file over it, pausing 150 microseconds after each swap.
    std::thread swapper([&] {
        for (int i = 0; i < kPipes; ++i) {
            // Each pipe keeps a second name, so a reader stuck on it can be let go.
            const QByteArray pipe = swapFolder + "/pipe" + QByteArray::number(i);
            ::mkfifo(pipe.constData(), 0600);
            ::link(pipe.constData(), (swapFolder + "/next").constData());
            // Counted before the pipe takes the settings path, so the watchdog can reach every
            // pipe a reader might be waiting on.
            pipesMade = i + 1;
            ::rename((swapFolder + "/next").constData(), target.constData());
            std::this_thread::sleep_for(std::chrono::microseconds(150));
            const int fd = ::open((swapFolder + "/file").constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd >= 0) {
                // 20 is the length of the text written.
                [[maybe_unused]] const auto written = ::write(fd, "[Options]\nShowKey=1\n", 20);
                ::close(fd);
            }
            ::rename((swapFolder + "/file").constData(), target.constData());
            std::this_thread::sleep_for(std::chrono::microseconds(150));
        }
        swapping = false;
    });
    // A use that waits three seconds is stuck: the watchdog says so, then lets
    // it go by opening every pipe for writing, so the test ends either way.
    std::atomic<bool> stuck{false};
    std::atomic<bool> done{false};
    // Every 50 ms compares uses with the last value seen; no progress for three seconds sets
    // stuck.
    std::thread watchdog([&] {
        int seen = -1;
        auto since = std::chrono::steady_clock::now();
        while (!done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (uses != seen) {
                seen = uses;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(3)) {
                stuck = true;
                // Opening a pipe for writing without blocking lets a reader waiting in open go on;
                // where nobody reads, the open fails and nothing happens.
                for (int i = 0; i < pipesMade; ++i) {
                    const int fd = ::open((swapFolder + "/pipe" + QByteArray::number(i)).constData(),
                                          O_WRONLY | O_NONBLOCK);
                    if (fd >= 0) ::close(fd);
                }
            }
        }
    });
    testing::internal::CaptureStderr();
    WriteFile(Path("a.txt"), "");
    // Three different settings uses keep racing the swapper until it finishes its rounds.
    while (swapping) {
        app->GetProfileInt("Options", "ShowKey", -1);
        app->WriteProfileInt("Options", "Sound", 1);
        app->AddToRecentFileList(Path("a.txt"));
        ++uses;
    }
    done = true;
    swapper.join();
    watchdog.join();
    // The refusal messages are discarded.
    testing::internal::GetCapturedStderr();  // the pipes refused, said once
    ::unlink(target.constData());
    QDir(swaps).removeRecursively();
    EXPECT_FALSE(stuck) << "a use of the settings waited on a named pipe";
    // Enough uses to make the race meaningful.
    EXPECT_GT(uses, 100);
}

// A byte-order mark, as some editors write, is no reason to say the settings
// are not kept: they are read and written as usual.
TEST_F(App, ASettingsFileStartingWithAByteOrderMarkIsReadAndWritten)
{
    const QString file = SettingsFilePath(kSettingsOrganisation, LoadStringResource(AFX_IDS_APP_TITLE));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    WriteFile(Path("old.txt"), "");
    WriteFile(Path("new.txt"), "");
    // The file starts with the byte-order mark, followed by an option and a recent-file entry.
    WriteFile(file, "\xEF\xBB\xBF[Options]\nShowKey=1\n[Recent File List]\nFile1=" +
                        QFile::encodeName(FullPathOf(Path("old.txt"))) + "\n");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(Start());
    EXPECT_TRUE(app->Options().showKey);
    EXPECT_EQ(app->RecentFileNames(), QStringList{FullPathOf(Path("old.txt"))});
    ASSERT_TRUE(Open(Path("new.txt")));
    // The toggle must end stored as 1 alongside the rest.
    Command(ID_OPTIONS_DRAW_ON_MOVE);
    Stop();
    const std::string errors = testing::internal::GetCapturedStderr();
    // No write error may be reported.
    EXPECT_EQ(errors.find("cannot write the settings file"), std::string::npos) << errors;
    AppSettings settings;
    EXPECT_EQ(settings.value("Options/ShowKey").toInt(), 1);
    EXPECT_EQ(settings.value("Options/DrawOnMove").toInt(), 1);
    // The newly opened file is first, the one read from the file second.
    EXPECT_EQ(settings.value("Recent File List/File1").toString(), FullPathOf(Path("new.txt")));
    EXPECT_EQ(settings.value("Recent File List/File2").toString(), FullPathOf(Path("old.txt")));
}

struct CommandLineCase {
    const char* name;
    QStringList arguments;
    bool started;
    const char* caption;
};

TEST_F(App, CommandLine)
{
    WriteFile(Path("doc.txt"), "");
    WriteFile(Path("-dash.txt"), "");
    WriteFile(Path("-"), "");
    WriteFile(Path("new\nline\x7f.txt"), "");
    // The second argument of firstFileWins does not exist and is ignored; "--" makes the next word
    // a name even though it starts with a dash; a lone "-" is a file name; a missing file prevents
    // starting.
    const CommandLineCase cases[] = {
        {"none", {}, true, "Untitled - Tapstorm"},
        {"file", {"doc.txt"}, true, "doc.txt - Tapstorm"},
        {"absolute", {Path("doc.txt")}, true, "doc.txt - Tapstorm"},
        {"firstFileWins", {"doc.txt", "other.txt"}, true, "doc.txt - Tapstorm"},
        {"afterDoubleDash", {"--", "-dash.txt"}, true, "-dash.txt - Tapstorm"},
        {"loneDash", {"-"}, true, "- - Tapstorm"},
        {"controlCharacters", {"new\nline\x7f.txt"}, true, "new\u240Aline\u2421.txt - Tapstorm"},
        {"missingFile", {"missing.txt"}, false, nullptr},
    };
    for (const CommandLineCase& c : cases) {
        // Cleared per case, like the program's state through Stop.
        boxes.clear();
        EXPECT_EQ(Start(c.arguments), c.started) << c.name;
        if (c.started) {
            EXPECT_EQ(Caption(), c.caption) << c.name;
        } else {
            // A start that fails leaves no main window and a nonzero exit code.
            EXPECT_EQ(app->m_pMainWnd, nullptr) << c.name;
            EXPECT_NE(app->ExitCode(), 0) << c.name;
        }
        // Stop runs for failed starts too, so the next case begins clean.
        Stop();
    }
}

// Control characters show in the title bar as visible stand-ins; the document
// and the recent-file list keep the real name.
TEST_F(App, ControlCharactersShowInTheTitleOnly)
{
    const QString name = QStringLiteral("tab\tbell\anl\n\u0085end.txt");
    WriteFile(Path(name), "");
    ASSERT_TRUE(Start({name}));
    EXPECT_EQ(Caption(), QStringLiteral("tab\u2409bell\u2407nl\u240A\uFFFDend.txt - Tapstorm"));
    // The document and the stored list keep the real characters.
    EXPECT_EQ(Document()->GetPathName(), FullPathOf(Path(name)));
    EXPECT_EQ(StoredRecentFile(1).toString(), FullPathOf(Path(name)));
}

// Exit, and File Close through the document's own frame, close without asking:
// the document is never modified.
TEST_F(App, ExitAndFileCloseCloseTheFrameWithoutAsking)
{
    // Each command runs on a freshly started program.
    for (const int command : {ID_APP_EXIT, ID_FILE_CLOSE}) {
        SCOPED_TRACE(command);
        ASSERT_TRUE(Start());
        Press();
        Command(command);
        EXPECT_FALSE(Frame()->Widget()->isVisible());
        // No box asks whether to save.
        EXPECT_TRUE(boxes.empty());
        Stop();
    }
}

// The document template makes the document, frame and view from these records.
TEST(RuntimeClassRecords, NameTheirClassesAndMakeThem)
{
    EXPECT_STREQ(CTapstormDoc::RuntimeClass()->className, "CTapstormDoc");
    EXPECT_STREQ(CMainFrame::RuntimeClass()->className, "CMainFrame");
    EXPECT_STREQ(CTapstormView::RuntimeClass()->className, "CTapstormView");
    EXPECT_NE(CreateFromRecord<CTapstormDoc>(CTapstormDoc::RuntimeClass()), nullptr);
    EXPECT_NE(CreateFromRecord<CMainFrame>(CMainFrame::RuntimeClass()), nullptr);
    EXPECT_NE(CreateFromRecord<CTapstormView>(CTapstormView::RuntimeClass()), nullptr);
    // A record of another class gives nullptr rather than an object of the wrong type.
    EXPECT_EQ(CreateFromRecord<CTapstormView>(CMainFrame::RuntimeClass()), nullptr);
}

TEST_F(App, AboutBoxFromItsTemplate)
{
    ASSERT_TRUE(Start());
    // Un-maximised and placed, so the dialog's centring can be measured against a known frame.
    Frame()->Widget()->setWindowState(Qt::WindowNoState);
    Frame()->Widget()->setGeometry(100, 100, 600, 400);
    QString title;
    QStringList texts;
    bool hasIcon = false;
    QPoint centre;
    // Runs once the about box's modal loop has started: it reads the dialog, then clicks OK so
    // Command returns.
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            if (!label->pixmap().isNull()) hasIcon = true;
            if (!label->text().isEmpty()) texts << label->text();
        }
        centre = dialog->geometry().center();
        auto* ok = dialog->findChild<QPushButton*>();
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(ok->isDefault());
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    Command(ID_APP_ABOUT);
    EXPECT_EQ(title, "About Tapstorm");
    EXPECT_TRUE(hasIcon);
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0], "Tapstorm Version 1.0");
    // The dialog's centre must lie within 3 pixels of the frame's centre.
    EXPECT_LE((centre - Frame()->Widget()->geometry().center()).manhattanLength(), 3) << "centred";
}

TEST_F(App, RealOpenDialogMovesTheWorkingDirectory)
{
    ASSERT_TRUE(Start());
    // Without the hook the real QFileDialog appears.
    SetFileDialogHook(nullptr);
    ASSERT_TRUE(QDir(folder.path()).mkdir("elsewhere"));
    WriteFile(Path("elsewhere/picked.txt"), "");
    // Starts somewhere else, so a change of directory shows.
    QDir::setCurrent(QDir::tempPath());
    QString dialogTitle;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialogTitle = dialog->windowTitle();
        EXPECT_EQ(dialog->nameFilters(), QStringList{"All Files (*)"});
        dialog->selectFile(Path("elsewhere/picked.txt"));
        // Queued, so accept runs from the dialog's own loop after this callback returns.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    Command(ID_FILE_OPEN);
    EXPECT_EQ(dialogTitle, "Open");
    EXPECT_EQ(Caption(), "picked.txt - Tapstorm");
    // Opening moved the working directory to the picked file's folder.
    EXPECT_EQ(QDir::currentPath(), QFileInfo(Path("elsewhere")).canonicalFilePath());
}

// A name whose bytes are not UTF-8 opens, saves and is remembered under its
// real name; only what is shown has replacement characters.
TEST_F(App, FileNamesThatAreNotUtf8)
{
    // Canonical, so these bytes match the full paths the program stores.
    const QByteArray folderBytes = QFile::encodeName(QDir(folder.path()).canonicalPath());
    const QByteArray nameBytes = folderBytes + "/caf\xe9.tap";
    const QByteArray savedBytes = folderBytes + "/new\xff\xfe.tap";
    // Removes both files by their bytes however the test ends.
    const auto removeThem = qScopeGuard([&] {
        ::unlink(nameBytes.constData());
        ::unlink(savedBytes.constData());
    });
    const int fd = ::open(nameBytes.constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    // Four bytes of content, so a later truncation would show.
    ASSERT_EQ(::write(fd, "keep", 4), 4);
    ::close(fd);
    const QString name = PathFromNative(nameBytes);

    ASSERT_TRUE(Start());
    ASSERT_TRUE(Open(name));
    // The caption shows a replacement character for the byte that is not UTF-8.
    EXPECT_EQ(Caption(), QStringLiteral("caf\uFFFD.tap - Tapstorm"));
    // Stored as a QByteArray of the real bytes, not as text.
    EXPECT_EQ(StoredRecentFile(1), QVariant(nameBytes)) << "stored as its bytes";
    Stop();

    ASSERT_TRUE(Start());
    ASSERT_EQ(app->RecentFileNames(), QStringList{name});
    dialogs.clear();
    // Seeded so WasSetUpAgain shows whether the recent-file open set the view up.
    SeedRandom(1);
    Command(ID_FILE_MRU_FILE1);
    // front() is only read when the expectation fails, which means boxes is not empty.
    EXPECT_TRUE(boxes.empty()) << boxes.front().first.toStdString();
    EXPECT_TRUE(WasSetUpAgain());
    // The document has a real path, so Save asks nothing.
    Command(ID_FILE_SAVE);
    EXPECT_TRUE(dialogs.empty());
    EXPECT_TRUE(boxes.empty());

    chosen.push_back(PathFromNative(savedBytes));
    Command(ID_FILE_SAVE_AS);
    ASSERT_EQ(dialogs.size(), 1u);
    // Save As proposes the real name, not the shown one.
    EXPECT_EQ(dialogs[0].second, name) << "proposes the real name";
    struct stat saved {};
    EXPECT_EQ(::stat(savedBytes.constData(), &saved), 0);
    EXPECT_EQ(saved.st_size, 0);
    struct stat kept {};
    ASSERT_EQ(::stat(nameBytes.constData(), &kept), 0);
    // The first file keeps its four bytes; only the new one is empty.
    EXPECT_EQ(kept.st_size, 4);
    EXPECT_EQ(StoredRecentFile(1), QVariant(savedBytes));
    EXPECT_EQ(StoredRecentFile(2), QVariant(nameBytes));
}

TEST(FileNames, EveryByteSequenceRoundTrips)
{
    const QByteArray names[] = {
        "plain.tap", "na\xc3\xafve.tap", "\xf0\x9f\x8e\x88.tap", "\xef\xbf\xbd.tap", "bad\xff\xfe",
        "\xc0\xaf overlong", "\xed\xa0\x80 surrogate", "\xed\xb2\x80 kept-byte look-alike", "cut \xe2\x82",
        "\xf4\x90\x80\x80 beyond", "\x80\xbf lone",
    };
    // Each byte string must survive PathFromNative and NativePath unchanged; the failure message
    // prints it as hex.
    for (const QByteArray& name : names) {
        const QString path = PathFromNative(name);
        EXPECT_EQ(NativePath(path), name) << name.toHex().toStdString();
    }
    // Valid UTF-8 is decoded as ordinary text.
    EXPECT_EQ(PathFromNative("na\xc3\xafve"), QStringLiteral("na\u00efve")) << "valid UTF-8 is plain text";
}

}  // namespace
