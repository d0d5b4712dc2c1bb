#pragma once
// What the lock's start screen says: how to leave, then which doors stay
// open on this session. Built from plain facts so each part of the lock
// that learns something (the grab, a compositor, the screen saver) only
// sets a field.

#include <QString>

struct LockFacts {
    enum class Session { X11, Xwayland, Wayland, Other };

    Session session = Session::Other;
    bool gnome = false;           // the desktop is GNOME
    bool keyboardClosed = false;  // the desktop's own shortcuts cannot be reached
    QString keyboardProblem;      // why not, as a sentence, when it is open
    bool screenKeptOn = false;    // blanking is held off while locked

    friend bool operator==(const LockFacts&, const LockFacts&) = default;
};

// The facts that follow from the environment alone.
LockFacts FactsOfThisSession();

// The start screen's text: the way out first, then one line per open door.
QString StartScreenText(const LockFacts& facts);

// The one line for stderr when the lock does not hold the keyboard.
QString NotLockedLine(const LockFacts& facts);

// The line for stderr once the keyboard is locked after all, when it was reported as not locked.
QString NowLockedLine();
