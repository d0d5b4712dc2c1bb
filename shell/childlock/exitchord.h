// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grown-up's way out of the child lock: Ctrl, Alt, Shift and P held
// together, and nothing else, for kHoldMs. Any other key or button
// press, letting go of one of the four, or any other key still down (a child
// sitting on the keyboard) keeps it from completing; a mashing child does not
// make it. Keys are recognised by where they sit on the keyboard (the X
// keycode, which Wayland shares), so a layout switch halfway through does not
// break the chord. Pure logic: events and time come from outside.

#include "heldkeys.h"

#include <cstdint>
#include <functional>
#include <vector>

class ExitChord {
public:
    // Milliseconds on a clock that never goes backwards.
    using Clock = std::function<std::int64_t()>;

    static constexpr std::int64_t kHoldMs = 3000;

    // holdMs: how long the four must be held; kHoldMs but in tests.
    explicit ExitChord(Clock clock, std::int64_t holdMs = kHoldMs) : m_clock(std::move(clock)), m_holdMs(holdMs) {}

    // One key-down or key-up. scanCode: the native scan code (0 when the
    // platform gives none; then the Qt key decides). A press returns false
    // when it is the auto-repeat of one of the four while the hold runs:
    // such a press should draw nothing.
    bool OnKeyPress(std::uint32_t scanCode, int qtKey, bool autoRepeat);
    void OnKeyRelease(std::uint32_t scanCode, int qtKey, bool autoRepeat);
    // Any mouse button going down, a turn of the wheel included.
    void OnButtonPress();

    // The keys found down when the lock gained the keyboard: they count as
    // down until they are released, and replace whatever was known. With
    // holdFromNow (a lock started again after a crash, while the grown-up may
    // have been holding the chord all along) the four found down alone start the hold.
    void SetKeysDown(const std::vector<std::uint32_t>& scanCodes, bool holdFromNow = false);
    // The keyboard came back: the keys the display lists as down join those
    // seen going down since it went (the first press may come before the
    // news of the keyboard's return), and the hold runs on while only the four are down.
    void AddKeysDown(const std::vector<std::uint32_t>& scanCodes);
    // The keyboard went elsewhere (focus or grab lost): releases may never
    // arrive, so no key counts as down and any hold starts over.
    void ForgetKeys();
    // Whether a key is one of the Ctrls, or one of the Alts, by the same rule as the chord's.
    static bool IsCtrl(HeldKeys::Key key);
    static bool IsAlt(HeldKeys::Key key);
    // The keys down now, as HeldKeys knows them.
    const std::vector<HeldKeys::Key>& KeysDown() const { return m_keys.Down(); }

    // Called often while the lock runs: settles a release that was not a
    // repeat and reports whether the chord has now been held long enough.
    bool Poll();
    // 0 while the chord is not held, growing to 1 at completion.
    double Progress() const;
    bool IsHeld() const { return m_heldSince >= 0; }
    // Whether Poll has anything to settle: a hold in progress or a release that may be a repeat.
    bool NeedsPolling() const { return m_heldSince >= 0 || m_keys.HasHeldBackRelease(); }

private:
    // Whether exactly the four are down, each once, and nothing else.
    bool OnlyTheFourDown() const;

    Clock m_clock;
    std::int64_t m_holdMs;
    HeldKeys m_keys;
    std::int64_t m_heldSince = -1;  // when the four went down together with nothing after, or -1
};
