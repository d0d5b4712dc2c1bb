// SPDX-License-Identifier: GPL-3.0-or-later
// The Options menu in the running program: its items and check marks, what
// the settings keep and what the command line does not, keys of several
// layouts with Show the Key, mouse travel, and the child lock.

#include "appfixture.h"
#include "audiooutput.h"
#include "childlock.h"
#include "lockwindow.h"
#include "options.h"
#include "overlay.h"
#include "settingsfile.h"
#include "soundvolume.h"
#include "startscreen.h"
#include "tapstormview.h"
#include "viewfixture.h"

#include <QActionGroup>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

#include <chrono>
#include <cmath>
#include <span>

namespace {

// Each test starts with no stored settings and a fixed calendar clock; the clock is reset only
// after the application fixture has torn down.
class Options : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        SetCalendarClock(&FixedClock);
        ClearSettings();
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        SetCalendarClock(nullptr);
    }

    // The Options menu is taken by position, as the third menu-bar entry; the first test checks
    // that it is there.
    QMenu* OptionsMenu() { return Frame()->MenuBar()->actions()[2]->menu(); }
    // The Options menu's item for `command`, in a submenu or not.
    QAction* OptionItem(int command)
    {
        // Searches the top-level items and one level of submenu, matching the command number kept
        // in each action's data; the first match wins and nullptr means no item carries the
        // command.
        for (QAction* item : OptionsMenu()->actions()) {
            if (item->menu()) {
                for (QAction* choice : item->menu()->actions())
                    if (choice->data().toInt() == command) return choice;
            } else if (item->data().toInt() == command) {
                return item;
            }
        }
        return nullptr;
    }
    // The cast assumes the fixture's view is the play view; nothing here checks it.
    CTapstormView* PlayView() { return static_cast<CTapstormView*>(View()); }
    QSize Client()
    {
        // The client rectangle starts at 0,0, so its right and bottom edges are its width and
        // height.
        const RECT client = View()->GetClientRect();
        return QSize(client.right, client.bottom);
    }
    static QSize Screen() { return QSize(640, 480); }  // the fixture's screen, in device pixels

    // The view's image against a bare engine with `options` doing one press per typed character.
    bool ShowsPresses(std::int32_t seed, const PlayOptions& options, const std::string& typed)
    {
        // The reference's SeedRandom and presses move the global seed that the view also uses, so
        // it is saved and put back; otherwise a caller's later g_seed check would see the
        // reference's draws.
        const std::int32_t saved = g_seed;
        CReferenceEngine reference(Client(), Screen());
        reference.SetPlayOptions(options);
        SeedRandom(seed);
        // Each character is one press; a zero character stands for a press that draws the random
        // shape.
        for (const char c : typed) reference.ReactToPress(c);
        g_seed = saved;
        return View()->Surface()->Image() == reference.m_surface.Image();
    }

    void Move(QWidget* widget, QPointF at)
    {
        // A move with no buttons held, its global position mapped from the widget, is what the
        // view sees when the pointer passes over it without a drag.
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
};

TEST_F(Options, MenuSitsBetweenEditAndHelpWithCheckableItemsAtTheirDefaults)
{
    ASSERT_TRUE(Start());
    const QList<QAction*> menus = Frame()->MenuBar()->actions();
    // Four menus; the test checks the names of the last three only.
    ASSERT_EQ(menus.size(), 4);
    EXPECT_EQ(menus[1]->text(), "&Edit");
    EXPECT_EQ(menus[2]->text(), "&Options");
    EXPECT_EQ(menus[3]->text(), "&Help");
    // The command UI is refreshed before reading the check marks, so they show the current
    // options.
    Frame()->UpdateCommandUI();
    const struct {
        const char* text;
        int command;
        bool checked;
    } expected[] = {
        {"Show the &Key Pressed", ID_OPTIONS_SHOW_KEY, false},
        {"&Speak Letters and Digits", ID_OPTIONS_SPEAK, false},
        {"Play &Sounds", ID_OPTIONS_SOUND, true},
        {"&Draw When the Mouse Moves", ID_OPTIONS_DRAW_ON_MOVE, false},
        {"&Clear the Screen Every 30 Shapes", ID_OPTIONS_CLEAR, false},
        {"&Bold Colours and Shapes", ID_OPTIONS_BOLD, false},
        {"&Fade Old Shapes", ID_OPTIONS_FADE, false},
        {"Bed&time", ID_OPTIONS_BEDTIME, false},
    };
    using Item = std::remove_cvref_t<decltype(expected[0])>;
    const Item volumes[] = {
        {"&Quiet", ID_OPTIONS_VOLUME_QUIET, false},
        {"&Normal", ID_OPTIONS_VOLUME_NORMAL, true},
        {"&Loud", ID_OPTIONS_VOLUME_LOUD, false},
    };
    const Item playTimes[] = {
        {"&No Limit", ID_OPTIONS_PLAY_TIME_NONE, true},
        {"&10 Minutes", ID_OPTIONS_PLAY_TIME_10, false},
        {"&20 Minutes", ID_OPTIONS_PLAY_TIME_20, false},
        {"&30 Minutes", ID_OPTIONS_PLAY_TIME_30, false},
    };
    const struct {
        const char* text;
        std::span<const Item> items;
    } submenus[] = {{"&Volume", volumes}, {"&Play Time", playTimes}};
    const QList<QAction*> items = OptionsMenu()->actions();
    // Eight plain items and then the two submenus, ten entries in all, in that order.
    ASSERT_EQ(items.size(), std::ssize(expected) + std::ssize(submenus));
    // Every item, submenu choices included, must be enabled and checkable and must carry its
    // command in its data, with the expected check state.
    const auto expectItem = [](const QAction* item, const auto& expected) {
        SCOPED_TRACE(expected.text);
        EXPECT_EQ(item->text(), expected.text);
        EXPECT_EQ(item->data().toInt(), expected.command);
        EXPECT_TRUE(item->isEnabled());
        EXPECT_TRUE(item->isCheckable());
        EXPECT_EQ(item->isChecked(), expected.checked);
    };
    for (int i = 0; i < std::ssize(expected); ++i) expectItem(items[i], expected[i]);

    // The choices: submenus of radio items, one checked.
    for (std::size_t s = 0; s < std::size(submenus); ++s) {
        // Submenus come after the plain items, so their index is offset by the number of plain
        // items.
        const QAction* submenu = items[std::ssize(expected) + static_cast<qsizetype>(s)];
        EXPECT_EQ(submenu->text(), submenus[s].text);
        ASSERT_NE(submenu->menu(), nullptr);
        const QList<QAction*> choices = submenu->menu()->actions();
        ASSERT_EQ(choices.size(), std::ssize(submenus[s].items));
        for (int i = 0; i < choices.size(); ++i) {
            expectItem(choices[i], submenus[s].items[static_cast<std::size_t>(i)]);
            // An exclusive action group is what makes the choices behave as radio items, with only
            // one checked.
            ASSERT_NE(choices[i]->actionGroup(), nullptr);
            EXPECT_TRUE(choices[i]->actionGroup()->isExclusive());
        }
    }
    // With nothing stored and no switches given, the options equal a default-constructed
    // PlayOptions.
    EXPECT_EQ(app->Options(), PlayOptions{});
}

// For each option row: start clean, flip it through its menu command, restart, and check that the
// new state was kept, that the menu shows it, and that no other option changed.
TEST_F(Options, EachItemSurvivesARestart)
{
    for (const OptionRow& row : OptionRows()) {
        SCOPED_TRACE(row.entry);
        ClearSettings();
        ASSERT_TRUE(Start());
        const bool before = row.IsOn(app->Options());
        Command(static_cast<UINT>(row.command));
        EXPECT_NE(row.IsOn(app->Options()), before);
        Stop();
        ASSERT_TRUE(Start());
        EXPECT_NE(row.IsOn(app->Options()), before) << "kept";
        Frame()->UpdateCommandUI();
        const QAction* action = OptionItem(row.command);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->isChecked(), row.IsOn(app->Options()));
        PlayOptions others = app->Options();
        // Turning only this row back to its first state must leave the default options, so the one
        // command changed exactly one field.
        row.Turn(others, before);
        EXPECT_EQ(others, PlayOptions{}) << "no other option moved";
        Stop();
    }
}

// Each volume item picks its value, checks itself alone, is kept, and sets the
// sound's volume at once and at the next start.
TEST_F(Options, VolumeItemsPickOneValueKeepItAndSetTheSound)
{
    // The second Loud case picks the item that is already checked; it must stay picked rather than
    // toggle off.
    const struct {
        int command;
        int volume;
        SoundVolume sound;
    } cases[] = {
        {ID_OPTIONS_VOLUME_QUIET, kVolumeQuiet, SoundVolume::Quiet},
        {ID_OPTIONS_VOLUME_LOUD, kVolumeLoud, SoundVolume::Loud},
        {ID_OPTIONS_VOLUME_LOUD, kVolumeLoud, SoundVolume::Loud},  // the checked one again stays
        {ID_OPTIONS_VOLUME_NORMAL, kVolumeNormal, SoundVolume::Normal},
    };
    ASSERT_TRUE(Start());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.volume);
        Command(static_cast<UINT>(c.command));
        // Every option but the volume stays at its default.
        EXPECT_EQ(app->Options(), PlayOptions{.volume = c.volume});
        EXPECT_EQ(CurrentSoundVolume(), c.sound);
        Frame()->UpdateCommandUI();
        for (const int command : {ID_OPTIONS_VOLUME_QUIET, ID_OPTIONS_VOLUME_NORMAL, ID_OPTIONS_VOLUME_LOUD})
            EXPECT_EQ(OptionItem(command)->isChecked(), command == c.command) << command;
        Stop();
        // The sound volume is reset after Stop, so the check after the restart shows that starting
        // applies the stored volume rather than leftover state.
        SetSoundVolume(SoundVolume::Normal);
        EXPECT_EQ(AppSettings().value("Options/Volume").toInt(), c.volume) << "stored as its place";
        ASSERT_TRUE(Start());
        EXPECT_EQ(app->Options().volume, c.volume) << "kept";
        EXPECT_EQ(CurrentSoundVolume(), c.sound);
    }
}

// Bedtime from the menu: the view shows the night blue at once and the sound
// is quieter at once; turned off, both are as before.
TEST_F(Options, TheBedtimeItemRepaintsTheViewAndQuietensTheSoundAtOnce)
{
    ASSERT_TRUE(Start());
    // The surface counts as wiped when it equals an image of the same size and format filled with
    // one colour.
    const auto wipedTo = [this](COLORREF background) {
        const QImage& image = PlayView()->Surface()->Image();
        QImage wiped(image.size(), image.format());
        wiped.fill(PixelFromColour(background));
        return image == wiped;
    };
    // The view is first wiped to the day background before anything is drawn.
    ASSERT_TRUE(QTest::qWaitFor([&] { return wipedTo(kBackgroundColour); }));
    for (const bool bedtime : {true, false}) {
        SCOPED_TRACE(bedtime);
        // A space press draws a shape. On the first pass the background is still the day colour,
        // and on the second it is the night blue from the first pass, so the check below compares
        // against the colour in force.
        QTest::keyClick(PlayView()->Widget(), Qt::Key_Space);
        ASSERT_FALSE(wipedTo(bedtime ? kBackgroundColour : RGB(16, 24, 64))) << "a shape shows";
        // The first pass turns bedtime on and the second turns it off again.
        Command(ID_OPTIONS_BEDTIME);
        EXPECT_EQ(app->Options(), PlayOptions{.bedtime = bedtime});
        EXPECT_EQ(CurrentSoundBedtime(), bedtime);
        // The repaint is waited for, since it need not happen within the command; the shape drawn
        // above is gone and only the new background remains.
        EXPECT_TRUE(QTest::qWaitFor([&] { return wipedTo(bedtime ? RGB(16, 24, 64) : kBackgroundColour); }));
    }
}

TEST_F(Options, CommandLineSwitchesHoldForThisRunOnly)
{
    ASSERT_TRUE(Start({"--show-key", "--speak", "--silent", "--draw-on-move", "--clear-every", "12", "--volume",
                       "quiet", "--bedtime"}));
    const PlayOptions expected{.showKey = true, .speak = true, .sound = false, .drawOnMove = true, .clearEvery = 12,
                               .volume = kVolumeQuiet, .bedtime = true};
    EXPECT_EQ(app->Options(), expected);
    EXPECT_EQ(CurrentSoundVolume(), SoundVolume::Quiet);
    EXPECT_TRUE(CurrentSoundBedtime());
    EXPECT_EQ(PlayView()->GetPlayOptions(), expected);
    Stop();
    // No group named Options appears in the stored settings, so the switches wrote nothing.
    EXPECT_TRUE(AppSettings().childGroups().filter("Options").isEmpty()) << "nothing stored";
    ASSERT_TRUE(Start());
    EXPECT_EQ(app->Options(), PlayOptions{});
    EXPECT_EQ(CurrentSoundVolume(), SoundVolume::Normal);
    EXPECT_FALSE(CurrentSoundBedtime());

    // A menu change during such a run stores that one item only.
    Stop();
    // The same run mixes switches with a menu change; after a restart with no switches, only
    // draw-on-move is on, so show-key and silent were never stored.
    ASSERT_TRUE(Start({"--show-key", "--silent"}));
    Command(ID_OPTIONS_DRAW_ON_MOVE);
    Stop();
    ASSERT_TRUE(Start());
    EXPECT_EQ(app->Options(), PlayOptions{.drawOnMove = true});
}

TEST_F(Options, TheClearItemNamesTheCountInForce)
{
    ASSERT_TRUE(Start({"--clear-every", "20"}));
    // Refreshes the command UI on each call, so the item's text and check mark are current; the
    // clear item is looked for among the top-level items only.
    const auto clearItem = [&] {
        Frame()->UpdateCommandUI();
        for (QAction* action : OptionsMenu()->actions())
            if (action->data().toInt() == ID_OPTIONS_CLEAR) return action;
        return static_cast<QAction*>(nullptr);
    };
    ASSERT_NE(clearItem(), nullptr);
    EXPECT_EQ(clearItem()->text(), "&Clear the Screen Every 20 Shapes");
    EXPECT_TRUE(clearItem()->isChecked());
    // Turning it back on uses the menu's count of 30, not the 20 given on the command line.
    Command(ID_OPTIONS_CLEAR);  // off: the item offers the menu's own count again
    EXPECT_EQ(clearItem()->text(), "&Clear the Screen Every 30 Shapes");
    Command(ID_OPTIONS_CLEAR);
    EXPECT_EQ(clearItem()->text(), "&Clear the Screen Every 30 Shapes");
    EXPECT_EQ(app->Options().clearEvery, 30);
}

TEST_F(Options, CorruptStoredValuesFallBackToTheDefaults)
{
    {
        // Each stored value has the wrong type or text for its option, a volume name included, and
        // each must fall back to its default.
        AppSettings settings;
        settings.setValue("Options/ShowKey", "banana");
        settings.setValue("Options/Speak", 7);
        settings.setValue("Options/Sound", "");
        settings.setValue("Options/DrawOnMove", -1);
        settings.setValue("Options/Clear", "1x");
        settings.setValue("Options/Bold", "yes");
        settings.setValue("Options/Fade", "2");
        settings.setValue("Options/Bedtime", 2);
        settings.setValue("Options/Volume", "loud");
        settings.sync();
    }
    ASSERT_TRUE(Start());
    EXPECT_EQ(app->Options(), PlayOptions{});
}

// The README: "each 0 or 1; anything else counts as the default". QSettings
// reads all of these as 0 or 1; the file's own text decides.
TEST_F(Options, OnlyAPlainZeroOrOneIsTaken)
{
    // The settings file is written by hand, so the test controls its exact text; the path is built
    // from the same organisation and title that the application reads with.
    const QString file = SettingsFilePath(kSettingsOrganisation, LoadStringResource(AFX_IDS_APP_TITLE));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    // Each store truncates the file and writes the Options header, so every round starts from one
    // whole new file.
    const auto store = [&](const QByteArray& options) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write("[Options]\n" + options);
    };
    // Padding, quotes, a sign, a leading zero, a trailing space and the out-of-range Volume=3 are
    // all refused, so every option keeps its default.
    store("ShowKey= 1 \nSpeak=\"1\"\nSound=+0\nDrawOnMove=01\nClear=1 \nVolume=3\n");
    ASSERT_TRUE(Start());
    EXPECT_EQ(app->Options(), PlayOptions{}) << "all at their defaults";
    Stop();

    // A CRLF line ending is accepted, Clear=1 means the menu's clear count, and Volume=2 means
    // loud.
    store("ShowKey=1\r\nSpeak=0\nSound=0\nDrawOnMove=1\nClear=1\nVolume=2\n");
    ASSERT_TRUE(Start());
    EXPECT_EQ(app->Options(), (PlayOptions{.showKey = true, .sound = false, .drawOnMove = true,
                                           .clearEvery = kMenuClearEvery, .volume = kVolumeLoud}));
    Stop();

    // The tab, the trailing semicolon, the signed zero and Volume=-1 are all refused; of the two
    // Sound lines only the second is read.
    store("Sound=7\nSound=0\nShowKey=\t1\nSpeak=1;\nDrawOnMove =1\nClear=-0\nVolume=-1\n");
    ASSERT_TRUE(Start());
    EXPECT_EQ(app->Options(), (PlayOptions{.sound = false, .drawOnMove = true}))
        << "the last Sound line counts; spaces before the = do not";
}

TEST_F(Options, ShowTheKeyDrawsTheCharacterTheLayoutTypes)
{
    struct KeyCase {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        char shown;  // 0: the random shape
    };
    // The text the layout types decides, not the key code: letters are drawn as capitals, and
    // non-ASCII letters, punctuation, the space, navigation keys, dead keys and keys with empty
    // text all draw the random shape. Caps Lock is modelled as text "Q" with no modifier.
    const KeyCase cases[] = {
        {"US a", Qt::Key_A, Qt::NoModifier, "a", 'A'},
        {"US Shift+A", Qt::Key_A, Qt::ShiftModifier, "A", 'A'},
        {"Caps Lock q", Qt::Key_Q, Qt::NoModifier, "Q", 'Q'},
        {"German z (the US y key)", Qt::Key_Z, Qt::NoModifier, "z", 'Z'},
        {"German y (the US z key)", Qt::Key_Y, Qt::NoModifier, "y", 'Y'},
        {"German o umlaut", Qt::Key_Odiaeresis, Qt::NoModifier, QStringLiteral("ö"), 0},
        {"digit 5", Qt::Key_5, Qt::NoModifier, "5", '5'},
        {"keypad 7", Qt::Key_7, Qt::KeypadModifier, "7", '7'},
        {"keypad Home (no Num Lock)", Qt::Key_Home, Qt::KeypadModifier, "", 0},
        {"Shift+1", Qt::Key_Exclam, Qt::ShiftModifier, "!", 0},
        {"space", Qt::Key_Space, Qt::NoModifier, " ", 0},
        {"left arrow", Qt::Key_Left, Qt::NoModifier, "", 0},
        {"dead circumflex", Qt::Key_Dead_Circumflex, Qt::NoModifier, "", 0},
        {"Russian ef (the US a key)", Qt::Key_A, Qt::NoModifier, QStringLiteral("ф"), 0},
        {"Greek alpha", 0x3b1, Qt::NoModifier, QStringLiteral("α"), 0},
    };
    ASSERT_TRUE(Start({"--show-key"}));
    // The seed is taken once after start, and each pass replays the whole sequence so far from it,
    // so a mismatch shows up at the key that caused it.
    const std::int32_t seed = g_seed;
    std::string shown;
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, c.text);
        QApplication::sendEvent(View()->Widget(), &press);
        // Adding a zero char keeps it as a character of the string, so random-shape presses count
        // in the replay.
        shown += c.shown;
        ASSERT_TRUE(ShowsPresses(seed, {.showKey = true}, shown));
    }
    // Clicks draw what the stream says.
    QTest::mouseClick(View()->Widget(), Qt::LeftButton);
    // The click adds one random-shape press to the replay.
    shown += '\0';
    EXPECT_TRUE(ShowsPresses(seed, {.showKey = true}, shown));
}

// Positions in logical pixels; a stretch is a tenth of the 480-pixel side in device pixels.
TEST_F(Options, MouseMovesDrawOncePerStretchAtAnySpeed)
{
    ASSERT_TRUE(Start({"--draw-on-move"}));
    QWidget* view = View()->Widget();
    EXPECT_TRUE(view->hasMouseTracking());
    // A stretch of 48 device pixels in logical units: 48 at ratio 1, 24 at ratio 2.
    const double ratio = view->devicePixelRatioF();
    const double stretch = 48.0 / ratio;
    const struct {
        const char* name;
        int steps;
        double stepLength;
    } cases[] = {
        {"slow: 1 px at a time", 200, 1.0},
        {"fast: whole stretches at once", 3, stretch},
        {"one long jump", 1, 3.5 * stretch},
        {"diagonal", 40, 5.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int32_t before = g_seed;
        QPointF at(20, 20);
        Move(view, at);  // where the travel starts
        const bool diagonal = std::string(c.name) == "diagonal";
        for (int i = 0; i < c.steps; ++i) {
            at += diagonal ? QPointF(c.stepLength * 0.6, c.stepLength * 0.8) : QPointF(c.stepLength, 0);
            Move(view, at);
        }
        // The expected count is the distance in device pixels divided by 48, rounded down; the
        // small addition keeps an exact product such as 3.0 from flooring to 2 after rounding
        // error.
        const int shapes = static_cast<int>(std::floor(c.steps * c.stepLength * ratio / 48.0 + 1e-9));
        // Only the seed is compared: each shape advances it by a known amount, so equal seeds mean
        // the expected number of shapes was drawn.
        EXPECT_EQ(g_seed, SeedAfterPresses(before, shapes, Client(), Screen())) << shapes << " shapes";
        // The Leave event is sent so each case begins its travel afresh at (20, 20), not from
        // where the last case ended.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(view, &leave);
    }
}

TEST_F(Options, MovesOverTheMenuBarOrWithTheOptionOffDrawNothing)
{
    ASSERT_TRUE(Start());
    QWidget* view = View()->Widget();
    // With the option off the view does not track the mouse, and even moves sent to it directly
    // draw nothing.
    EXPECT_FALSE(view->hasMouseTracking());
    const std::int32_t before = g_seed;
    for (int x = 0; x < 400; x += 10) Move(view, QPointF(x, 30));
    EXPECT_EQ(g_seed, before) << "option off";

    Command(ID_OPTIONS_DRAW_ON_MOVE);
    QMenuBar* menuBar = Frame()->MenuBar();
    // Moves over the menu bar go to the menu bar widget, not to the view.
    for (int x = 0; x < 400; x += 10) Move(menuBar, QPointF(x, 5));
    // A drag that leaves the view upwards still reports to it, above its top edge.
    for (int x = 0; x < 400; x += 10) Move(view, QPointF(x, -5));
    EXPECT_EQ(g_seed, before) << "over the menu bar";
    // Back inside the view, a 390-pixel move is far more than one stretch, so the seed must
    // advance.
    Move(view, QPointF(10, 30));
    Move(view, QPointF(400, 30));
    EXPECT_NE(g_seed, before) << "over the view again";
}

TEST_F(Options, TheChildLockKeepsTheOptionsItStartedWithAndSaysWhichAreOn)
{
    ASSERT_TRUE(Start({"--show-key", "--draw-on-move", "--silent", "--clear-every", "12"}));
    Command(ID_FILE_CHILD_LOCK);
    CChildLock* lock = app->ChildLock();
    ASSERT_NE(lock, nullptr);
    // The note lists the options in menu order and puts the sounds-off sentence last.
    const QString note = StartScreenText(lock->Facts());
    EXPECT_TRUE(note.endsWith("Options on: Show the Key Pressed, Draw When the Mouse Moves, Clear the Screen Every "
                              "12 Shapes. Sounds are off."))
        << note.toStdString();
    // The menu bar is hidden while the lock is on.
    EXPECT_FALSE(Frame()->MenuBar()->isVisible());

    CLockWindow* window = lock->PrimaryWindow();
    QWidget* widget = window->Widget();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));
    // The test waits for the lock window's first wipe to light blue, so the press below lands on a
    // wiped surface.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->Surface()->Image().pixel(0, 0) == kLightBlue; }));
    EXPECT_EQ(window->GetPlayOptions(), app->Options());
    EXPECT_TRUE(widget->hasMouseTracking());

    const std::int32_t before = g_seed;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_K, Qt::NoModifier, "k");
    QApplication::sendEvent(widget, &press);
    const QScreen* screen = window->Screen();
    // The stretch is a tenth of the screen's shorter side in device pixels, turned back into
    // logical pixels; on a 640 by 480 screen at ratio 1 it is 48.
    const QSize screenPixels = screen->size() * screen->devicePixelRatio();
    const double stretch = std::min(screenPixels.width(), screenPixels.height()) / 10.0 / screen->devicePixelRatio();
    Move(widget, QPointF(10, 10));
    // A move of exactly two stretches should draw two random shapes after the K.
    Move(widget, QPointF(10 + 2 * stretch, 10));
    const RECT client = window->GetClientRect();
    CReferenceEngine reference(QSize(client.right, client.bottom), screenPixels);
    // The reference takes the running options, so with show-key on its first press draws the K.
    reference.SetPlayOptions(app->Options());
    SeedRandom(before);
    reference.ReactToPress('k');
    reference.ReactToPress(0);
    reference.ReactToPress(0);
    EXPECT_TRUE(window->Surface()->Image() == reference.m_surface.Image()) << "the K, then two shapes of travel";
}

// At bedtime the lock's windows are night blue and draw dimmed as the view
// does; the start notice keeps its own light plate, so it reads as well there.
TEST_F(Options, AtBedtimeTheLockIsNightBlueAndItsNoticeStaysReadable)
{
    ASSERT_TRUE(Start({"--bedtime"}));
    Command(ID_FILE_CHILD_LOCK);
    CChildLock* lock = app->ChildLock();
    ASSERT_NE(lock, nullptr);
    const QString note = StartScreenText(lock->Facts());
    EXPECT_TRUE(note.endsWith("Options on: Bedtime.")) << note.toStdString();
    CLockWindow* window = lock->PrimaryWindow();
    QWidget* widget = window->Widget();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));
    const COLORREF night = RGB(16, 24, 64);
    // The lock's surface is compared with the night colour as a pixel value, where the day test
    // used the light-blue constant.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Surface()->Image().pixel(0, 0) == PixelFromColour(night); }));

    const std::int32_t before = g_seed;
    for (int i = 0; i < 6; ++i) QTest::keyClick(widget, Qt::Key_Space);
    const QScreen* screen = window->Screen();
    const RECT client = window->GetClientRect();
    CReferenceEngine reference(QSize(client.right, client.bottom), screen->size() * screen->devicePixelRatio());
    // The reference surface is filled night blue first, to match the window's start; its bedtime
    // option makes its shapes dim in the same way.
    reference.m_surface.Image().fill(PixelFromColour(night));
    reference.SetPlayOptions(app->Options());
    SeedRandom(before);
    for (int i = 0; i < 6; ++i) reference.ReactToPress(' ');
    EXPECT_TRUE(window->Surface()->Image() == reference.m_surface.Image());

    // The last visible overlay with text is taken as the start notice.
    const OverlayText* notice = nullptr;
    for (const OverlayText* mark : widget->findChildren<OverlayText*>())
        if (mark->isVisible() && !mark->Text().isEmpty()) notice = mark;
    ASSERT_NE(notice, nullptr);
    QCoreApplication::processEvents();
    const QImage shown = widget->grab().toImage();
    const QRect plate = notice->geometry();
    const QRgb edge = shown.pixel(plate.left() + 3, plate.center().y());  // inside the plate, left of the text
    // A gray level above 150 out of 255 means the plate is light, even on the night-blue window.
    EXPECT_GT(qGray(edge), 150) << "a light plate under the dark text";
}

// One count for the whole program: the lock's window ends play by its timer,
// without a press, and the play view behind it is over too; the tone plays once.
TEST_F(Options, PlayTimeEndsInTheLockByItsTimerAndForTheWholeProgram)
{
    std::vector<std::string> played;
    // The sink records each sound played, by clip name, or by path when there is no clip, or as an
    // empty string when both are null.
    SetSoundSink([&](const char* path, const std::shared_ptr<const SoundClip>& clip) {
        played.push_back(clip ? clip->name : std::string(path ? path : ""));
    });
    ASSERT_TRUE(Start({"--play-time", "10", "--speak"}));
    EXPECT_EQ(app->Options().playTime, kPlayTime10);
    Command(ID_FILE_CHILD_LOCK);
    CChildLock* lock = app->ChildLock();
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(StartScreenText(lock->Facts()).endsWith("Options on: Speak Letters and Digits, Play Time of 10 Minutes."))
        << StartScreenText(lock->Facts()).toStdString();
    CLockWindow* window = lock->PrimaryWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->Widget()));
    // The lock window uses the very same speech object as the play view, not a copy.
    EXPECT_NE(window->GetSpeech(), nullptr) << "the lock says the names too";
    EXPECT_EQ(window->GetSpeech(), PlayView()->GetSpeech());

    // Both clocks jump ten minutes ahead; play time must end by timer alone within the five-second
    // wait, with no press needed.
    const auto later = std::chrono::steady_clock::now() + std::chrono::minutes(10);
    window->SetClock([later] { return later; });
    PlayView()->SetClock([later] { return later; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return !played.empty(); }, 5000)) << "no end without a press";
    const std::int32_t before = g_seed;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_K, Qt::NoModifier, "k");
    QApplication::sendEvent(window->Widget(), &press);
    // The wait gives any delayed drawing time to happen; an unchanged seed means the press drew
    // nothing.
    QTest::qWait(1500);
    EXPECT_EQ(g_seed, before) << "a press after the end draws nothing";
    EXPECT_TRUE(PlayView()->CheckPlayTime());
    // The tone plays once, though both the lock window and the play view saw their time run out.
    EXPECT_EQ(played, std::vector<std::string>{"end of play time"});
    // The sink is cleared because its lambda holds a reference to the local `played`, which is
    // gone after the test.
    SetSoundSink(nullptr);
}

// Over in the play view, and a parent grants more by picking a limit, even the same one.
TEST_F(Options, PickingAPlayTimeFromTheMenuCountsAfresh)
{
    ASSERT_TRUE(Start({"--play-time", "10"}));
    const auto later = std::chrono::steady_clock::now() + std::chrono::minutes(10);
    PlayView()->SetClock([later] { return later; });
    ASSERT_TRUE(PlayView()->CheckPlayTime());
    // Picking the same ten-minute limit again restarts the count, so play time is no longer over.
    Command(ID_OPTIONS_PLAY_TIME_10);
    EXPECT_FALSE(PlayView()->CheckPlayTime());
    const std::int32_t before = g_seed;
    // A direct press advances the seed, so the view draws again.
    PlayView()->ReactToPress('a');
    EXPECT_NE(g_seed, before) << "play goes on";
}

// Run with two offscreen screens (test_options_two_screens); skipped on one.
TEST_F(Options, InTheChildLockMovesDrawOnTheScreenThePointerIsOn)
{
    if (QGuiApplication::screens().size() < 2) GTEST_SKIP() << "needs two screens";
    ASSERT_TRUE(Start({"--draw-on-move"}));
    Command(ID_FILE_CHILD_LOCK);
    CChildLock* lock = app->ChildLock();
    ASSERT_NE(lock, nullptr);
    ASSERT_EQ(lock->Windows().size(), 2u);
    CLockWindow* primary = lock->PrimaryWindow();
    // Whichever of the two lock windows is not the primary is the other one.
    CLockWindow* other = lock->Windows()[0].get() == primary ? lock->Windows()[1].get() : lock->Windows()[0].get();
    for (CLockWindow* window : {primary, other}) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window->Widget()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->Surface()->Image().pixel(0, 0) == kLightBlue; }));
    }
    // A deep copy, so any later drawing on the primary window would show as a difference.
    const QImage primaryBefore = primary->Surface()->Image().copy();

    const std::int32_t before = g_seed;
    const QScreen* screen = other->Screen();
    const QSize screenPixels = screen->size() * screen->devicePixelRatio();
    const double stretch = std::min(screenPixels.width(), screenPixels.height()) / 10.0 / screen->devicePixelRatio();
    Move(other->Widget(), QPointF(5, 5));
    // A move of 2.5 stretches on the other screen draws two shapes; the half stretch left over
    // draws none.
    Move(other->Widget(), QPointF(5, 5 + 2.5 * stretch));

    const RECT client = other->GetClientRect();
    CReferenceEngine reference(QSize(client.right, client.bottom), screenPixels);
    SeedRandom(before);
    reference.ReactToPress();
    reference.ReactToPress();
    EXPECT_TRUE(other->Surface()->Image() == reference.m_surface.Image()) << "two shapes where the pointer is";
    EXPECT_TRUE(primary->Surface()->Image() == primaryBefore) << "nothing on the other screen";
}

TEST(OptionSwitches, ParseWithTheirValuesAndRefuseBadCounts)
{
    using R = CCommandLineInfo::Refusal;
    // Columns: the arguments, the clear count WithSwitches gives (0 when refused), the first bad
    // option, the kind of refusal (UnknownOption when nothing was refused), the bad value and the
    // positional file name. Counts run from 1 to 1000000; a plus sign, an exponent or an empty
    // value are refused; the first fault wins; after "--" the next argument is a file name.
    const struct {
        QStringList arguments;
        int clearEvery;
        QString badOption;
        R refusal;
        QString badValue;
        QString fileName;
    } cases[] = {
        {{"--clear-every", "30"}, 30, "", R::UnknownOption, "", ""},
        {{"--clear-every=7", "picture"}, 7, "", R::UnknownOption, "", "picture"},
        {{"--clear-every", "1000000"}, 1000000, "", R::UnknownOption, "", ""},
        {{"--clear-every", "0"}, 0, "--clear-every", R::BadValue, "0", ""},
        {{"--clear-every", "-1"}, 0, "--clear-every", R::BadValue, "-1", ""},
        {{"--clear-every", "+3"}, 0, "--clear-every", R::BadValue, "+3", ""},
        {{"--clear-every", "1000001"}, 0, "--clear-every", R::BadValue, "1000001", ""},
        {{"--clear-every", "2147483648"}, 0, "--clear-every", R::BadValue, "2147483648", ""},
        {{"--clear-every", "1e9"}, 0, "--clear-every", R::BadValue, "1e9", ""},
        {{"--clear-every", ""}, 0, "--clear-every", R::BadValue, "", ""},
        {{"--clear-every="}, 0, "--clear-every", R::BadValue, "", ""},
        {{"--clear-every=ten"}, 0, "--clear-every", R::BadValue, "ten", ""},
        {{"--clear-every"}, 0, "--clear-every", R::MissingValue, "", ""},
        {{"--bogus", "--clear-every", "0"}, 0, "--bogus", R::UnknownOption, "", ""},
        {{"--clear-every", "0", "--bogus"}, 0, "--clear-every", R::BadValue, "0", ""},
        {{"--", "--clear-every"}, 0, "", R::UnknownOption, "", "--clear-every"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        CTapstormCommandLine info;
        info.Parse(c.arguments);
        EXPECT_EQ(info.WithSwitches({}).clearEvery, c.clearEvery);
        EXPECT_EQ(info.m_badOption, c.badOption);
        EXPECT_EQ(info.m_refusal, c.refusal);
        EXPECT_EQ(info.m_badValue, c.badValue);
        EXPECT_EQ(info.m_fileName, c.fileName);
        // The shell command is BadOption exactly when an option was named as bad.
        EXPECT_EQ(info.m_shellCommand == CCommandLineInfo::BadOption, !c.badOption.isEmpty());
    }
    const struct {
        QStringList arguments;
        PlayOptions options;
        QString badOption;
        R refusal;
        QString badValue;
    } choices[] = {
        {{"--volume", "quiet"}, {.volume = kVolumeQuiet}, "", R::UnknownOption, ""},
        {{"--volume=loud"}, {.volume = kVolumeLoud}, "", R::UnknownOption, ""},
        {{"--volume", "loud", "--volume", "normal"}, {}, "", R::UnknownOption, ""},
        {{"--volume", "Loud"}, {}, "--volume", R::BadValue, "Loud"},
        {{"--volume", "2"}, {}, "--volume", R::BadValue, "2"},
        {{"--volume="}, {}, "--volume", R::BadValue, ""},
        {{"--volume"}, {}, "--volume", R::MissingValue, ""},
        {{"--play-time", "20"}, {.playTime = kPlayTime20}, "", R::UnknownOption, ""},
        {{"--play-time=30", "--volume", "quiet"}, {.volume = kVolumeQuiet, .playTime = kPlayTime30}, "",
         R::UnknownOption, ""},
        {{"--play-time", "10", "--play-time", "none"}, {}, "", R::UnknownOption, ""},
        {{"--play-time", "15"}, {}, "--play-time", R::BadValue, "15"},
        {{"--play-time", "20min"}, {}, "--play-time", R::BadValue, "20min"},
    };
    for (const auto& c : choices) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        CTapstormCommandLine info;
        info.Parse(c.arguments);
        EXPECT_EQ(info.WithSwitches({}), c.options);
        EXPECT_EQ(info.m_badOption, c.badOption);
        EXPECT_EQ(info.m_refusal, c.refusal);
        EXPECT_EQ(info.m_badValue, c.badValue);
    }
    CTapstormCommandLine all;
    all.Parse({"--show-key", "--speak", "--silent", "--draw-on-move"});
    EXPECT_EQ(all.WithSwitches({}), (PlayOptions{.showKey = true, .speak = true, .sound = false, .drawOnMove = true}));
    // With only good switches, the shell command is FileNew.
    EXPECT_EQ(all.m_shellCommand, CCommandLineInfo::FileNew);
    EXPECT_TRUE(all.UsageText("tapstorm").contains("--clear-every N"));
    EXPECT_TRUE(all.UsageText("tapstorm").contains("--volume quiet|normal|loud"));
    EXPECT_TRUE(all.UsageText("tapstorm").contains("--play-time none|10|20|30"));
}

// Each option's row alone gives it a switch that parses, sets that option and
// no other, and has its line in --help.
TEST(OptionSwitches, EveryRowsSwitchSetsItsOptionAloneAndIsInTheHelp)
{
    const QString help = CTapstormCommandLine().UsageText("tapstorm");
    for (const OptionRow& row : OptionRows()) {
        SCOPED_TRACE(row.switchName);
        QStringList arguments{QString::fromLatin1(row.switchName)};
        // A count row gets the value 7, and its help line shows N in its place, as in
        // "--clear-every N".
        if (row.count) arguments << "7";
        QString helpLine = arguments.join(' ').replace("7", "N");
        // A choice row takes the value whose command is the row's own, so the parsed options turn
        // the row on; the help line lists every value, as in "quiet|normal|loud".
        if (row.choice) {
            // The value the row's own menu item picks; the help names them all.
            QStringList names;
            for (const OptionChoice& choice : row.choices) {
                names << choice.value;
                if (choice.command == row.command) arguments << choice.value;
            }
            helpLine += ' ' + names.join('|');
        }
        CTapstormCommandLine info;
        info.Parse(arguments);
        ASSERT_EQ(info.m_shellCommand, CCommandLineInfo::FileNew);
        PlayOptions switched = info.WithSwitches({});
        // The switch alone moves the row away from its default state.
        EXPECT_NE(row.IsOn(switched), row.IsOn(PlayOptions{}));
        if (row.count) {
            // For a count row, the member pointer reads the parsed count, which must be 7.
            EXPECT_EQ(switched.*row.count, 7);
        }
        // Turning the row back to its default state must leave the default options, so the switch
        // set nothing else.
        row.Turn(switched, row.IsOn(PlayOptions{}));
        EXPECT_EQ(switched, PlayOptions{}) << "no other option moved";
        // Each help line is indented by six spaces and followed by a space, for example "
        // --clear-every N ".
        EXPECT_TRUE(help.contains(QStringLiteral("      ") + helpLine + ' '));
    }
}

// A known option with a wrong value is not an unknown option: the answer names
// the value and the range the option takes.
TEST(OptionSwitches, AWrongCountSaysWhatIsWrongAndTheRange)
{
    const struct {
        QStringList arguments;
        const char* text;
    } cases[] = {
        {{"--clear-every", "0"},
         "tapstorm: invalid value '0' for option '--clear-every': give a whole number from 1 to 1000000\n"},
        {{"--clear-every=-1"},
         "tapstorm: invalid value '-1' for option '--clear-every': give a whole number from 1 to 1000000\n"},
        {{"--clear-every", "2147483648"},
         "tapstorm: invalid value '2147483648' for option '--clear-every': give a whole number from 1 to 1000000\n"},
        {{"--clear-every=1e9"},
         "tapstorm: invalid value '1e9' for option '--clear-every': give a whole number from 1 to 1000000\n"},
        {{"--clear-every", ""},
         "tapstorm: invalid value '' for option '--clear-every': give a whole number from 1 to 1000000\n"},
        {{"--clear-every"}, "tapstorm: option '--clear-every' needs a value: a whole number from 1 to 1000000\n"},
        {{"--volume", "max"}, "tapstorm: invalid value 'max' for option '--volume': give one of quiet, normal, loud\n"},
        {{"--volume"}, "tapstorm: option '--volume' needs a value: one of quiet, normal, loud\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        CTapstormCommandLine info;
        info.Parse(c.arguments);
        // A wrong or missing value gives BadOption; its message names the option and the accepted
        // range, followed by the try-help line, and never the unrecognized-option wording.
        ASSERT_EQ(info.m_shellCommand, CCommandLineInfo::BadOption);
        const QString text = info.BadValueText("tapstorm");
        EXPECT_EQ(text, QString::fromLatin1(c.text) + "Try 'tapstorm --help' for more information.\n");
        EXPECT_FALSE(text.contains("unrecognized"));
    }
}

TEST(OptionsNote, NamesOnlyWhatDiffersFromTheDefaults)
{
    // Default options give no note at all.
    EXPECT_EQ(OptionsNote({}), "");
    // Options appear in menu order, and a clear count is named whenever clearing is on.
    EXPECT_EQ(OptionsNote({.speak = true, .clearEvery = 30}),
              "Options on: Speak Letters and Digits, Clear the Screen Every 30 Shapes.");
    EXPECT_EQ(OptionsNote({.sound = false}), "Sounds are off.");
    EXPECT_EQ(OptionsNote({.bold = true}), "Options on: Bold Colours and Shapes.");
    EXPECT_EQ(OptionsNote({.fade = true}), "Options on: Fade Old Shapes.");
    EXPECT_EQ(OptionsNote({.speak = true, .bedtime = true}), "Options on: Speak Letters and Digits, Bedtime.");
    // A loud volume is listed as Loud Sounds, after the other options.
    EXPECT_EQ(OptionsNote({.showKey = true, .volume = kVolumeLoud}), "Options on: Show the Key Pressed, Loud Sounds.");
    EXPECT_EQ(OptionsNote({.volume = kVolumeQuiet}), "Options on: Quiet Sounds.");
    EXPECT_EQ(OptionsNote({.playTime = kPlayTime30}), "Options on: Play Time of 30 Minutes.");
    // Started again without sounds after the toy kept stopping: the note says why.
    EXPECT_EQ(OptionsNote({.showKey = true, .sound = false}, true),
              "Options on: Show the Key Pressed. Sounds are off: the toy stopped unexpectedly.");
}

}  // namespace
