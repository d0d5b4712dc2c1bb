#pragma once
// The grown-up's way out of the child lock: Ctrl, Alt, Shift and P held
// together, and nothing else, for three seconds. Any other key or button
// press, or letting go of one of the four, starts it over; a mashing child
// does not make it. Keys are recognised by where they sit on the keyboard
// (the X keycode, which Wayland shares), so a layout switch halfway through
// does not break the chord. Pure logic: events and time come from outside.

#include <cstdint>
#include <functional>

class ExitChord {
public:
    // Milliseconds on a clock that never goes backwards.
    using Clock = std::function<std::int64_t()>;

    static constexpr std::int64_t kHoldMs = 3000;
    // A release followed this soon by a press of the same key is the key's
    // auto-repeat, even without the repeat flag.
    static constexpr std::int64_t kRepeatGapMs = 60;

    explicit ExitChord(Clock clock) : m_clock(std::move(clock)) {}

    // One key-down or key-up. scanCode: the native scan code (0 when the
    // platform gives none; then the Qt key decides).
    void OnKeyPress(std::uint32_t scanCode, int qtKey, bool autoRepeat);
    void OnKeyRelease(std::uint32_t scanCode, int qtKey, bool autoRepeat);
    // Any mouse button going down.
    void OnButtonPress();

    // Called often while the lock runs: settles a release that was not a
    // repeat and reports whether the chord has now been held long enough.
    bool Poll();
    // 0 while the chord is not held, growing to 1 at completion.
    double Progress() const;
    bool IsHeld() const { return m_heldSince >= 0; }
    // Whether Poll has anything to settle: a hold in progress or a release that may be a repeat.
    bool NeedsPolling() const { return m_heldSince >= 0 || m_pendingRelease != 0; }

private:
    // Which of the four a key is: a bit, or 0 for any other key.
    static unsigned ChordBitOf(std::uint32_t scanCode, int qtKey);
    // A pending release becomes real: at once when force, else once the repeat gap has passed.
    void SettlePendingRelease(std::int64_t now, bool force);

    Clock m_clock;
    unsigned m_held = 0;              // chord keys down, one bit each
    std::int64_t m_heldSince = -1;    // when the four went down together with nothing after, or -1
    unsigned m_pendingRelease = 0;    // the chord key released a moment ago, or 0
    std::int64_t m_releasedAt = 0;
};
