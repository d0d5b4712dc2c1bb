// SPDX-License-Identifier: GPL-3.0-or-later
#include "startscreen.h"

#include "exitchord.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>

LockFacts FactsOfThisSession()
{
    LockFacts facts;
    // "xcb" with WAYLAND_DISPLAY set means an X client under a Wayland compositor; any platform
    // starting with "wayland" counts as Wayland; everything else stays Other.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) {
        facts.session = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? LockFacts::Session::X11
                                                                        : LockFacts::Session::Xwayland;
    } else if (platform.startsWith(QLatin1String("wayland"))) {
        facts.session = LockFacts::Session::Wayland;
    }
    // XDG_CURRENT_DESKTOP is a colon-separated list: GNOME is matched case-insensitively, the
    // toy's own desktop name exactly.
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(':');
    facts.gnome = desktops.contains(QLatin1String("GNOME"), Qt::CaseInsensitive);
    facts.ownSession = desktops.contains(QLatin1String(kOwnSessionDesktop));
    // The kiosk compositor has no shortcuts to hold back: the keyboard is the toy's from the start.
    facts.keyboardClosed = facts.ownSession;
    // A problem sentence is set for every session, even when keyboardClosed is true; it is only
    // shown when the keyboard is open.
    switch (facts.session) {
    case LockFacts::Session::X11:
        facts.keyboardProblem = ChildLock::tr("the desktop has not let the toy hold the keyboard yet.");
        break;
    case LockFacts::Session::Xwayland:
        facts.keyboardProblem = ChildLock::tr(
            "the toy runs in the desktop's compatibility mode, where it cannot hold back the desktop's key combinations.");
        break;
    case LockFacts::Session::Wayland:
        facts.keyboardProblem = ChildLock::tr("the desktop has not agreed to hold back its key combinations.");
        break;
    case LockFacts::Session::Other:
        facts.keyboardProblem = ChildLock::tr("this display cannot keep the keyboard to one window.");
        break;
    }
    return facts;
}

namespace {

QStringList OwnSessionKeyboardLines()
{
    return {ChildLock::tr("Still open: Alt+Print Screen with certain letters can restart the computer."),
            ChildLock::tr("Every other key belongs to the toy: this login session has no key combinations "
                          "of its own, and Ctrl+Alt+F1 to F12 do not switch to another screen.")};
}

QStringList DesktopKeyboardLines(const LockFacts& facts)
{
    QStringList lines;
    // Only GNOME on Wayland gets the extra note that the Windows key with Escape hands its key
    // combinations back.
    if (facts.gnome && facts.session == LockFacts::Session::Wayland)
        lines << ChildLock::tr("Still open: Ctrl+Alt+F1 to F12 switch to another screen, Alt+Print Screen with "
                               "certain letters can restart the computer, and the Windows key with Escape gives "
                               "the desktop its key combinations back.");
    else
        lines << ChildLock::tr("Still open: Ctrl+Alt+F1 to F12 switch to another screen, and Alt+Print Screen "
                               "with certain letters can restart the computer.");
    // When the keyboard is open, the session's problem sentence comes before the list of keys that
    // still reach the desktop.
    if (facts.keyboardClosed)
        lines << ChildLock::tr("The desktop's key combinations (Alt+Tab, Alt+F4, the Windows key) are held back.");
    else
        lines << ChildLock::tr("The keyboard is NOT locked: %1 Alt+Tab, Alt+F4 and the Windows key still reach "
                               "the desktop.")
                     .arg(facts.keyboardProblem);
    return lines;
}

}  // namespace

QString WayOutText()
{
    // Integer division drops any fraction of a second: a 2500 ms hold would read as 2 seconds.
    return ChildLock::tr("Child lock is on. To leave, hold Ctrl+Alt+Shift+P for %1 seconds.")
        .arg(ExitChord::kHoldMs / 1000);
}

QString StartScreenText(const LockFacts& facts)
{
    QStringList lines;
    lines << WayOutText();
    // The toy's own session replaces the desktop keyboard lines entirely, since it has no desktop
    // shortcuts to report.
    lines << (facts.ownSession ? OwnSessionKeyboardLines() : DesktopKeyboardLines(facts));
    if (facts.powerKeysClosed)
        lines << ChildLock::tr("The power and sleep keys are closed.");
    else
        lines << ChildLock::tr("The power and sleep keys still work: %1.").arg(facts.powerKeysProblem);
    if (facts.session == LockFacts::Session::Xwayland)
        lines << ChildLock::tr("Other screens may stay uncovered: in its compatibility mode, the desktop may put every lock "
                               "window on one screen.");
    if (!facts.screenKeptOn) lines << ChildLock::tr("The screen may blank when nobody touches the keyboard or mouse.");
    // The play options' sentences always come last.
    if (!facts.optionsNote.isEmpty()) lines << facts.optionsNote;
    // Each fact is its own line, with the way out first.
    return lines.join(QLatin1Char('\n'));
}

QString NotLockedLine(const LockFacts& facts)
{
    // Carries the same problem sentence as the start screen, for stderr.
    return ChildLock::tr("child lock: the keyboard is not locked: %1").arg(facts.keyboardProblem);
}

QString NowLockedLine()
{
    return ChildLock::tr("child lock: the keyboard is locked now.");
}
