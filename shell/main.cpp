// SPDX-License-Identifier: GPL-3.0-or-later
#include "audiooutput.h"
#include "busprobe.h"
#include "random.h"
#include "report.h"
#include "resources.h"
#include "supervisor.h"
#include "tapstormapp.h"

#include <QApplication>

#include <csignal>
#include <cstdlib>

namespace {

constexpr int kSessionBusAnswerMs = 500;
std::int64_t g_fixedClock = 0;

std::int64_t FixedClock()
{
    return g_fixedClock;
}

// TAPSTORM_CLOCK=<seconds> replaces the calendar clock, so every set-up seeds
// the same random sequence; end-to-end tests predict the screen from it.
void UseFixedClockFromEnvironment()
{
    const char* value = std::getenv("TAPSTORM_CLOCK");
    if (!value || !*value) return;
    char* end = nullptr;
    const long long seconds = std::strtoll(value, &end, 10);
    if (*end != '\0') return;
    g_fixedClock = seconds;
    SetCalendarClock(&FixedClock);
}

// Qt (global menu, accessibility, input methods) and the sound library
// connect to the session bus from the window thread and wait on it without
// limit: a bus that never answers would hang the toy before its first window.
// Looked at once, before a watcher forks: the toys it starts inherit what was found.
void KeepTheBusFromHangingTheToy()
{
    if (KeepSessionBusFromHanging(kSessionBusAnswerMs) == BusState::Silent)
        Report("the session bus does not answer; going on without it");
}

// The toy itself: the application objects, Qt's and ours, exist from here on.
int RunToy(int argc, char** argv, const CTapstormCommandLine& commandLine)
{
    // No global menu either: the menu bar stays in the frame.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
    SetDisplayBell([] { QApplication::beep(); });
    // Static, as the framework expects of its one application: a process that
    // Qt ends with exit() from inside its loop finds it still there.
    static CTapstormApp app;
    app.SetCommandLine(commandLine);
    return AfxWinMain(argc, argv, commandLine, kTranslations);
}

}  // namespace

int main(int argc, char** argv)
{
    // stderr may be a pipe nobody reads (`tapstorm 2>&1 | head -1`): a write
    // there must fail and be forgotten, not end the toy.
    std::signal(SIGPIPE, SIG_IGN);
    UseFixedClockFromEnvironment();
    KeepTheBusFromHangingTheToy();
    CTapstormCommandLine commandLine;
    commandLine.ParseArguments(argc, argv);
    if (!commandLine.StartsLocked()) return RunToy(argc, argv, commandLine);
    // Started locked, the toy runs in a child of a watcher that starts it
    // again should it crash, so a fault never leaves the child at the
    // desktop. The watcher forks before any Qt or application object exists:
    // until then the process has only read its command line and looked at
    // the session bus's socket.
    SupervisorSetup supervisor;
    supervisor.runChild = [argc, argv, &commandLine] { return RunToy(argc, argv, commandLine); };
    return Supervise(supervisor);
}
