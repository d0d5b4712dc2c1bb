// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The locked toy's side of the link to its watcher (supervisor.h): it hands
// over its display connection at once, beats from the event loop so the
// watcher sees it is alive, says when its lock holds, and asks the watcher
// to let go of what a crashed lock left held. An end request from the
// watcher ends the toy the way SIGTERM does.

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class QSocketNotifier;

class CWatcherLink : public QObject {
    Q_OBJECT
public:
    static constexpr int kBeatMs = 500;
    // How long the watcher has to let go when asked.
    static constexpr int kReleaseWaitMs = 2000;

    // The link of a supervised child, or nullptr. Needs the Qt application
    // object; onEndRequest runs from the event loop.
    static std::unique_ptr<CWatcherLink> ForThisProcess(std::function<void()> onEndRequest);
    ~CWatcherLink() override;

    // Whether this toy was started again after an earlier one crashed.
    bool Restarted() const;
    // Sounds off: the toy stopped unexpectedly several times.
    bool SafeMode() const;
    // Whether what a crashed lock held (grabs, windows) is still held for this one to take over.
    bool HolderHolding() const { return m_holderHolding; }
    // Asks the watcher to let go of it and waits for the answer; true once it has.
    bool ReleaseHolder();
    // The lock holds (X11: the grabs; Wayland: the shortcuts or at least the
    // screen); said once, after which the watcher keeps nothing of earlier locks.
    void SayLocked();

private:
    explicit CWatcherLink(std::function<void()> onEndRequest);
    void OnReadable();
    // Acts on one byte from the watcher.
    void OnMessage(char message);

    std::function<void()> m_onEndRequest;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QTimer m_beat;
    bool m_holderHolding = false;
    bool m_saidLocked = false;
    bool m_released = false;
};
