// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What input events amount to, for any window that reacts to presses: the
// character a key typed, and the stretches the mouse pointer travelled.

#include <QPointF>

#include <optional>

class QEvent;

// The character a key-down typed in the current layout when it is a plain
// ASCII letter or digit (keypad digits included); 0 for any other event or
// key: dead keys, Shift+digit symbols, letters of other scripts, controls.
char TypedCharacter(const QEvent* event);

// Pointer travel measured in stretches of a tenth of the screen's shorter
// side, so a fast move counts as much as a slow one over the same distance.
class CMouseTravel {
public:
    // screenShorterSide: in the units of the positions given to MoveTo.
    void SetScreen(double screenShorterSide) { m_stretch = screenShorterSide / 10.0; }
    // The stretches completed by moving to `position`. The first position
    // after Reset only marks where the travel starts.
    int MoveTo(QPointF position);
    // Forgets where the pointer was (it left the window, or was moved elsewhere).
    void Reset();

private:
    std::optional<QPointF> m_last;
    double m_travelled = 0;
    double m_stretch = 0;
};
