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

}  // namespace

unsigned ExitChord::ChordBitOf(std::uint32_t scanCode, int qtKey)
{
    if (scanCode != 0) {
        const auto* found = std::find_if(std::begin(kPhysicalKeys), std::end(kPhysicalKeys),
                                         [scanCode](const PhysicalKey& key) { return key.scanCode == scanCode; });
        return found == std::end(kPhysicalKeys) ? 0 : found->bit;
    }
    switch (qtKey) {
    case Qt::Key_Control: return kCtrl;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return kAlt;
    case Qt::Key_Shift: return kShift;
    case Qt::Key_P: return kP;
    default: return 0;
    }
}

void ExitChord::SettlePendingRelease(std::int64_t now, bool force)
{
    if (!m_pendingRelease || (!force && now - m_releasedAt < kRepeatGapMs)) return;
    m_held &= ~m_pendingRelease;
    m_pendingRelease = 0;
    m_heldSince = -1;
}

void ExitChord::OnKeyPress(std::uint32_t scanCode, int qtKey, bool autoRepeat)
{
    const std::int64_t now = m_clock();
    const unsigned bit = ChordBitOf(scanCode, qtKey);
    if (bit && bit == m_pendingRelease) {
        // The release just before was this key's auto-repeat.
        m_pendingRelease = 0;
        return;
    }
    SettlePendingRelease(now, true);
    if (!bit) {
        m_heldSince = -1;
        return;
    }
    // A held key pressed again is its auto-repeat, flagged or not.
    if (autoRepeat || (m_held & bit)) return;
    m_held |= bit;
    // Only a fresh chord key starts the hold, so the four must go down after any other press.
    if (m_held == kAll) m_heldSince = now;
}

void ExitChord::OnKeyRelease(std::uint32_t scanCode, int qtKey, bool autoRepeat)
{
    const std::int64_t now = m_clock();
    const unsigned bit = ChordBitOf(scanCode, qtKey);
    if (autoRepeat) return;
    SettlePendingRelease(now, true);
    if (!bit || !(m_held & bit)) return;
    m_pendingRelease = bit;
    m_releasedAt = now;
}

void ExitChord::OnButtonPress()
{
    SettlePendingRelease(m_clock(), true);
    m_heldSince = -1;
}

bool ExitChord::Poll()
{
    const std::int64_t now = m_clock();
    SettlePendingRelease(now, false);
    return m_heldSince >= 0 && !m_pendingRelease && now - m_heldSince >= kHoldMs;
}

double ExitChord::Progress() const
{
    if (m_heldSince < 0) return 0.0;
    return std::clamp(static_cast<double>(m_clock() - m_heldSince) / kHoldMs, 0.0, 1.0);
}
