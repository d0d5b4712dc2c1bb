// SPDX-License-Identifier: GPL-3.0-or-later
#include "overlay.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// About 24 px on a 720-line screen and 36 px on a 1080-line one.
constexpr int kLinesPerArea = 30;
// Below an area 480 px high (480 / 30 = 16), every mark uses this floor instead of the per-area
// size.
constexpr int kSmallestText = 16;
// White at alpha 170 of 255, so the lock window's image still shows through the plate.
const QColor kPlate(255, 255, 255, 170);
const QColor kInk(40, 40, 70);

// Margins, padding and the bar follow the text size.
int Margin(int text)
{
    // Integer division truncates: 36 px text gives a 24 px margin, 25 px text gives 16.
    return text * 2 / 3;
}

int Padding(int text)
{
    return text / 2;
}

int BarHeight(int text)
{
    return text * 3 / 2;
}

// An empty stored area falls back to the parent's whole rectangle each time it is read, so a
// parent resize is picked up.
QRect AreaIn(const QWidget* parent, const QRect& area)
{
    return area.isEmpty() ? parent->rect() : area;
}

// Sizes the widget's text for the area and returns the size in pixels.
int SizeText(QWidget* widget, const QRect& area)
{
    // paintEvent reads the size back from font().pixelSize(), so Place must have run before the
    // first paint.
    const int pixels = MarkTextPixels(area.height());
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->setFont(font);
    return pixels;
}

void Prepare(QWidget* widget)
{
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget->setAttribute(Qt::WA_NoSystemBackground);
    widget->setFocusPolicy(Qt::NoFocus);
    // Watching the parent lets eventFilter catch its Resize and place the mark again.
    widget->parentWidget()->installEventFilter(widget);
    widget->hide();
}

}  // namespace

int MarkTextPixels(int areaHeight)
{
    // 1080 / 30 gives 36, 720 gives 24, and 300 gives 10, which the floor raises to 16.
    return std::max(kSmallestText, areaHeight / kLinesPerArea);
}

OverlayText::OverlayText(QWidget* parent, Corner corner) : QWidget(parent), m_corner(corner)
{
    Prepare(this);
}

void OverlayText::SetText(const QString& text)
{
    // The same text again neither re-places nor repaints.
    if (text == m_text) return;
    m_text = text;
    if (m_text.isEmpty()) {
        hide();
        return;
    }
    // Placing before show gives the first frame the right geometry, and raise keeps the mark above
    // siblings created after it.
    Place();
    update();
    show();
    raise();
}

void OverlayText::SetArea(const QRect& area)
{
    if (area == m_area) return;
    m_area = area;
    if (!m_text.isEmpty()) Place();
}

void OverlayText::Place()
{
    const QRect area = AreaIn(parentWidget(), m_area);
    const int textPixels = SizeText(this, area);
    const int margin = Margin(textPixels);
    const int padding = Padding(textPixels);
    const QFontMetrics metrics(font());
    // The wrap width is the area minus a margin and a padding on each side, at least 1 so a tiny
    // area cannot give a zero or negative width; the tall 10000 box leaves room for any number of
    // wrapped lines. A 1920 px area with 36 px text wraps at 1920 − 48 − 36 = 1836 px.
    const QRect text = metrics.boundingRect(QRect(0, 0, std::max(area.width() - 2 * margin - 2 * padding, 1), 10000),
                                            Qt::AlignLeft | Qt::TextWordWrap, m_text);
    const QSize size = text.size() + QSize(2 * padding, 2 * padding);
    // The top-right position is the default; area.right() is the last pixel inside, hence the +1.
    int x = area.right() + 1 - size.width() - margin;
    int y = area.top() + margin;
    // TopCentre keeps the top y and only centres x.
    if (m_corner == Corner::TopCentre) x = area.left() + (area.width() - size.width()) / 2;
    if (m_corner == Corner::BottomLeftCorner) {
        x = area.left() + margin;
        y = area.bottom() + 1 - size.height() - margin;
    }
    // Clamping to the area's top-left keeps a plate larger than the area from starting outside it.
    setGeometry(QRect(QPoint(std::max(x, area.left()), std::max(y, area.top())), size));
}

bool OverlayText::eventFilter(QObject* watched, QEvent* event)
{
    // Returning false lets the parent still handle its own resize.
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
    // The same padding as Place, derived from the font size SizeText set.
    const int padding = Padding(font().pixelSize());
    painter.drawText(rect().adjusted(padding, padding, -padding, -padding), Qt::AlignLeft | Qt::TextWordWrap, m_text);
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
    // Geometry is set only when the bar appears; later fractions only repaint, and moves come from
    // SetArea and parent resizes.
    if (isHidden()) {
        Place();
        show();
        raise();
    }
    update();
}

void ProgressMark::SetArea(const QRect& area)
{
    if (area == m_area) return;
    m_area = area;
    // Unlike OverlayText, the bar is placed even while hidden.
    Place();
}

void ProgressMark::Place()
{
    const QRect area = AreaIn(parentWidget(), m_area);
    const int textPixels = SizeText(this, area);
    const int padding = Padding(textPixels);
    const QFontMetrics metrics(font());
    // A third of the area, widened to fit the label plus padding, but never wider than the area: a
    // 1920 px area gives 640 px.
    const int width = std::min(std::max(area.width() / 3, metrics.horizontalAdvance(m_label) + 2 * padding),
                               area.width());
    const QSize size(width, metrics.height() + padding + BarHeight(textPixels));
    // Centred on the area's centre, not the parent's.
    setGeometry(QRect(area.center() - QPoint(size.width() / 2, size.height() / 2), size));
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
    const int textPixels = font().pixelSize();
    const int barHeight = BarHeight(textPixels);
    // The label plate stops half a padding above the bar: with 36 px text, padding is 18 and the
    // bar 54, leaving a 9 px gap.
    const QRect labelArea(0, 0, width(), height() - barHeight - Padding(textPixels) / 2);
    QPainterPath plate;
    plate.addRoundedRect(QRectF(labelArea), 8, 8);
    painter.fillPath(plate, kPlate);
    painter.setPen(kInk);
    painter.drawText(labelArea, Qt::AlignCenter, m_label);
    // The 1 px inset keeps the 2 px outline inside the widget.
    const QRectF whole = QRectF(0, height() - barHeight, width(), barHeight).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(kInk, 2));
    painter.setBrush(kPlate);
    painter.drawRoundedRect(whole, 6, 6);
    QRectF filled = whole.adjusted(4, 4, -4, -4);
    // The fill starts 4 px inside the outline and scales with the fraction, so 0.5 fills half the
    // inner width.
    filled.setWidth(filled.width() * m_fraction);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    painter.drawRoundedRect(filled, 3, 3);
}
