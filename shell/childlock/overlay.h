// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Marks drawn over a lock window as child widgets: they are painted after
// the window's own image and never change it, and clicks pass through them.
// Each keeps to an area of its window (one screen of a window that covers
// several) and sizes its text by that area's height, to be read from a metre.

#include <QWidget>

// The marks' text size for an area this many pixels high, never below a floor.
int MarkTextPixels(int areaHeight);

// A few lines of quiet text on a soft translucent plate.
class OverlayText : public QWidget {
    Q_OBJECT
public:
    enum class Corner { TopCentre, TopRightCorner, BottomLeftCorner };
    OverlayText(QWidget* parent, Corner corner);

    // Empty text hides the mark.
    void SetText(const QString& text);
    // Where in the parent it sits; an empty rectangle means the whole parent.
    void SetArea(const QRect& area);
    const QString& Text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();

    QString m_text;
    Corner m_corner;
    QRect m_area;
};

// A bar in the middle of the window that fills as the chord is held, with
// a label above it that says in plain words what the bar means.
class ProgressMark : public QWidget {
    Q_OBJECT
public:
    ProgressMark(QWidget* parent, const QString& label);

    // 0 hides the mark.
    void SetFraction(double fraction);
    // Where in the parent it is centred; an empty rectangle means the whole parent.
    void SetArea(const QRect& area);
    const QString& Label() const { return m_label; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();

    QString m_label;
    double m_fraction = 0.0;
    QRect m_area;
};
