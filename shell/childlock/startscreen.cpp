#include "startscreen.h"

#include "exitchord.h"

#include <QGuiApplication>
#include <QStringList>

LockFacts FactsOfThisSession()
{
    LockFacts facts;
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) {
        facts.session = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? LockFacts::Session::X11
                                                                        : LockFacts::Session::Xwayland;
    } else if (platform.startsWith(QLatin1String("wayland"))) {
        facts.session = LockFacts::Session::Wayland;
    }
    facts.gnome = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(':').contains(QLatin1String("GNOME"),
                                                                                     Qt::CaseInsensitive);
    switch (facts.session) {
    case LockFacts::Session::X11:
        facts.keyboardProblem = QStringLiteral("the keyboard grab has not been granted.");
        break;
    case LockFacts::Session::Xwayland:
        facts.keyboardProblem = QStringLiteral("running through Xwayland, which cannot stop the compositor's "
                                               "shortcuts.");
        break;
    case LockFacts::Session::Wayland:
        facts.keyboardProblem = QStringLiteral("the compositor has not agreed to hold back its shortcuts.");
        break;
    case LockFacts::Session::Other:
        facts.keyboardProblem = QStringLiteral("this display cannot keep the keyboard to one window.");
        break;
    }
    return facts;
}

QString StartScreenText(const LockFacts& facts)
{
    QStringList lines;
    lines << QStringLiteral("Child lock is on. To leave, hold Ctrl+Alt+Shift+P for %1 seconds.")
                 .arg(ExitChord::kHoldMs / 1000);
    QString always = QStringLiteral("Always open: Ctrl+Alt+F1 to F12 (switch consoles) and the kernel's SysRq keys");
    if (facts.gnome && facts.session == LockFacts::Session::Wayland)
        always += QStringLiteral("; GNOME's Super+Escape gives the desktop its shortcuts back");
    lines << always + QLatin1Char('.');
    if (facts.keyboardClosed)
        lines << QStringLiteral("The desktop's shortcuts (Alt+Tab, Alt+F4, Super) are closed.");
    else
        lines << QStringLiteral("The keyboard is NOT locked: ") + facts.keyboardProblem +
                     QStringLiteral(" Alt+Tab, Alt+F4 and Super still reach the desktop.");
    if (!facts.screenKeptOn) lines << QStringLiteral("The screen may blank when nobody touches the keyboard or mouse.");
    return lines.join(QLatin1Char('\n'));
}

QString NotLockedLine(const LockFacts& facts)
{
    return QStringLiteral("child lock: the keyboard is not locked: ") + facts.keyboardProblem;
}
