// SPDX-License-Identifier: GPL-3.0-or-later
// The play options as the engine carries them out: what Show the Key draws,
// what reaches the audio output with speech and with sound off, the clearing
// count, bold colours and shapes, bedtime's night blue and dimmed colours,
// and that none of them moves the random stream off its course.

#include "audiooutput.h"
#include "fivesounds.h"
#include "playengine.h"
#include "random.h"
#include "soundcatalogue.h"
#include "speech.h"
#include "windowsurface.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

// The spoken names every view of this suite plays, made once for the suite.
std::optional<Speech>& SuiteSpeech()
{
    static std::optional<Speech> speech;
    return speech;
}

class CTestPlayView : public CPlayEngine {
public:
    CWindowSurface window;

    CTestPlayView(int width, int height)
    {
        window.Resize(width, height);
        SetUp();
        if (SuiteSpeech()) SetSpeech(&*SuiteSpeech());
    }
    ~CTestPlayView() override { ReleaseCanvas(); }

    // A set-up as the play view does it: a fresh canvas, and the window wiped.
    void SetUp()
    {
        CClientDC dc(&window);
        MakeCanvas(dc, window.ClientRect().right, window.ClientRect().bottom);
        Repaint();
    }
    // The window wiped to the background of its options, as a repaint does.
    void Repaint() { window.Image().fill(PixelFromColour(PlayBackground(GetPlayOptions()))); }
    QImage& Image() { return window.Image(); }
    CFont& GlyphFont() { return m_glyphFont; }
    CDC& Canvas() { return m_canvasDC; }

protected:
    CWindowSurface* ReactionWindow() override { return &window; }
};

// What the audio output was handed: a file path, or "speech:<character>".
class RecordingSink {
public:
    RecordingSink()
    {
        SetSoundSink([this](const char* path, const std::shared_ptr<const SoundClip>& clip) {
            requests.push_back(clip ? clip->name : std::string(path ? path : "<stop>"));
        });
    }
    ~RecordingSink() { SetSoundSink(nullptr); }
    std::vector<std::string> requests;
};

// A press's draws, read ahead from a seed without touching the stream.
struct PressDraws {
    int kind;
    bool canvas;
    int x, y;
    COLORREF colour;
    int glyphIndex;  // glyph presses only
};

PressDraws Predict(std::int32_t seed, int width, int height)
{
    const std::int32_t saved = g_seed;
    SeedRandom(seed);
    PressDraws draws{};
    draws.kind = RandomBelow(3);
    draws.canvas = RandomBelow(3) == 0;
    if (draws.kind == 0) {
        draws.x = RandomBelow(static_cast<std::int16_t>(2 * width / 3));
        draws.y = RandomBelow(static_cast<std::int16_t>(height / 6));
        const int red = RandomBelow(256), green = RandomBelow(256), blue = RandomBelow(256);
        draws.colour = RGB(red, green, blue);
        draws.glyphIndex = RandomBelow(36);
    }
    g_seed = saved;
    return draws;
}

std::int32_t SeedWhere(int width, int height, const std::function<bool(const PressDraws&)>& wanted)
{
    for (std::int32_t seed = 1;; ++seed)
        if (wanted(Predict(seed, width, height))) return seed;
}

std::int32_t StateAfter(std::int32_t seed, int draws)
{
    const std::int32_t saved = g_seed;
    SeedRandom(seed);
    for (int i = 0; i < draws; ++i) NextRandom();
    const std::int32_t after = g_seed;
    g_seed = saved;
    return after;
}

class PlayOptionsTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Speech& speech = SuiteSpeech().emplace();
        speech.SetHelper(TAPSTORM_SPEECH_HELPER);
        speech.Start({QStringLiteral("en-US")});
        ASSERT_TRUE(speech.Wait());
        ASSERT_NE(speech.SpokenName('A'), nullptr) << "espeak-ng made no clips";
    }
    static void TearDownTestSuite() { SuiteSpeech().reset(); }

    // `presses` presses from `seed`, keys typed from `typed` in turn.
    static QImage Play(CTestPlayView& view, const PlayOptions& options, std::int32_t seed, int presses,
                       const std::string& typed = "")
    {
        view.SetPlayOptions(options);
        SeedRandom(seed);
        for (int i = 0; i < presses; ++i) view.ReactToPress(typed.empty() ? 0 : typed[i % typed.size()]);
        return view.Image().copy();
    }

    FiveSounds sounds;
};

TEST_F(PlayOptionsTest, SpeechSilenceAndClearingTakeTheSameDrawsAndSpeechAndSilenceTheSamePicture)
{
    const struct {
        const char* name;
        PlayOptions options;
        bool samePicture;
    } cases[] = {
        {"speech", {.speak = true}, true},
        {"sound off", {.sound = false}, true},
        {"speech with sound off", {.speak = true, .sound = false}, true},
        {"clearing every 7", {.clearEvery = 7}, false},
        {"clearing every 30", {.clearEvery = kMenuClearEvery}, true},  // 25 presses never reach it
    };
    constexpr std::int32_t kSeed = 4242;
    constexpr int kPresses = 25;
    RecordingSink sink;
    CTestPlayView reference(320, 240);
    const QImage expected = Play(reference, {}, kSeed, kPresses);
    const std::int32_t expectedState = g_seed;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTestPlayView view(320, 240);
        const QImage image = Play(view, c.options, kSeed, kPresses);
        EXPECT_EQ(g_seed, expectedState);
        EXPECT_EQ(image == expected, c.samePicture);
    }
}

TEST_F(PlayOptionsTest, ShowTheKeyDrawsTheKeysCharacterWithTheGlyphPressesDraws)
{
    constexpr int kWidth = 320, kHeight = 240;
    const std::int32_t boxSeed = SeedWhere(kWidth, kHeight, [](const PressDraws& d) { return d.kind == 1 && !d.canvas; });
    const std::int32_t glyphSeed = SeedWhere(kWidth, kHeight, [](const PressDraws& d) {
        return d.kind == 0 && !d.canvas && d.glyphIndex != 16;  // anything but the 'Q' typed
    });
    const struct {
        const char* name;
        std::int32_t seed;
        char typed;
        char shown;
    } cases[] = {
        {"a drawn box becomes the key's letter", boxSeed, 'q', 'Q'},
        {"a drawn glyph becomes the key's letter", glyphSeed, 'q', 'Q'},
        {"digits too", boxSeed, '7', '7'},
    };
    RecordingSink sink;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTestPlayView view(kWidth, kHeight);
        view.SetPlayOptions({.showKey = true});
        SeedRandom(c.seed);
        view.ReactToPress(c.typed);
        // Kind (set aside), route, x, y, red, green, blue, index (set aside), sound.
        EXPECT_EQ(g_seed, StateAfter(c.seed, 9));

        // The draws of a glyph press, whatever kind was drawn.
        SeedRandom(c.seed);
        RandomBelow(3);
        RandomBelow(3);
        const int x = RandomBelow(2 * kWidth / 3), y = RandomBelow(kHeight / 6);
        const int red = RandomBelow(256), green = RandomBelow(256), blue = RandomBelow(256);
        CTestPlayView expected(kWidth, kHeight);
        {
            CClientDC dc(&expected.window);
            dc.SelectObject(&expected.GlyphFont());
            dc.SetBkMode(TRANSPARENT);
            dc.SetTextColor(RGB(red, green, blue));
            dc.TextOut(x, y, &c.shown, 1);
            dc.SelectObject(static_cast<CFont*>(nullptr));
        }
        EXPECT_TRUE(view.Image() == expected.Image());
    }
}

TEST_F(PlayOptionsTest, ShowTheKeyLeavesOtherKeysAndClicksToTheStream)
{
    RecordingSink sink;
    CTestPlayView plain(320, 240);
    const QImage expected = Play(plain, {}, 99, 12);
    CTestPlayView view(320, 240);
    // Nothing here is a letter or digit: controls, punctuation, clicks.
    EXPECT_TRUE(Play(view, {.showKey = true}, 99, 12, std::string("\0!\x1b ,\t", 6)) == expected);
    // And with the option off, a letter key is an ordinary press.
    CTestPlayView off(320, 240);
    EXPECT_TRUE(Play(off, {}, 99, 12, "abc") == expected);
}

TEST_F(PlayOptionsTest, SpeechHandsTheMixerTheDrawnGlyphsNameAndBoxesAFile)
{
    RecordingSink sink;
    CTestPlayView view(320, 240);
    view.SetPlayOptions({.speak = true});
    for (std::int32_t seed = 1; seed <= 30; ++seed) {
        const PressDraws draws = Predict(seed, 320, 240);
        SeedRandom(seed);
        sink.requests.clear();
        view.ReactToPress();
        ASSERT_EQ(sink.requests.size(), 1u) << "seed " << seed;
        if (draws.kind == 0)
            EXPECT_EQ(sink.requests[0], std::string("speech:") + g_glyphs[draws.glyphIndex]) << "seed " << seed;
        else
            EXPECT_TRUE(sounds.IsEntry(sink.requests[0])) << sink.requests[0];
    }
    // Show the Key speaks the key's character.
    view.SetPlayOptions({.showKey = true, .speak = true});
    sink.requests.clear();
    view.ReactToPress('k');
    EXPECT_EQ(sink.requests, std::vector<std::string>{"speech:K"});
}

TEST_F(PlayOptionsTest, AHeldKeyLetsItsNameFinishWhileAnyOtherKeySpeaksAtOnce)
{
    using namespace std::chrono_literals;
    const auto lengthA = SuiteSpeech()->SpokenName('A')->length;
    const auto lengthB = SuiteSpeech()->SpokenName('B')->length;
    ASSERT_GT(lengthA, 100ms);
    ASSERT_GT(lengthB, 100ms);
    const struct {
        char key;
        std::chrono::microseconds after;  // since the press before
        const char* heard;                // "" for nothing
    } steps[] = {
        {'a', 0us, "speech:A"},
        {'a', 40ms, ""},  // the held key's repeats while A is said
        {'a', 40ms, ""},
        {'A', 0us, "speech:A"},  // another key, though the same name
        {'b', 0us, "speech:B"},  // another key cuts A at once
        {'b', lengthB - 1us, ""},
        {'b', 1us, "speech:B"},  // B has just ended
        {'a', lengthA * 2, "speech:A"},
        {'a', lengthA, "speech:A"},
    };
    RecordingSink sink;
    NameBeingSaid::Clock::time_point now{};
    CTestPlayView view(320, 240);
    view.SetClock([&now] { return now; });
    view.SetPlayOptions({.showKey = true, .speak = true});
    CTestPlayView silent(320, 240);
    silent.SetPlayOptions({.showKey = true, .sound = false});
    constexpr std::int32_t kSeed = 77;
    SeedRandom(kSeed);
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(1, step.key) + " then " + std::to_string(step.after.count()) + " us");
        now += step.after;
        sink.requests.clear();
        view.ReactToPress(step.key);
        EXPECT_EQ(sink.requests, *step.heard ? std::vector<std::string>{step.heard} : std::vector<std::string>{});
    }
    const std::int32_t after = g_seed;
    SeedRandom(kSeed);
    for (const auto& step : steps) silent.ReactToPress(step.key);
    EXPECT_EQ(g_seed, after);
    EXPECT_TRUE(view.Image() == silent.Image());
}

TEST_F(PlayOptionsTest, BeforeTheClipsAreReadyAGlyphPressPlaysARandomSound)
{
    const Speech notStarted;  // no clip exists until speech is started
    RecordingSink sink;
    CTestPlayView view(320, 240);
    view.SetSpeech(&notStarted);
    view.SetPlayOptions({.showKey = true, .speak = true});
    view.ReactToPress('a');
    ASSERT_EQ(sink.requests.size(), 1u);
    EXPECT_TRUE(sounds.IsEntry(sink.requests[0])) << sink.requests[0];
}

TEST_F(PlayOptionsTest, SoundOffHandsTheOutputNothing)
{
    RecordingSink sink;
    CTestPlayView view(320, 240);
    Play(view, {.showKey = true, .speak = true, .sound = false}, 7, 40, "a1,");
    EXPECT_TRUE(sink.requests.empty());
}

TEST_F(PlayOptionsTest, TheShapeAfterEveryThirtiethLandsOnACleanView)
{
    RecordingSink sink;
    CTestPlayView view(320, 240);
    Play(view, {.clearEvery = kMenuClearEvery}, 555, 30);
    const std::int32_t after30 = g_seed;
    view.ReactToPress();

    CTestPlayView clean(320, 240);
    Play(clean, {}, after30, 1);
    EXPECT_TRUE(view.Image() == clean.Image()) << "the 31st shape is alone on light blue";

    // A set-up starts the count again: 20 before it do not count towards the next clearing.
    CTestPlayView again(320, 240);
    Play(again, {.clearEvery = kMenuClearEvery}, 555, 20);
    const std::int32_t after20 = g_seed;
    again.SetUp();
    Play(again, {.clearEvery = kMenuClearEvery}, after20, 30);
    CTestPlayView thirty(320, 240);
    Play(thirty, {}, after20, 30);
    EXPECT_TRUE(again.Image() == thirty.Image()) << "no clearing within 30 shapes of a set-up";
}

// A fresh view's picture after one shape drawn by hand: straight onto the
// window or, through the canvas, ORed onto it. A glyph sits at the box's top left.
QImage HandDrawn(int width, int height, ShapeKind kind, bool canvas, const RECT& box, COLORREF colour, char glyph,
                 COLORREF background = kBackgroundColour)
{
    CTestPlayView picture(width, height);
    picture.Image().fill(PixelFromColour(background));
    CClientDC window(&picture.window);
    CDC& target = canvas ? picture.Canvas() : window;
    CPen pen(PS_SOLID, 1, colour);
    CBrush brush(colour);
    switch (kind) {
    case ShapeKind::Glyph:
        target.SelectObject(&picture.GlyphFont());
        target.SetBkMode(TRANSPARENT);
        target.SetTextColor(colour);
        target.TextOut(box.left, box.top, &glyph, 1);
        target.SelectObject(static_cast<CFont*>(nullptr));
        break;
    case ShapeKind::Box:
        target.FillSolidRect(box, colour);
        break;
    case ShapeKind::Ellipse:
        target.SelectObject(&pen);
        target.SelectObject(&brush);
        target.Ellipse(box.left, box.top, box.right, box.bottom);
        target.SelectObject(static_cast<CPen*>(nullptr));
        target.SelectObject(static_cast<CBrush*>(nullptr));
        break;
    }
    if (canvas) window.BitBlt(0, 0, width, height, &picture.Canvas(), 0, 0, SRCPAINT);
    return picture.Image().copy();
}

// One press from each seed with Bold off (exactly the drawn values) and on. At
// 640 x 480 no box or ellipse is thinner than 24 pixels with Bold on.
TEST_F(PlayOptionsTest, BoldPushesNearColoursAndThickensThinShapesOnly)
{
    constexpr int kWidth = 640, kHeight = 480;
    const struct {
        const char* name;
        std::int32_t seed;
        ShapeKind kind;
        bool canvas;
        RECT drawnBox, boldBox;  // a glyph's place in left and top
        COLORREF drawnColour, boldColour;
        char glyph;
    } cases[] = {
        {"a box near light blue: its colour pushed", 42594, ShapeKind::Box, false, {157, 345, 494, 402},
         {157, 345, 494, 402}, RGB(209, 144, 243), RGB(222, 147, 241), 0},
        {"a 17-pixel box at the right edge: 24 wide, slid left", 42816, ShapeKind::Box, false, {622, 261, 639, 471},
         {615, 261, 639, 471}, RGB(67, 69, 193), RGB(67, 69, 193), 0},
        {"a 19-pixel ellipse: 24 tall about its middle", 85213, ShapeKind::Ellipse, false, {247, 442, 524, 461},
         {247, 440, 524, 464}, RGB(208, 25, 226), RGB(208, 25, 226), 0},
        {"a thin box through the canvas, showing pale: both", 42636, ShapeKind::Box, true, {616, 3, 632, 269},
         {612, 3, 636, 269}, RGB(203, 19, 123), RGB(222, 152, 255), 0},
        {"a glyph through the canvas, showing pale: only its colour", 1, ShapeKind::Glyph, true, {321, 36, 321, 36},
         {321, 36, 321, 36}, RGB(136, 56, 12), RGB(142, 224, 255), 'Y'},
        {"a glyph far from light blue: as drawn", 3, ShapeKind::Glyph, false, {113, 30, 113, 30}, {113, 30, 113, 30},
         RGB(153, 168, 36), RGB(153, 168, 36), 'B'},
    };
    RecordingSink sink;
    for (const auto& c : cases) {
        for (const bool bold : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (bold ? ", on" : ", off"));
            CTestPlayView view(kWidth, kHeight);
            view.SetPlayOptions({.bold = bold});
            SeedRandom(c.seed);
            view.ReactToPress();
            // Kind, route, four for the box or x, y, three for the colour, the glyph's index, the sound.
            EXPECT_EQ(g_seed, StateAfter(c.seed, c.kind == ShapeKind::Glyph ? 9 : 10));
            const RECT box = bold ? c.boldBox : c.drawnBox;
            const COLORREF colour = bold ? c.boldColour : c.drawnColour;
            EXPECT_TRUE(view.Image() == HandDrawn(kWidth, kHeight, c.kind, c.canvas, box, colour, c.glyph));
            if (c.kind != ShapeKind::Glyph && bold) {
                const int x = (box.left + box.right) / 2, y = (box.top + box.bottom) / 2;
                EXPECT_EQ(ColourFromPixel(view.Image().pixel(x, y)), c.boldColour);
            }
        }
    }
}

TEST_F(PlayOptionsTest, BoldTakesTheSameDrawsPressByPress)
{
    RecordingSink sink;
    std::array<std::vector<std::int32_t>, 2> states;
    std::array<QImage, 2> images;
    for (const bool bold : {false, true}) {
        CTestPlayView view(1920, 1080);
        view.SetPlayOptions({.showKey = true, .bold = bold});
        SeedRandom(2024);
        for (int i = 0; i < 60; ++i) {
            view.ReactToPress(i % 5 == 0 ? 'k' : 0);
            states[bold].push_back(g_seed);
        }
        images[bold] = view.Image().copy();
    }
    EXPECT_EQ(states[true], states[false]);
    EXPECT_FALSE(images[true] == images[false]) << "and yet the shapes differ";
}

TEST_F(PlayOptionsTest, AtBedtimeTheClearingWipesToTheNightBlue)
{
    const PlayOptions bedtime{.clearEvery = kMenuClearEvery, .bedtime = true};
    RecordingSink sink;
    CTestPlayView view(320, 240);
    view.SetPlayOptions(bedtime);
    view.Repaint();
    Play(view, bedtime, 555, 30);
    const std::int32_t after30 = g_seed;
    view.ReactToPress();

    CTestPlayView clean(320, 240);
    clean.SetPlayOptions({.bedtime = true});
    clean.Repaint();
    EXPECT_EQ(clean.Image().pixel(0, 0), PixelFromColour(RGB(16, 24, 64)));
    Play(clean, {.bedtime = true}, after30, 1);
    EXPECT_TRUE(view.Image() == clean.Image()) << "the 31st shape is alone on night blue";
}

// Bedtime halves each channel of the drawn colour; ORed through the canvas onto
// the night blue, whose channels all lie below 128, no channel shows above 127
// either. With Bold too, the dimmed colour is what Bold pushes away from the
// night blue, so its shapes still stand out. Same draws as without.
TEST_F(PlayOptionsTest, BedtimeDimsTheDrawnColourOnBothRoutesAndBoldPushesItFromTheNightBlue)
{
    constexpr int kWidth = 640, kHeight = 480;
    constexpr COLORREF kNight = RGB(16, 24, 64);
    const struct {
        const char* name;
        std::int32_t seed;
        bool bold;
        ShapeKind kind;
        bool canvas;
        RECT box;  // a glyph's place in left and top
        COLORREF drawn, painted, shown;  // as drawn, as painted, and as a box shows in its middle
        char glyph;
    } cases[] = {
        {"a box straight on the window", 42594, false, ShapeKind::Box, false, {157, 345, 494, 402},
         RGB(209, 144, 243), RGB(104, 72, 121), RGB(104, 72, 121), 0},
        {"a box ORed through the canvas", 42636, false, ShapeKind::Box, true, {616, 3, 632, 269},
         RGB(203, 19, 123), RGB(101, 9, 61), RGB(117, 25, 125), 0},
        {"a glyph ORed through the canvas", 1, false, ShapeKind::Glyph, true, {321, 36, 321, 36},
         RGB(136, 56, 12), RGB(68, 28, 6), 0, 'Y'},
        {"bold: a dimmed colour far from the night blue stays", 42594, true, ShapeKind::Box, false,
         {157, 345, 494, 402}, RGB(209, 144, 243), RGB(104, 72, 121), RGB(104, 72, 121), 0},
        {"bold: a dimmed colour near the night blue pushed", 42607, true, ShapeKind::Box, false, {47, 327, 417, 369},
         RGB(110, 99, 200), RGB(80, 65, 123), RGB(80, 65, 123), 0},
        {"bold: ORed near the night blue, pushed", 42598, true, ShapeKind::Box, true, {171, 268, 557, 327},
         RGB(1, 71, 171), RGB(16, 107, 114), RGB(16, 123, 114), 0},
    };
    RecordingSink sink;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PlayOptions options{.bold = c.bold, .bedtime = true};
        CTestPlayView view(kWidth, kHeight);
        view.SetPlayOptions(options);
        view.Repaint();
        SeedRandom(c.seed);
        view.ReactToPress();
        EXPECT_EQ(g_seed, StateAfter(c.seed, c.kind == ShapeKind::Glyph ? 9 : 10));
        EXPECT_TRUE(view.Image() == HandDrawn(kWidth, kHeight, c.kind, c.canvas, c.box, c.painted, c.glyph, kNight));
        if (c.kind != ShapeKind::Glyph) {
            const int x = (c.box.left + c.box.right) / 2, y = (c.box.top + c.box.bottom) / 2;
            EXPECT_EQ(ColourFromPixel(view.Image().pixel(x, y)), c.shown);
        }
        if (c.bold) continue;
        // Without Bedtime the same press paints the colour as drawn.
        CTestPlayView awake(kWidth, kHeight);
        SeedRandom(c.seed);
        awake.ReactToPress();
        EXPECT_TRUE(awake.Image() == HandDrawn(kWidth, kHeight, c.kind, c.canvas, c.box, c.drawn, c.glyph));
    }
}

// Sixty presses of every kind and route: with Bedtime the same draws as
// without, and no channel anywhere above 127; with Bold too, the same draws.
TEST_F(PlayOptionsTest, BedtimeTakesTheSameDrawsAndNothingShowsBright)
{
    RecordingSink sink;
    std::vector<std::vector<std::int32_t>> states;
    for (const PlayOptions& options :
         {PlayOptions{}, PlayOptions{.bedtime = true}, PlayOptions{.bold = true, .bedtime = true}}) {
        CTestPlayView view(640, 480);
        view.SetPlayOptions(options);
        view.Repaint();
        SeedRandom(2024);
        states.emplace_back();
        for (int i = 0; i < 60; ++i) {
            view.ReactToPress();
            states.back().push_back(g_seed);
        }
        if (options.bedtime && !options.bold) {
            int brightest = 0;
            for (int y = 0; y < view.Image().height(); ++y)
                for (int x = 0; x < view.Image().width(); ++x) {
                    const QRgb pixel = view.Image().pixel(x, y);
                    brightest = std::max({brightest, qRed(pixel), qGreen(pixel), qBlue(pixel)});
                }
            EXPECT_LE(brightest, 127);
            EXPECT_GT(brightest, 64) << "and shapes were drawn";
        }
    }
    EXPECT_EQ(states[1], states[0]);
    EXPECT_EQ(states[2], states[0]);
}

}  // namespace
