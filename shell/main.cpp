#include "audiooutput.h"
#include "random.h"
#include "resources.h"
#include "tapstormapp.h"

#include <QApplication>

#include <csignal>
#include <cstdlib>

namespace {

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

}  // namespace

int main(int argc, char** argv)
{
    // stderr may be a pipe nobody reads (`tapstorm 2>&1 | head -1`): a write
    // there must fail and be forgotten, not end the toy.
    std::signal(SIGPIPE, SIG_IGN);
    UseFixedClockFromEnvironment();
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
    SetDisplayBell([] { QApplication::beep(); });
    return AfxWinMain(argc, argv);
}
