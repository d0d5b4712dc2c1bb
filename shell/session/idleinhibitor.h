// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QObject>
#include <QString>

class QDBusPendingCallWatcher;

// Keeps the screen from blanking or locking while the object lives, through
// both services a desktop may answer on the session bus: the screen saver's
// Inhibit (cookie, UnInhibit) and the desktop portal's Inhibit with the idle
// flag (a request object, closed to release).
//
// Asking never waits on the bus, connection set-up included: the answers
// arrive later and Changed() reports them. Releasing, in the destructor, waits at most
// kReleaseTimeoutMs so the release is on the wire before a quitting program
// goes. A missing bus or service is an ordinary outcome (Unavailable): the
// caller says the screen may blank and carries on.
class CIdleInhibitor : public QObject {
    Q_OBJECT
public:
    enum class Outcome { Pending, Held, Unavailable };
    Q_ENUM(Outcome)

    static constexpr int kAskTimeoutMs = 3000;
    static constexpr int kReleaseTimeoutMs = 500;
    // The portal's flag for "do not go idle".
    static constexpr unsigned kPortalIdleFlag = 8;

    explicit CIdleInhibitor(const QString& reason, QObject* parent = nullptr);
    ~CIdleInhibitor() override;

    Outcome ScreenSaver() const { return m_screenSaver; }
    Outcome Portal() const { return m_portal; }
    // Every answer is in.
    bool IsSettled() const { return m_screenSaver != Outcome::Pending && m_portal != Outcome::Pending; }
    // At least one service holds the screen on.
    bool KeepsScreenOn() const { return m_screenSaver == Outcome::Held || m_portal == Outcome::Held; }

signals:
    void Changed();

private:
    void OnBus(const QDBusConnection& bus, const QString& reason);
    void AskScreenSaver(const QString& reason);
    void AskPortal(const QString& reason);
    void OnScreenSaverAnswer(QDBusPendingCallWatcher* watcher);
    void OnPortalAnswer(QDBusPendingCallWatcher* watcher);
    void Release();

    QDBusConnection m_bus{QString()};
    Outcome m_screenSaver = Outcome::Pending;
    Outcome m_portal = Outcome::Pending;
    unsigned m_cookie = 0;
    QDBusObjectPath m_request;
    QDBusPendingCallWatcher* m_screenSaverCall = nullptr;
    QDBusPendingCallWatcher* m_portalCall = nullptr;
};
