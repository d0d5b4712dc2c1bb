// SPDX-License-Identifier: GPL-3.0-or-later
#include "busconnector.h"
#include "childlocktr.h"

#include <QDBusError>
#include <QList>
#include <QPointer>
#include <QThread>

#include <memory>

namespace {

struct Outcome {
    QDBusConnection bus{QString()};
    QString problem;
};

// Named after the address too, so a bus that moves (a test's, a new login) is looked at anew.
QString ConnectionName(BusKind kind, const QString& address)
{
    return (kind == BusKind::System ? QStringLiteral("tapstorm-system-bus ") : QStringLiteral("tapstorm-session-bus ")) +
           address;
}

// Whole sentences for each bus, so each translates as a unit; they reach the lock's start note.
QString NoBusText(BusKind kind)
{
    return kind == BusKind::System ? ChildLock::tr("no system bus")
                                   : ChildLock::tr("no session bus");
}

QString SilentBusText(BusKind kind)
{
    return kind == BusKind::System ? ChildLock::tr("the system bus does not answer")
                                   : ChildLock::tr("the session bus does not answer");
}

QString UnconnectedBusText(BusKind kind, const QString& error)
{
    return (kind == BusKind::System ? ChildLock::tr("cannot connect to the system bus: %1")
                                    : ChildLock::tr("cannot connect to the session bus: %1"))
        .arg(error);
}

// Runs on the worker: the look first, so Qt's own set-up never meets a silent bus.
Outcome Connect(BusKind kind, const QString& address)
{
    Outcome outcome;
    switch (ProbeBus(address, kBusAnswerTimeoutMs)) {
    case BusState::Absent: outcome.problem = NoBusText(kind); return outcome;
    case BusState::Silent: outcome.problem = SilentBusText(kind); return outcome;
    case BusState::Answers: break;
    }
    const QString name = ConnectionName(kind, address);
    outcome.bus = QDBusConnection::connectToBus(address, name);
    if (!outcome.bus.isConnected()) {
        outcome.problem = UnconnectedBusText(kind, outcome.bus.lastError().message());
        QDBusConnection::disconnectFromBus(name);
    }
    return outcome;
}

// Workers still running when the application object goes are waited for, so
// none is inside Qt's D-Bus code while the process tears it down. Each is
// bounded by the answer timeout and a connection to a bus that answered.
QList<QPointer<QThread>> g_workers;

void WaitForWorkers()
{
    for (const QPointer<QThread>& worker : std::as_const(g_workers))
        if (worker) worker->wait(2 * kBusAnswerTimeoutMs);
    g_workers.clear();
}

}  // namespace

void ConnectToBusLater(BusKind kind, QObject* context, BusDone done)
{
    const QString address = BusAddress(kind);
    const QDBusConnection existing(ConnectionName(kind, address));
    if (existing.isConnected()) {
        done(existing, QString());
        return;
    }
    if (address.isEmpty() || !BusListening(address)) {
        done(QDBusConnection(QString()), NoBusText(kind));
        return;
    }
    auto outcome = std::make_shared<Outcome>();
    QThread* worker = QThread::create([outcome, kind, address] { *outcome = Connect(kind, address); });
    QObject::connect(worker, &QThread::finished, context, [outcome, done] { done(outcome->bus, outcome->problem); });
    QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    static const bool waitedForAtTheEnd = (qAddPostRoutine(&WaitForWorkers), true);
    Q_UNUSED(waitedForAtTheEnd);
    g_workers.removeAll(nullptr);
    g_workers << worker;
    worker->start();
}
