// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which keys are down right now, told apart from their auto-repeat. A key is
// known by its place on the keyboard (the X keycode, which Wayland shares);
// events without one (synthetic ones) fall back on the Qt key.
//
// Under load X delivers a held key's repeat as a plain release followed by a
// press, without the repeat flag. So a release is held back for
// kRepeatGapMs: a press of the same key that soon makes it a repeat, and the
// key counts as down meanwhile. Any other key going down or up first makes
// the held-back release real at once. Pure logic: time comes from outside.

#include <cstdint>
#include <vector>

class HeldKeys {
public:
    using Key = std::uint64_t;

    static constexpr std::int64_t kRepeatGapMs = 60;

    static Key KeyOf(std::uint32_t scanCode, int qtKey);

    // A key-down at `now`. True for a fresh press; false for an auto-repeat
    // (flagged, a press of a key already down, or a press just after its release).
    // Either way the key is down afterwards.
    bool Press(Key key, bool autoRepeat, std::int64_t now);
    // A key-up at `now`. A flagged repeat's release, or a key not down, changes nothing.
    void Release(Key key, bool autoRepeat, std::int64_t now);
    // Makes a held-back release real once its gap has passed, or at once when
    // `force`. True when a key went up.
    bool Settle(std::int64_t now, bool force = false);

    // Every key down, a held-back release included, in the order they went down.
    const std::vector<Key>& Down() const { return m_down; }
    bool IsDown(Key key) const;
    bool HasHeldBackRelease() const { return m_releasing; }

    // Forgets every key and takes these as down instead (none: all keys up).
    void Reset(std::vector<Key> down = {});

private:
    std::vector<Key> m_down;
    bool m_releasing = false;  // the last key of m_down is held back from going up
    std::int64_t m_releasedAt = 0;
};
