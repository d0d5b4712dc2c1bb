// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QString>

class QDBusPendingCallWatcher;

// Keeps logind from acting on the power, suspend and hibernate keys while the
// object lives, on desktops that leave those keys to logind: its "block"
// inhibitor lock on the system bus. logind hands out the lock as a file
// descriptor; it holds while the descriptor is open and ends when this object
// closes it.
//
// Asking never waits on the bus, connection set-up included: the answer
// arrives later and Changed() reports it. An answer that arrives after the
// object is gone is closed on arrival. No bus, no logind, a refusal (polkit
// allows this lock to local sessions only) and no answer within kAskTimeoutMs
// are ordinary outcomes, told apart by Problem().
class CPowerKeyInhibitor : public QObject {
    Q_OBJECT
public:
    enum class Outcome { Pending, Held, Refused, Unavailable };
    Q_ENUM(Outcome)

    static constexpr int kAskTimeoutMs = 3000;
    static constexpr auto kWhat = "handle-power-key:handle-suspend-key:handle-hibernate-key";

    explicit CPowerKeyInhibitor(const QString& why, QObject* parent = nullptr);
    ~CPowerKeyInhibitor() override;

    Outcome GetOutcome() const { return m_outcome; }
    bool IsHeld() const { return m_outcome == Outcome::Held; }
    // Why the keys stay open, as words for a sentence ("logind refused: ..."); empty while held or asking.
    const QString& Problem() const { return m_problem; }

signals:
    void Changed();

private:
    void OnBus(const QDBusConnection& bus, const QString& problem, const QString& why);
    void OnAnswer(QDBusPendingCallWatcher* watcher);
    void Settle(Outcome outcome, const QString& problem);

    Outcome m_outcome = Outcome::Pending;
    QString m_problem;
    QDBusUnixFileDescriptor m_lock;
    QDBusPendingCallWatcher* m_call = nullptr;
};
