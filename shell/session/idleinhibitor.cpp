// SPDX-License-Identifier: GPL-3.0-or-later
#include "idleinhibitor.h"

#include "busconnector.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

#include <functional>

namespace {

constexpr auto kScreenSaverService = "org.freedesktop.ScreenSaver";
constexpr auto kScreenSaverPath = "/org/freedesktop/ScreenSaver";
constexpr auto kPortalService = "org.freedesktop.portal.Desktop";
constexpr auto kPortalPath = "/org/freedesktop/portal/desktop";
constexpr auto kPortalInterface = "org.freedesktop.portal.Inhibit";
constexpr auto kRequestInterface = "org.freedesktop.portal.Request";

// UnInhibit takes back the cookie that the screen saver's Inhibit returned; the service name
// doubles as the interface name.
QDBusMessage UnInhibitMessage(unsigned cookie)
{
    QDBusMessage message = QDBusMessage::createMethodCall(kScreenSaverService, kScreenSaverPath, kScreenSaverService,
                                                          QStringLiteral("UnInhibit"));
    message << cookie;
    return message;
}

// Closing the Request object that the portal's Inhibit returned ends that inhibition.
QDBusMessage CloseMessage(const QDBusObjectPath& request)
{
    return QDBusMessage::createMethodCall(kPortalService, request.path(), kRequestInterface, QStringLiteral("Close"));
}

// An answer that arrives after its inhibitor is gone is released on arrival,
// or the screen would stay on for good.
void ReleaseWhenAnswered(QDBusConnection bus, QDBusPendingCallWatcher* watcher,
                         std::function<QDBusMessage(const QDBusMessage&)> release)
{
    // Null means no call is pending: the answer was already handled, or the call was never made.
    if (!watcher) return;
    // Cut from the inhibitor's answer slots so no slot runs on a destroyed object. Unparented, the
    // watcher outlives the inhibitor and deletes itself once the answer arrives.
    watcher->disconnect();
    watcher->setParent(nullptr);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [bus, watcher, release] {
        const QDBusMessage answer = watcher->reply();
        // Only a successful reply carrying the cookie or request path holds anything to release.
        if (answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty())
            QDBusConnection(bus).asyncCall(release(answer), CIdleInhibitor::kReleaseTimeoutMs);
        watcher->deleteLater();
    });
}

}  // namespace

CIdleInhibitor::CIdleInhibitor(const QString& reason, QObject* parent) : QObject(parent)
{
    // The callback runs on this object's thread and is skipped if the inhibitor is destroyed
    // first.
    ConnectToBusLater(BusKind::Session, this,
                      [this, reason](const QDBusConnection& bus, const QString&) { OnBus(bus, reason); });
}

CIdleInhibitor::~CIdleInhibitor()
{
    Release();
}

void CIdleInhibitor::OnBus(const QDBusConnection& bus, const QString& reason)
{
    // Kept for Release, which sends its calls over the same connection.
    m_bus = bus;
    if (m_bus.isConnected()) {
        AskScreenSaver(reason);
        AskPortal(reason);
        return;
    }
    // With no bus, Changed fires once; with a bus it fires once per answer, twice in all.
    m_screenSaver = Outcome::Unavailable;
    m_portal = Outcome::Unavailable;
    emit Changed();
}

void CIdleInhibitor::AskScreenSaver(const QString& reason)
{
    QDBusMessage message = QDBusMessage::createMethodCall(kScreenSaverService, kScreenSaverPath, kScreenSaverService,
                                                          QStringLiteral("Inhibit"));
    message << QCoreApplication::applicationName() << reason;
    m_screenSaver = Outcome::Pending;
    m_screenSaverCall =
        new QDBusPendingCallWatcher(m_bus.asyncCall(message, kAskTimeoutMs), this);
    connect(m_screenSaverCall, &QDBusPendingCallWatcher::finished, this, &CIdleInhibitor::OnScreenSaverAnswer);
}

void CIdleInhibitor::AskPortal(const QString& reason)
{
    QDBusMessage message =
        QDBusMessage::createMethodCall(kPortalService, kPortalPath, kPortalInterface, QStringLiteral("Inhibit"));
    const QVariantMap options{{QStringLiteral("reason"), reason}};
    // The portal's arguments: an empty window identifier, the flags, and the reason in the options
    // map.
    message << QString() << kPortalIdleFlag << options;
    m_portal = Outcome::Pending;
    m_portalCall = new QDBusPendingCallWatcher(m_bus.asyncCall(message, kAskTimeoutMs), this);
    connect(m_portalCall, &QDBusPendingCallWatcher::finished, this, &CIdleInhibitor::OnPortalAnswer);
}

void CIdleInhibitor::OnScreenSaverAnswer(QDBusPendingCallWatcher* watcher)
{
    const QDBusPendingReply<unsigned> reply = *watcher;
    // Cleared before anything else, so Release no longer treats this call as pending.
    m_screenSaverCall = nullptr;
    watcher->deleteLater();
    if (reply.isError()) {
        m_screenSaver = Outcome::Unavailable;
    } else {
        // Kept so that Release can hand the same cookie back through UnInhibit.
        m_cookie = reply.value();
        m_screenSaver = Outcome::Held;
    }
    emit Changed();
}

void CIdleInhibitor::OnPortalAnswer(QDBusPendingCallWatcher* watcher)
{
    const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
    m_portalCall = nullptr;
    watcher->deleteLater();
    if (reply.isError()) {
        m_portal = Outcome::Unavailable;
    } else {
        m_request = reply.value();
        m_portal = Outcome::Held;
    }
    emit Changed();
}

void CIdleInhibitor::Release()
{
    // A call still unanswered at this point is released later, when its answer arrives, by the
    // detached watcher.
    ReleaseWhenAnswered(m_bus, m_screenSaverCall, [](const QDBusMessage& answer) {
        return UnInhibitMessage(answer.arguments().constFirst().toUInt());
    });
    ReleaseWhenAnswered(m_bus, m_portalCall, [](const QDBusMessage& answer) {
        return CloseMessage(qvariant_cast<QDBusObjectPath>(answer.arguments().constFirst()));
    });

    // Both releases go out together; waiting for their answers makes sure
    // they left before a quitting program closes its connection.
    QList<QDBusPendingCall> releases;
    // Only an inhibition already granted is released now; a pending one has been left to its
    // watcher above.
    if (m_screenSaver == Outcome::Held) releases << m_bus.asyncCall(UnInhibitMessage(m_cookie), kReleaseTimeoutMs);
    if (m_portal == Outcome::Held) releases << m_bus.asyncCall(CloseMessage(m_request), kReleaseTimeoutMs);
    for (QDBusPendingCall& release : releases) release.waitForFinished();
}
