// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SIGTERM, SIGINT and SIGHUP (a log-out, kill, Ctrl+C in the terminal) turned
// into a call on the thread that runs the event loop, so the program can end
// the same orderly way as File Exit. The signal handler itself only writes a
// byte to a pipe; a second such signal ends the process at once, in case the
// orderly way is stuck.

#include <QSocketNotifier>

#include <functional>
#include <memory>

class EndSignals {
public:
    // Needs the Qt application object. Handlers are installed until destruction.
    explicit EndSignals(std::function<void()> onSignal);
    ~EndSignals();
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

private:
    void OnReadable();

    std::function<void()> m_onSignal;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
