// SPDX-License-Identifier: GPL-3.0-or-later
#include "pressinput.h"

#include <QKeyEvent>
#include <QLineF>

#include <cmath>

char TypedCharacter(const QEvent* event)
{
    if (!event || event->type() != QEvent::KeyPress) return 0;
    const auto* key = static_cast<const QKeyEvent*>(event);
    // Control keys type control characters; Alt combinations are not typing either.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
    const QString text = key->text();
    // Input-method text of several units, and empty text, give 0.
    if (text.size() != 1) return 0;
    const char16_t typed = text.front().unicode();
    const bool letter = (typed >= u'A' && typed <= u'Z') || (typed >= u'a' && typed <= u'z');
    const bool digit = typed >= u'0' && typed <= u'9';
    return letter || digit ? static_cast<char>(typed) : 0;
}

int CMouseTravel::MoveTo(QPointF position)
{
    // The previous point is read before the new one is stored. A first call, or any call before
    // SetScreen, therefore only records the position.
    const std::optional<QPointF> last = m_last;
    m_last = position;
    if (!last || m_stretch <= 0) return 0;
    m_travelled += QLineF(*last, position).length();
    // Only whole stretches are returned and the remainder is kept. With a stretch of 100, moves of
    // 60 and then 70 return 0 and then 1, leaving 30.
    const double stretches = std::floor(m_travelled / m_stretch);
    m_travelled -= stretches * m_stretch;
    return static_cast<int>(stretches);
}

void CMouseTravel::Reset()
{
    m_last.reset();
    m_travelled = 0;
}
