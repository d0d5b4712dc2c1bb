// SPDX-License-Identifier: GPL-3.0-or-later
#include "fader.h"

#include "fadestep.h"
#include "windowsurface.h"

#include <algorithm>
#include <climits>

namespace {

// A band of about this many pixels takes well under a millisecond, so a press
// never waits long behind a tick; more ticks per pass make the bands smaller.
constexpr long long kBandPixels = 1920LL * 1080 / 12;
constexpr int kFewestTicks = 4;
constexpr int kMostTicks = 48;

}  // namespace

int Fader::RateToFadeWithin(std::chrono::milliseconds over)
{
    const long long passes = std::max<long long>(over.count() / kPassTime.count(), 1);
    return static_cast<int>(std::min<long long>((255LL * 256 + passes - 1) / passes, 255LL * 256));
}

int Fader::TicksPerPass(const RECT& client)
{
    const long long pixels = static_cast<long long>(std::max(client.right - client.left, 0)) *
                             std::max(client.bottom - client.top, 0);
    return static_cast<int>(std::clamp<long long>((pixels + kBandPixels - 1) / kBandPixels, kFewestTicks, kMostTicks));
}

std::chrono::milliseconds Fader::TickInterval(const RECT& client)
{
    return std::chrono::milliseconds(kPassTime.count() / TicksPerPass(client));
}

void Fader::Drawn(const RECT& changed)
{
    m_dirty = RectUnion(m_dirty, changed);
}

void Fader::Everything()
{
    m_dirty = RECT{0, 0, INT_MAX, INT_MAX};
}

bool Fader::StartPass(const RECT& client, int rate)
{
    m_pass = RectIntersection(m_dirty, client);
    m_dirty = RECT{};
    if (IsRectEmpty(m_pass)) return false;
    m_ticksPerPass = TicksPerPass(client);
    m_carry += rate;
    m_step = std::min(m_carry / 256, 255);
    m_carry -= m_step * 256;
    m_carry = std::min(m_carry, 255);
    // Too slow a rate for a whole level this pass: the pass only keeps time.
    if (m_step == 0) m_dirty = m_pass;
    return true;
}

bool Fader::Tick(CWindowSurface& window, COLORREF background, int rate)
{
    if (m_tick == 0 && !StartPass(window.ClientRect(), rate)) return false;
    const long long height = m_pass.bottom - m_pass.top;
    const RECT band{m_pass.left, m_pass.top + static_cast<int>(height * m_tick / m_ticksPerPass), m_pass.right,
                    m_pass.top + static_cast<int>(height * (m_tick + 1) / m_ticksPerPass)};
    if (m_step > 0 && !IsRectEmpty(band)) {
        const FadeStepResult step = FadeTowards(window.Image(), band, background, m_step);
        m_dirty = RectUnion(m_dirty, step.apart);
        window.Present(step.changed);
    }
    if (++m_tick == m_ticksPerPass) m_tick = 0;
    return m_tick != 0 || !IsRectEmpty(m_dirty);
}
