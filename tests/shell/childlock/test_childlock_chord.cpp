// SPDX-License-Identifier: GPL-3.0-or-later
// The grown-up's chord, fed key sequences on a clock of the test's own.

#include "exitchord.h"

#include <Qt>

#include <gtest/gtest.h>

#include <vector>

namespace {

// X keycodes of a standard keyboard.
// What the P key brings in a Russian layout: Qt names such letters by their Unicode value.
constexpr int kCyrillicZe = 0x0417;
constexpr std::uint32_t kCtrl = 37, kCtrlR = 105, kAlt = 64, kShift = 50, kShiftR = 62, kP = 33, kQ = 24;
constexpr std::uint32_t kA = 38, kS = 39, kD = 40, kF = 41, kG = 42;

int QtKeyOf(std::uint32_t scan)
{
    switch (scan) {
    case kCtrl:
    case kCtrlR: return Qt::Key_Control;
    case kAlt: return Qt::Key_Alt;
    case kShift:
    case kShiftR: return Qt::Key_Shift;
    case kP: return Qt::Key_P;
    default: return Qt::Key_Q;
    }
}

struct Step {
    // DownAtStart: the key was down before the lock had the keyboard; Forget: the lock lost it;
    // Regained: the lock learns it has the keyboard again, the display listing the key (if any) down.
    enum Kind { Press, Release, Button, DownAtStart, Forget, Regained } kind;
    int at;
    std::uint32_t scan = 0;
    bool repeat = false;
    int qtKey = 0;  // 0: the key's usual one
};

Step Down(int at, std::uint32_t scan) { return {Step::Press, at, scan}; }
Step Up(int at, std::uint32_t scan) { return {Step::Release, at, scan}; }

// The four going down 10 ms apart from `at`, in the usual order.
std::vector<Step> Chord(int at)
{
    return {Down(at, kCtrl), Down(at + 10, kAlt), Down(at + 20, kShift), Down(at + 30, kP)};
}

// X auto-repeat of a held key from `from` to `to`: release and press pairs, 40 ms apart.
std::vector<Step> Repeats(std::uint32_t scan, int from, int to, bool flagged, int qtKey = 0)
{
    std::vector<Step> steps;
    for (int t = from; t < to; t += 40) {
        steps.push_back({Step::Release, t, scan, flagged, qtKey});
        steps.push_back({Step::Press, t + (flagged ? 0 : 2), scan, flagged, qtKey});
    }
    return steps;
}

// A child on the keyboard: five letters going down and staying down from `at`.
std::vector<Step> Sitting(int at)
{
    return {Down(at, kA), Down(at + 5, kS), Down(at + 10, kD), Down(at + 15, kF), Down(at + 20, kG)};
}

std::vector<Step> Join(std::initializer_list<std::vector<Step>> parts)
{
    std::vector<Step> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

struct ChordCase {
    const char* name;
    std::vector<Step> steps;
    int completesAt;  // -1: never within the run
};

const ChordCase kChordCases[] = {
    {"heldThreeSeconds", Chord(0), 3030},
    {"anyOrderRightHandKeys", {Down(0, kP), Down(5, kShiftR), Down(10, kAlt), Down(15, kCtrlR)}, 3015},
    {"releasedEarly", Join({Chord(0), {Up(2000, kAlt)}}), -1},
    {"releasedJustBeforeTheEnd", Join({Chord(0), {Up(3000, kP)}}), -1},
    {"releasedAndPressedAgainStartsOver", Join({Chord(0), {Up(1000, kP), Down(1500, kP)}}), 4500},
    {"anotherKeyAfterOneAndAHalfSeconds", Join({Chord(0), {Down(1500, kQ), Up(1600, kQ)}}), -1},
    {"anotherKeyThenAFreshChordKey", Join({Chord(0), {Down(1500, kQ), Up(1600, kQ), Up(1700, kP), Down(1800, kP)}}),
     4800},
    {"aClick", Join({Chord(0), {{Step::Button, 1000}}}), -1},
    {"anotherKeyBeforeTheChordDoesNotMatter", Join({{Down(0, kQ), Up(50, kQ)}, Chord(100)}), 3130},
    {"flaggedAutoRepeat", Join({Chord(0), Repeats(kP, 690, 4000, true)}), 3030},
    {"unflaggedAutoRepeat", Join({Chord(0), Repeats(kP, 690, 4000, false)}), 3030},
    {"unflaggedPressOfAHeldKey", Join({Chord(0), {Down(1000, kP), Down(1040, kP)}}), 3030},
    {"slowReleaseAndPressIsARealRelease", Join({Chord(0), {Up(1000, kP), Down(1200, kP)}}), 4200},
    // Alt+Shift switches the layout on many desktops: P then brings another letter, and
    // the Shift going up may come back as the group switch key.
    {"layoutSwitchMidChord",
     Join({{Down(0, kCtrl), Down(10, kAlt), Down(20, kShift), {Step::Press, 30, kP, false, kCyrillicZe}},
           Repeats(kP, 690, 4000, false, kCyrillicZe)}),
     3030},
    {"layoutSwitchThenShiftUp",
     Join({Chord(0), {{Step::Release, 1000, kShift, false, Qt::Key_Mode_switch}}}), -1},
    // Keys that stay down keep the way out shut, however the four come.
    {"otherKeysHeldBeforeTheChord", Join({Sitting(0), Chord(100), Repeats(kP, 790, 4000, false)}), -1},
    {"otherKeysHeldBeforeTheChordFlaggedRepeats", Join({Sitting(0), Chord(100), Repeats(kP, 790, 4000, true)}), -1},
    {"anotherKeyHeldFromMidChord", Join({Chord(0), {Down(1000, kQ)}, Repeats(kQ, 1700, 4000, false)}), -1},
    {"otherKeysLetGoThenAFreshChordKey",
     Join({Sitting(0), Chord(100), {Up(1000, kA), Up(1010, kS), Up(1020, kD), Up(1030, kF), Up(1040, kG)},
           {Up(1500, kP), Down(1600, kP)}}),
     4600},
    {"otherKeysLetGoButNoFreshChordKey",
     Join({Sitting(0), Chord(100), {Up(1000, kA), Up(1010, kS), Up(1020, kD), Up(1030, kF), Up(1040, kG)}}), -1},
    {"bothCtrlsAreOneKeyTooMany", Join({{Down(0, kCtrlR)}, Chord(10)}), -1},
    {"keyDownAtStartStaysDown", Join({{{Step::DownAtStart, 0, kA}}, Chord(100)}), -1},
    {"keyDownAtStartThenLetGo", Join({{{Step::DownAtStart, 0, kA}, Up(50, kA)}, Chord(100)}), 3130},
    {"chordKeyDownAtStartCountsOnceItIsJoined", Join({{{Step::DownAtStart, 0, kCtrl}}, Chord(100)}), 3130},
    // Released elsewhere, a key would otherwise stay down in the lock's eyes.
    {"keyboardLostMidChord", Join({Chord(0), {{Step::Forget, 1000}}, Repeats(kP, 1040, 4000, true)}), -1},
    {"keyboardLostThenTheChordAgain", Join({Chord(0), {{Step::Forget, 1000}}, Chord(1500)}), 4530},
    {"keyboardLostForgetsOtherKeysToo", Join({Sitting(0), {{Step::Forget, 500}}, Chord(600)}), 3630},
    // The first key may come before the news that the keyboard is back.
    {"keyboardRegainedAfterTheFirstKey", Join({Chord(0), {{Step::Regained, 5}}}), 3030},
    {"keyboardRegainedMidChord", Join({Chord(0), {{Step::Regained, 1000}}}), 3030},
    {"keyboardRegainedWithAnotherKeyDown", Join({Chord(0), {{Step::Regained, 1000, kA}}}), -1},
};

void PrintTo(const ChordCase& c, std::ostream* out)
{
    *out << c.name;
}

class ChordSequence : public ::testing::TestWithParam<ChordCase> {};

TEST_P(ChordSequence, CompletesOnlyWhenHeldAloneForThreeSeconds)
{
    std::int64_t now = 0;
    ExitChord chord([&now] { return now; });
    std::vector<Step> steps = GetParam().steps;
    std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.at < b.at; });
    auto next = steps.begin();
    int completedAt = -1;
    for (now = 0; now <= 6000 && completedAt < 0; now += 5) {
        for (; next != steps.end() && next->at <= now; ++next) {
            const int key = next->qtKey ? next->qtKey : QtKeyOf(next->scan);
            if (next->kind == Step::Press) chord.OnKeyPress(next->scan, key, next->repeat);
            if (next->kind == Step::Release) chord.OnKeyRelease(next->scan, key, next->repeat);
            if (next->kind == Step::Button) chord.OnButtonPress();
            if (next->kind == Step::DownAtStart) chord.SetKeysDown({next->scan});
            if (next->kind == Step::Forget) chord.ForgetKeys();
            if (next->kind == Step::Regained)
                chord.AddKeysDown(next->scan ? std::vector<std::uint32_t>{next->scan} : std::vector<std::uint32_t>{});
        }
        if (chord.Poll()) completedAt = static_cast<int>(now);
    }
    // Polled every 5 ms: completion shows at the first poll at or after it is due.
    if (GetParam().completesAt < 0)
        EXPECT_EQ(completedAt, -1);
    else
        EXPECT_EQ(completedAt, (GetParam().completesAt + 4) / 5 * 5);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChordSequence, ::testing::ValuesIn(kChordCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChordProgress, GrowsWhileHeldAndFallsBackWhenBroken)
{
    std::int64_t now = 0;
    ExitChord chord([&now] { return now; });
    for (std::uint32_t scan : {kCtrl, kAlt, kShift}) chord.OnKeyPress(scan, QtKeyOf(scan), false);
    EXPECT_EQ(chord.Progress(), 0.0) << "three of four";
    chord.OnKeyPress(kP, Qt::Key_P, false);
    now = 1500;
    EXPECT_DOUBLE_EQ(chord.Progress(), 0.5);
    chord.OnKeyPress(kQ, Qt::Key_Q, false);
    EXPECT_EQ(chord.Progress(), 0.0);
}

// While the four are held and the bar fills, their repeats draw nothing; a
// first press always draws, and so does a repeat while the hold is not running.
TEST(ChordProgress, RepeatsOfTheFourAreSilentOnlyWhileHeld)
{
    std::int64_t now = 0;
    ExitChord chord([&now] { return now; });
    for (std::uint32_t scan : {kCtrl, kAlt, kShift}) EXPECT_TRUE(chord.OnKeyPress(scan, QtKeyOf(scan), false));
    EXPECT_TRUE(chord.OnKeyPress(kShift, Qt::Key_Shift, true)) << "three of four: a repeat draws";
    EXPECT_TRUE(chord.OnKeyPress(kP, Qt::Key_P, false)) << "the fourth's first press";
    now = 700;
    EXPECT_FALSE(chord.OnKeyPress(kP, Qt::Key_P, true)) << "flagged repeat";
    now = 740;
    chord.OnKeyRelease(kP, Qt::Key_P, false);
    now = 742;
    EXPECT_FALSE(chord.OnKeyPress(kP, Qt::Key_P, false)) << "unflagged repeat";
    EXPECT_FALSE(chord.OnKeyPress(kP, Qt::Key_P, false)) << "press of a key already down";
    EXPECT_TRUE(chord.OnKeyPress(kQ, Qt::Key_Q, false)) << "another key";
    EXPECT_TRUE(chord.OnKeyPress(kP, Qt::Key_P, true)) << "a repeat once the hold is broken";
}

// Without scan codes (synthetic events) the keys are known by their Qt key.
TEST(ChordProgress, FallsBackOnQtKeysWithoutScanCodes)
{
    std::int64_t now = 0;
    ExitChord chord([&now] { return now; });
    for (int key : {Qt::Key_Control, Qt::Key_Alt, Qt::Key_Shift, Qt::Key_P}) chord.OnKeyPress(0, key, false);
    now = 3000;
    EXPECT_TRUE(chord.Poll());
}

}  // namespace
