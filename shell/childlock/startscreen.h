// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the lock's start screen says: how to leave, then which doors stay
// open on this session. Built from plain facts so each part of the lock
// that learns something (the grab, a compositor, the screen saver) only
// sets a field.

#include "childlocktr.h"

#include <QString>

struct LockFacts {
    enum class Session { X11, Xwayland, Wayland, Other };

    Session session = Session::Other;
    bool gnome = false;           // the desktop is GNOME
    bool keyboardClosed = false;  // the desktop's own shortcuts cannot be reached
    QString keyboardProblem;      // why not, as a sentence, when it is open
    bool screenKeptOn = false;    // blanking is held off while locked
    // The toy runs in its own kiosk session (a compositor without shortcuts
    // or console switching), known from XDG_CURRENT_DESKTOP.
    bool ownSession = false;
    bool powerKeysClosed = false;  // logind leaves the power and sleep keys alone
    QString powerKeysProblem = QStringLiteral("logind has not answered yet");  // why not, when open
    QString optionsNote;          // the play options that are on, as sentences; empty for none

    friend bool operator==(const LockFacts&, const LockFacts&) = default;
};

// The desktop name the toy's own session sets (its session file's DesktopNames).
inline constexpr auto kOwnSessionDesktop = "Tapstorm-Kiosk";

// The facts that follow from the environment alone.
LockFacts FactsOfThisSession();

// How to leave the lock, as one sentence.
QString WayOutText();

// The start screen's text: the way out first, then one line per open door.
QString StartScreenText(const LockFacts& facts);

// The one line for stderr when the lock does not hold the keyboard.
QString NotLockedLine(const LockFacts& facts);

// The line for stderr once the keyboard is locked after all, when it was reported as not locked.
QString NowLockedLine();
