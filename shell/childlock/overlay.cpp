// SPDX-License-Identifier: GPL-3.0-or-later
#include "overlay.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kMargin = 16;
constexpr int kPadding = 10;
constexpr int kBarHeight = 24;
const QColor kPlate(255, 255, 255, 170);
const QColor kInk(40, 40, 70);

void Prepare(QWidget* widget)
{
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget->setAttribute(Qt::WA_NoSystemBackground);
    widget->setFocusPolicy(Qt::NoFocus);
    widget->parentWidget()->installEventFilter(widget);
    widget->hide();
}

}  // namespace

OverlayText::OverlayText(QWidget* parent, Corner corner) : QWidget(parent), m_corner(corner)
{
    Prepare(this);
}

void OverlayText::SetText(const QString& text)
{
    if (text == m_text) return;
    m_text = text;
    if (m_text.isEmpty()) {
        hide();
        return;
    }
    Place();
    update();
    show();
    raise();
}

void OverlayText::Place()
{
    const QWidget* parent = parentWidget();
    const QFontMetrics metrics(font());
    const QRect text = metrics.boundingRect(QRect(0, 0, std::max(parent->width() - 4 * kMargin, 1), 10000),
                                            Qt::AlignLeft | Qt::TextWordWrap, m_text);
    const QSize size = text.size() + QSize(2 * kPadding, 2 * kPadding);
    const int x = m_corner == Corner::TopCentre ? (parent->width() - size.width()) / 2
                                              : parent->width() - size.width() - kMargin;
    setGeometry(QRect(QPoint(std::max(x, 0), kMargin), size));
}

bool OverlayText::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize && !m_text.isEmpty()) Place();
    return false;
}

void OverlayText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath plate;
    plate.addRoundedRect(QRectF(rect()), 8, 8);
    painter.fillPath(plate, kPlate);
    painter.setPen(kInk);
    painter.drawText(rect().adjusted(kPadding, kPadding, -kPadding, -kPadding), Qt::AlignLeft | Qt::TextWordWrap,
                     m_text);
}

ProgressMark::ProgressMark(QWidget* parent, const QString& label) : QWidget(parent), m_label(label)
{
    Prepare(this);
}

void ProgressMark::SetFraction(double fraction)
{
    if (fraction == m_fraction) return;
    m_fraction = fraction;
    if (m_fraction <= 0.0) {
        hide();
        return;
    }
    if (isHidden()) {
        Place();
        show();
        raise();
    }
    update();
}

void ProgressMark::Place()
{
    const QWidget* parent = parentWidget();
    const QFontMetrics metrics(font());
    const int width = std::max(parent->width() / 3, metrics.horizontalAdvance(m_label) + 2 * kPadding);
    const QSize size(width, metrics.height() + kPadding + kBarHeight);
    setGeometry(QRect(QPoint((parent->width() - size.width()) / 2, (parent->height() - size.height()) / 2), size));
}

bool ProgressMark::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) Place();
    return false;
}

void ProgressMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect labelArea(0, 0, width(), height() - kBarHeight - kPadding / 2);
    QPainterPath plate;
    plate.addRoundedRect(QRectF(labelArea), 8, 8);
    painter.fillPath(plate, kPlate);
    painter.setPen(kInk);
    painter.drawText(labelArea, Qt::AlignCenter, m_label);
    const QRectF whole = QRectF(0, height() - kBarHeight, width(), kBarHeight).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(kInk, 2));
    painter.setBrush(kPlate);
    painter.drawRoundedRect(whole, 6, 6);
    QRectF filled = whole.adjusted(4, 4, -4, -4);
    filled.setWidth(filled.width() * m_fraction);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    painter.drawRoundedRect(filled, 3, 3);
}
