// SPDX-License-Identifier: GPL-3.0-or-later
#include "exitchord.h"

#include <Qt>

#include <algorithm>

namespace {

constexpr unsigned kCtrl = 1, kAlt = 2, kShift = 4, kP = 8;
constexpr unsigned kAll = kCtrl | kAlt | kShift | kP;

// X keycodes (evdev code + 8) of both Ctrls, both Alts (the right one may be
// AltGr), both Shifts and P on a standard keyboard.
struct PhysicalKey {
    std::uint32_t scanCode;
    unsigned bit;
};
constexpr PhysicalKey kPhysicalKeys[] = {
    {37, kCtrl}, {105, kCtrl}, {64, kAlt}, {108, kAlt}, {50, kShift}, {62, kShift}, {33, kP},
};

struct QtChordKey {
    int qtKey;
    unsigned bit;
};
constexpr QtChordKey kQtKeys[] = {
    {Qt::Key_Control, kCtrl}, {Qt::Key_Alt, kAlt}, {Qt::Key_AltGr, kAlt}, {Qt::Key_Shift, kShift}, {Qt::Key_P, kP},
};

// Which of the four a key is (by keycode, or by Qt key when it had none): a bit, or 0 for any other key.
unsigned ChordBitOf(HeldKeys::Key key)
{
    if (key >> 32 == 0) {
        const auto* found = std::ranges::find(kPhysicalKeys, key, &PhysicalKey::scanCode);
        return found == std::end(kPhysicalKeys) ? 0 : found->bit;
    }
    const int qtKey = static_cast<int>(key & 0xFFFFFFFFu);
    const auto* found = std::ranges::find(kQtKeys, qtKey, &QtChordKey::qtKey);
    return found == std::end(kQtKeys) ? 0 : found->bit;
}

}  // namespace

bool ExitChord::IsCtrl(HeldKeys::Key key)
{
    return ChordBitOf(key) == kCtrl;
}

bool ExitChord::IsAlt(HeldKeys::Key key)
{
    return ChordBitOf(key) == kAlt;
}

bool ExitChord::OnlyTheFourDown() const
{
    const auto& down = m_keys.Down();
    unsigned bits = 0;
    for (HeldKeys::Key key : down) bits |= ChordBitOf(key);
    return down.size() == 4 && bits == kAll;
}

bool ExitChord::OnKeyPress(std::uint32_t scanCode, int qtKey, bool autoRepeat)
{
    const bool wasHeld = IsHeld();
    const bool fresh = m_keys.Press(HeldKeys::KeyOf(scanCode, qtKey), autoRepeat, m_clock());
    if (!OnlyTheFourDown()) {
        m_heldSince = -1;
        return true;
    }
    // Only a fresh chord key starts the hold, so the four must go down after any other press.
    if (fresh) m_heldSince = m_clock();
    return fresh || !wasHeld;
}

void ExitChord::OnKeyRelease(std::uint32_t scanCode, int qtKey, bool autoRepeat)
{
    // A release settles an earlier held-back one: the four may no longer all be down.
    if (m_keys.Settle(m_clock(), true)) m_heldSince = -1;
    m_keys.Release(HeldKeys::KeyOf(scanCode, qtKey), autoRepeat, m_clock());
}

void ExitChord::OnButtonPress()
{
    m_keys.Settle(m_clock(), true);
    m_heldSince = -1;
}

void ExitChord::SetKeysDown(const std::vector<std::uint32_t>& scanCodes, bool holdFromNow)
{
    std::vector<HeldKeys::Key> keys;
    for (std::uint32_t scanCode : scanCodes) keys.push_back(HeldKeys::KeyOf(scanCode, 0));
    m_keys.Reset(std::move(keys));
    m_heldSince = holdFromNow && OnlyTheFourDown() ? m_clock() : -1;
}

void ExitChord::AddKeysDown(const std::vector<std::uint32_t>& scanCodes)
{
    std::vector<HeldKeys::Key> keys = m_keys.Down();
    const std::size_t known = keys.size();
    for (std::uint32_t scanCode : scanCodes)
        if (!m_keys.IsDown(HeldKeys::KeyOf(scanCode, 0))) keys.push_back(HeldKeys::KeyOf(scanCode, 0));
    if (keys.size() == known) return;
    m_keys.Reset(std::move(keys));
    // A chord key the display still lists (its release and repeat in flight)
    // keeps a hold running; any other key ends it.
    if (!OnlyTheFourDown()) m_heldSince = -1;
}

void ExitChord::ForgetKeys()
{
    SetKeysDown({});
}

bool ExitChord::Poll()
{
    const std::int64_t now = m_clock();
    if (m_keys.Settle(now)) m_heldSince = -1;
    return m_heldSince >= 0 && !m_keys.HasHeldBackRelease() && now - m_heldSince >= m_holdMs;
}

double ExitChord::Progress() const
{
    if (m_heldSince < 0) return 0.0;
    return std::clamp(static_cast<double>(m_clock() - m_heldSince) / m_holdMs, 0.0, 1.0);
}
