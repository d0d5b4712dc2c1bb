// SPDX-License-Identifier: GPL-3.0-or-later
#include "audiooutput.h"
#include "busprobe.h"
#include "childlock/supervisor.h"
#include "random.h"
#include "resources.h"
#include "tapstormapp.h"

#include <QApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kSessionBusAnswerMs = 500;
CTapstormApp g_theApp;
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

// Started locked, the toy runs in a child of a supervisor that starts it
// again should it crash, so a fault never leaves the child at the desktop.
// The supervisor forks before Qt starts and never runs Qt itself.
bool StartsLocked(int argc, char** argv)
{
    const CCommandLineInfo info = AfxParseCommandLine(argc, argv);
    return info.m_childLock &&
           (info.m_shellCommand == CCommandLineInfo::FileNew || info.m_shellCommand == CCommandLineInfo::FileOpen);
}

// Qt (global menu, accessibility, input methods) and the sound library
// connect to the session bus from the window thread and wait on it without
// limit: a bus that never answers would hang the toy before its first window.
void KeepTheBusFromHangingTheToy()
{
    if (KeepSessionBusFromHanging(kSessionBusAnswerMs) == BusState::Silent)
        std::fputs("tapstorm: the session bus does not answer; going on without it\n", stderr);
    // No global menu either: the menu bar stays in the frame.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
}

}  // namespace

int main(int argc, char** argv)
{
    // stderr may be a pipe nobody reads (`tapstorm 2>&1 | head -1`): a write
    // there must fail and be forgotten, not end the toy.
    std::signal(SIGPIPE, SIG_IGN);
    UseFixedClockFromEnvironment();
    KeepTheBusFromHangingTheToy();
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
    SetDisplayBell([] { QApplication::beep(); });
    if (!StartsLocked(argc, argv)) return AfxWinMain(argc, argv);
    SupervisorSetup supervisor;
    supervisor.runChild = [argc, argv] { return AfxWinMain(argc, argv); };
    return Supervise(supervisor);
}
