// SPDX-License-Identifier: GPL-3.0-or-later
#include "watcherlink.h"

#include "displayconnection.h"
#include "supervisor.h"
#include "x11grab.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSocketNotifier>

#include <poll.h>
#include <sys/socket.h>

// Outside a supervised child there is no link and no hello, beat or end request, so callers must
// handle a null result; the constructor is private, hence the explicit new.
std::unique_ptr<CWatcherLink> CWatcherLink::ForThisProcess(std::function<void()> onEndRequest)
{
    if (!ThisSupervisedChild()) return nullptr;
    return std::unique_ptr<CWatcherLink>(new CWatcherLink(std::move(onEndRequest)));
}

CWatcherLink::CWatcherLink(std::function<void()> onEndRequest) : m_onEndRequest(std::move(onEndRequest))
{
    const SupervisedChild& child = *ThisSupervisedChild();
    m_holderHolding = child.holderHolding;
    // The display connection first: from now on a crash leaves the screen covered.
    int connection = X11ConnectionFd();
    // X11 is tried first and Wayland only when there is no X11 connection; with neither, the hello
    // goes out with fd -1 and platform kOther, so it carries no descriptor.
    char platform = WatcherPlatform::kX11;
    if (connection < 0) {
        connection = WaylandConnectionFd();
        platform = connection < 0 ? WatcherPlatform::kOther : WatcherPlatform::kWayland;
    }
    SendToWatcher(WatcherMessage::kHello, connection, platform);
    m_notifier = std::make_unique<QSocketNotifier>(child.linkFd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &CWatcherLink::OnReadable);
    m_beat.setInterval(kBeatMs);
    connect(&m_beat, &QTimer::timeout, this, [] { SendToWatcher(WatcherMessage::kBeat); });
    m_beat.start();
    // The first beat as soon as the event loop runs.
    QTimer::singleShot(0, this, [] { SendToWatcher(WatcherMessage::kBeat); });
}

CWatcherLink::~CWatcherLink() = default;

bool CWatcherLink::Restarted() const
{
    return ThisSupervisedChild()->restarts > 0;
}

bool CWatcherLink::SafeMode() const
{
    return ThisSupervisedChild()->safeMode;
}

// MSG_DONTWAIT keeps a wake-up with nothing to read from blocking the event loop.
void CWatcherLink::OnReadable()
{
    char message = 0;
    const ssize_t got = ::recv(ThisSupervisedChild()->linkFd, &message, 1, MSG_DONTWAIT);
    if (got == 1) {
        OnMessage(message);
        return;
    }
    // The watcher is gone (the toy follows it through its parent-death signal): stop listening.
    if (got == 0) m_notifier->setEnabled(false);
}

void CWatcherLink::OnMessage(char message)
{
    if (message == WatcherMessage::kReleased) m_released = true;
    if (message == WatcherMessage::kEnd && m_onEndRequest) {
        // From the event loop: the request may come while the lock waits for an answer.
        QTimer::singleShot(0, this, [this] { m_onEndRequest(); });
    }
}

bool CWatcherLink::ReleaseHolder()
{
    // Nothing left held by a dead child: there is nothing to ask for, and the answer is yes at
    // once.
    if (!m_holderHolding) return true;
    m_released = false;
    if (!SendToWatcher(WatcherMessage::kRelease)) return false;
    const int link = ThisSupervisedChild()->linkFd;
    QElapsedTimer waited;
    waited.start();
    // Blocks the event loop for at most kReleaseWaitMs in all; each poll waits only the time left,
    // and a timeout or poll error just checks the clock again. A recv that does not yield one byte
    // ends the wait early. Every byte goes through OnMessage, so a kEnd that arrives before
    // kReleased still schedules the end request.
    while (!m_released && waited.elapsed() < kReleaseWaitMs) {
        pollfd readable{link, POLLIN, 0};
        if (::poll(&readable, 1, static_cast<int>(kReleaseWaitMs - waited.elapsed())) <= 0) continue;
        char message = 0;
        if (::recv(link, &message, 1, MSG_DONTWAIT) != 1) break;
        OnMessage(message);
    }
    // On a timeout the flag stays set, so HolderHolding() still reports true and a later call asks
    // again.
    if (m_released) m_holderHolding = false;
    return m_released;
}

void CWatcherLink::SayLocked()
{
    if (m_saidLocked) return;
    m_saidLocked = true;
    // Once the watcher hears kLocked it lets go of its copy, so there is nothing left for
    // ReleaseHolder to ask for.
    m_holderHolding = false;
    SendToWatcher(WatcherMessage::kLocked);
}
