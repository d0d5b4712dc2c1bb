// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The signals that ask the program to end (a log-out, kill, Ctrl+C in the
// terminal): the one list the windows and the watcher of a locked run share.

#include <array>
#include <csignal>

inline constexpr std::array kEndSignals = {SIGTERM, SIGINT, SIGHUP};

inline sigset_t EndSignalSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : kEndSignals) sigaddset(&set, signal);
    return set;
}
