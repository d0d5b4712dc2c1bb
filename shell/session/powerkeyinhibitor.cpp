// SPDX-License-Identifier: GPL-3.0-or-later
#include "powerkeyinhibitor.h"

#include "busconnector.h"
#include "childlocktr.h"

#include <QCoreApplication>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

// Asks logind on the system bus for a "block" inhibitor on the power, suspend and hibernate keys
// and sorts the result into Held, Refused or Unavailable. The constructor only schedules the bus
// connection; OnBus sends Inhibit without waiting, OnAnswer reads the reply or its error, and
// Settle stores the outcome with its problem text and emits Changed. The descriptor kept in m_lock
// is the lock itself. m_call marks the one request still out, so the destructor can let it finish
// on its own.
constexpr auto kLogindService = "org.freedesktop.login1";
constexpr auto kLogindPath = "/org/freedesktop/login1";
constexpr auto kManagerInterface = "org.freedesktop.login1.Manager";

// Errors that mean logind never looked at the request, as opposed to turning it down.
bool IsNoAnswer(QDBusError::ErrorType error)
{
    return error == QDBusError::NoReply || error == QDBusError::Timeout || error == QDBusError::TimedOut ||
           error == QDBusError::Disconnected;
}

// Errors meaning nothing at that name, path, interface or method answered, so logind is taken as
// absent rather than refusing.
bool IsNoLogind(QDBusError::ErrorType error)
{
    return error == QDBusError::ServiceUnknown || error == QDBusError::UnknownObject ||
           error == QDBusError::UnknownInterface || error == QDBusError::UnknownMethod;
}

}  // namespace

CPowerKeyInhibitor::CPowerKeyInhibitor(const QString& why, QObject* parent) : QObject(parent)
{
    ConnectToBusLater(BusKind::System, this, [this, why](const QDBusConnection& bus, const QString& problem) {
        OnBus(bus, problem, why);
    });
}

// Dropping the descriptor closes it; a call still out is left to close what it brings.
CPowerKeyInhibitor::~CPowerKeyInhibitor()
{
    if (!m_call) return;
    // Cutting its connections keeps OnAnswer from running on a destroyed object. Unparenting keeps
    // this object's child deletion from taking the watcher with it before the reply lands.
    m_call->disconnect();
    m_call->setParent(nullptr);
    // The reply, and any descriptor in it, is dropped with the watcher.
    connect(m_call, &QDBusPendingCallWatcher::finished, m_call, &QObject::deleteLater);
}

void CPowerKeyInhibitor::OnBus(const QDBusConnection& bus, const QString& problem, const QString& why)
{
    if (!bus.isConnected()) {
        Settle(Outcome::Unavailable, problem);
        return;
    }
    QDBusMessage message =
        QDBusMessage::createMethodCall(kLogindService, kLogindPath, kManagerInterface, QStringLiteral("Inhibit"));
    message << QString::fromLatin1(kWhat) << QCoreApplication::applicationName() << why << QStringLiteral("block");
    // The watcher is a child of this object, so it goes with it unless the destructor detaches it
    // first.
    m_call = new QDBusPendingCallWatcher(QDBusConnection(bus).asyncCall(message, kAskTimeoutMs), this);
    connect(m_call, &QDBusPendingCallWatcher::finished, this, &CPowerKeyInhibitor::OnAnswer);
}

void CPowerKeyInhibitor::OnAnswer(QDBusPendingCallWatcher* watcher)
{
    const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *watcher;
    // Cleared first so the destructor never detaches a watcher already queued for deletion.
    m_call = nullptr;
    watcher->deleteLater();
    // A reply with no error but an invalid descriptor falls through to the last branch, Refused
    // with "sent no lock".
    if (!reply.isError() && reply.value().isValid()) {
        m_lock = reply.value();
        Settle(Outcome::Held, QString());
        return;
    }
    const QDBusError error = reply.error();
    // A successful reply carries NoError, which neither helper matches, so only real errors reach
    // the first two branches.
    if (IsNoAnswer(error.type()))
        Settle(Outcome::Unavailable, ChildLock::tr("logind did not answer"));
    else if (IsNoLogind(error.type()))
        Settle(Outcome::Unavailable, ChildLock::tr("no logind on the system bus"));
    else if (reply.isError())
        Settle(Outcome::Refused, ChildLock::tr("logind refused: %1").arg(error.message()));
    else
        Settle(Outcome::Refused, ChildLock::tr("logind sent no lock"));
}

void CPowerKeyInhibitor::Settle(Outcome outcome, const QString& problem)
{
    m_outcome = outcome;
    m_problem = problem;
    emit Changed();
}
