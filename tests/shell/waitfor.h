#pragma once
// Polling for what another process does: a window appearing, a file written,
// pixels changing.

#include <QElapsedTimer>
#include <QThread>

#include <functional>

// Checks the condition every 50 ms for up to timeoutMs; its last answer.
inline bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        if (condition()) return true;
        QThread::msleep(50);
    }
    return condition();
}
