// SPDX-License-Identifier: GPL-3.0-or-later
// Play time: the count itself, what the play windows do when it runs out, and
// the tone that marks the end, played through the real mixer.

#include "audiooutput.h"
#include "endtone.h"
#include "playengine.h"
#include "playtime.h"
#include "random.h"
#include "windowsurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = PlayTime::Clock;

// A fixed start an hour past the clock's epoch lets every test name its times as offsets, such as
// kStart + 10min for the end of a ten-minute limit.
const Clock::time_point kStart{1h};

// The limit's edge is inclusive. One millisecond short of it, EndsNow is false; at exactly the
// limit it is true. EndsNow is true only once, while IsOver stays true afterwards.
TEST(PlayTimeCount, EndsOnceAtTheLimitAndAfreshAtANewOne)
{
    PlayTime time;
    EXPECT_FALSE(time.EndsNow(kStart + 24h)) << "no limit set";
    time.SetLimit(10min, kStart);
    EXPECT_FALSE(time.EndsNow(kStart + 10min - 1ms));
    EXPECT_FALSE(time.IsOver());
    EXPECT_TRUE(time.EndsNow(kStart + 10min));
    EXPECT_TRUE(time.IsOver());
    EXPECT_FALSE(time.EndsNow(kStart + 11min)) << "the end comes once";
    EXPECT_TRUE(time.IsOver());

    // Setting the limit it already has leaves play over. A different limit restarts the count from
    // the time given, so 20min set at 12min ends at 32min, not 31.
    time.SetLimit(10min, kStart + 12min);
    EXPECT_TRUE(time.IsOver()) << "setting the same limit again keeps counting";

    time.SetLimit(20min, kStart + 12min);
    EXPECT_FALSE(time.IsOver()) << "another limit starts play again";
    EXPECT_FALSE(time.EndsNow(kStart + 31min));
    EXPECT_TRUE(time.EndsNow(kStart + 32min));

    // A zero limit means no limit: play is not over, and no later time ends it.
    time.SetLimit(0min, kStart + 40min);
    EXPECT_FALSE(time.IsOver());
    EXPECT_FALSE(time.EndsNow(kStart + 1000h));
}

// A 160 by 120 play view whose clock returns its own `now` field, so tests move time by assigning
// to it instead of waiting.
class CTimedView : public CPlayEngine {
public:
    CWindowSurface window;
    Clock::time_point now = kStart;

    CTimedView()
    {
        window.Resize(160, 120);
        CClientDC dc(&window);
        MakeCanvas(dc, 160, 120);
        // Wiped to kBackgroundColour, so the fade test can compare the window with a plain image
        // in that colour.
        window.Image().fill(PixelFromColour(kBackgroundColour));
        SetClock([this] { return now; });
    }
    ~CTimedView() override { ReleaseCanvas(); }

protected:
    CWindowSurface* ReactionWindow() override { return &window; }
};

class PlayTimeEnds : public testing::Test {
protected:
    // Each sound request is recorded as its clip's name, or else its path. Both views share one
    // PlayTime with a ten-minute limit, so an end reached through one window holds for the other.
    PlayTimeEnds()
    {
        SetSoundSink([this](const char* path, const std::shared_ptr<const SoundClip>& clip) {
            played.push_back(clip ? clip->name : std::string(path ? path : "<stop>"));
        });
        SeedRandom(7);
        playTime.SetLimit(10min, kStart);
        for (CTimedView* view : {&first, &second}) view->SetPlayTime(&playTime);
    }
    ~PlayTimeEnds() override { SetSoundSink(nullptr); }

    // Both clocks move together, so the shared PlayTime is judged at the same instant from either
    // window.
    void At(Clock::duration since)
    {
        first.now = second.now = kStart + since;
    }

    PlayTime playTime;
    CTimedView first;
    CTimedView second;
    std::vector<std::string> played;
};

TEST_F(PlayTimeEnds, PressesBeforeTheEndPlayAndAfterItDoNothingAtAll)
{
    At(9min);
    const QImage blank = first.window.Image().copy();
    first.ReactToPress('a');
    EXPECT_NE(first.window.Image(), blank) << "a press before the end draws";

    // Once the limit is reached, presses in either window draw nothing and take no draws from the
    // random stream. Exactly one end tone is recorded.
    At(10min);
    const QImage before = first.window.Image().copy();
    const std::int32_t seed = g_seed;
    first.ReactToPress('a');
    second.ReactToPress('b');
    first.ReactToPress('c');
    EXPECT_EQ(first.window.Image(), before) << "nothing is drawn";
    EXPECT_EQ(g_seed, seed) << "nothing is drawn from the random stream";
    EXPECT_EQ(played, std::vector<std::string>{"end of play time"})
        << "the end tone plays once for every window, and presses play nothing";
    EXPECT_TRUE(second.CheckPlayTime());

    // FadeTick returns true while there is more to fade. The ticks are counted until the window
    // matches a background-filled image of the same size and format.
    int ticks = 0;
    while (first.FadeTick()) ++ticks;
    QImage calm(first.window.Image().size(), first.window.Image().format());
    calm.fill(PixelFromColour(kBackgroundColour));
    EXPECT_EQ(first.window.Image(), calm) << "the window has faded away, after " << ticks << " ticks";
}

TEST_F(PlayTimeEnds, TheWindowsTimerBringsTheEndWithoutAPress)
{
    // With no press at all, CheckPlayTime reports the end in both windows, yet only one tone is
    // recorded.
    At(10min + 500ms);
    EXPECT_TRUE(second.CheckPlayTime());
    EXPECT_TRUE(first.CheckPlayTime());
    EXPECT_EQ(played, std::vector<std::string>{"end of play time"});
}

TEST_F(PlayTimeEnds, WithSoundsOffNoToneAndANewLimitPlaysAgain)
{
    PlayOptions silent;
    silent.sound = false;
    first.SetPlayOptions(silent);
    At(10min);
    EXPECT_TRUE(first.CheckPlayTime());
    EXPECT_TRUE(played.empty());

    // A new limit set at the end restarts play: the press takes draws, and fading leaves the new
    // drawing unchanged.
    playTime.SetLimit(20min, kStart + 10min);
    const std::int32_t seed = g_seed;
    EXPECT_FALSE(first.CheckPlayTime());
    first.ReactToPress();
    EXPECT_NE(g_seed, seed) << "play starts again";
    const QImage drawn = first.window.Image().copy();
    while (first.FadeTick()) {
    }
    EXPECT_EQ(first.window.Image(), drawn) << "and what is drawn now stays";
}

TEST(EndTone, IsSoftStartsAndEndsInSilenceAndTheMixerPlaysIt)
{
    const std::shared_ptr<const SoundClip> tone = EndTone();
    // 44 bytes is the canonical WAV header. What follows is read as 16-bit samples, which must
    // start and end at zero and peak between an eighth and a quarter of full scale.
    constexpr std::size_t kHeader = 44;
    ASSERT_GT(tone->wav.size(), kHeader);
    std::vector<std::int16_t> samples((tone->wav.size() - kHeader) / 2);
    std::memcpy(samples.data(), tone->wav.data() + kHeader, samples.size() * 2);
    EXPECT_EQ(samples.front(), 0);
    EXPECT_EQ(samples.back(), 0);
    const auto loudest = std::ranges::max(samples, {}, [](std::int16_t s) { return std::abs(s); });
    EXPECT_LE(std::abs(loudest), 32767 / 4);
    EXPECT_GT(std::abs(loudest), 32767 / 8) << "soft, yet heard";
    EXPECT_EQ(tone->length, 1600ms);

    // The clip is played through the real mixer. StartedSoundPath must report the clip's name once
    // the sound thread has finished.
    ASSERT_TRUE(PlaySoundClip(tone));
    ASSERT_TRUE(WaitForSoundThread());
    EXPECT_EQ(StartedSoundPath(), "end of play time") << "not the alert that an unreadable clip gives";
    CloseAudioOutput();
}

}  // namespace
