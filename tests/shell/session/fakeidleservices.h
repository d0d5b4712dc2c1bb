// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stand-ins for the desktop's screen saver and portal on the test's own bus,
// answering from a thread of their own (as another process would) and writing
// every call into a journal the test reads.

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QThread>
#include <QVariantMap>

// A list of lines guarded by a mutex, because the fakes add to it from their own thread while the
// test reads it from its main thread; Lines hands back a copy taken under the lock.
class Journal {
public:
    void Add(const QString& line)
    {
        QMutexLocker lock(&m_mutex);
        m_lines << line;
    }
    QStringList Lines() const
    {
        QMutexLocker lock(&m_mutex);
        return m_lines;
    }

private:
    // Mutable so that Lines, which is const, can still lock it.
    mutable QMutex m_mutex;
    QStringList m_lines;
};

// Hands out cookies counting up from 41, so the first Inhibit journals and returns 41 and the next
// 42. With answers false, setDelayedReply keeps Qt from replying with the returned cookie, so the
// caller waits while the call is still journaled and its cookie used up.
class FakeScreenSaver : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    FakeScreenSaver(Journal& journal, bool answers) : m_journal(journal), m_answers(answers) {}

public slots:
    uint Inhibit(const QString& application, const QString& reason)
    {
        m_journal.Add(QStringLiteral("Inhibit %1 %2 -> %3").arg(application, reason).arg(m_nextCookie));
        if (!m_answers) setDelayedReply(true);
        return m_nextCookie++;
    }
    void UnInhibit(uint cookie) { m_journal.Add(QStringLiteral("UnInhibit %1").arg(cookie)); }

private:
    Journal& m_journal;
    bool m_answers;
    uint m_nextCookie = 41;
};

// One portal request at the path it was made for; Close journals that path, so a test can check
// which request was closed.
class FakeRequest : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")
public:
    FakeRequest(Journal& journal, QString path) : m_journal(journal), m_path(std::move(path)) {}

public slots:
    void Close() { m_journal.Add("Close " + m_path); }

private:
    Journal& m_journal;
    QString m_path;
};

class FakePortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Inhibit")
public:
    FakePortal(Journal& journal, bool answers) : m_journal(journal), m_answers(answers) {}

public slots:
    // The counter is bumped before use, so a fresh portal's first request is .../t1 and its third
    // .../t3, whether answered or not; the window is quoted so an empty one shows as ''. Only an
    // answered call gets a request object, registered on the connection the call came in on.
    QDBusObjectPath Inhibit(const QString& window, uint flags, const QVariantMap& options)
    {
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/1_1/t%1").arg(++m_requests);
        m_journal.Add(QStringLiteral("Portal Inhibit '%1' %2 %3 -> %4")
                          .arg(window)
                          .arg(flags)
                          .arg(options.value("reason").toString(), path));
        if (!m_answers) {
            setDelayedReply(true);
            return {};
        }
        auto* request = new FakeRequest(m_journal, path);
        // Parented to the portal, so deleting the portal in the destructor deletes every request
        // too.
        request->setParent(this);
        connection().registerObject(path, request, QDBusConnection::ExportAllSlots);
        return QDBusObjectPath(path);
    }

private:
    Journal& m_journal;
    bool m_answers;
    int m_requests = 0;
};

// Owns both names on a connection of its own while it lives. With `answers`
// false they take every Inhibit call and never reply, like a hung service.
class FakeIdleServices {
public:
    // The host and both objects belong to m_thread, so calls are answered there even while the
    // test thread blocks; the setup runs blocking, so the constructor returns only once it is
    // done. m_ready needs both names, and the second is not asked for if the first fails.
    explicit FakeIdleServices(bool answers = true)
    {
        m_host.moveToThread(&m_thread);
        m_thread.start();
        QMetaObject::invokeMethod(
            &m_host,
            [this, answers] {
                QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, kName);
                m_screenSaver = new FakeScreenSaver(m_journal, answers);
                m_portal = new FakePortal(m_journal, answers);
                bus.registerObject("/org/freedesktop/ScreenSaver", m_screenSaver, QDBusConnection::ExportAllSlots);
                bus.registerObject("/org/freedesktop/portal/desktop", m_portal, QDBusConnection::ExportAllSlots);
                m_ready = bus.registerService("org.freedesktop.ScreenSaver") &&
                          bus.registerService("org.freedesktop.portal.Desktop");
            },
            Qt::BlockingQueuedConnection);
    }
    // Leaves the bus before deleting the objects, on their own thread, so no call reaches a
    // deleted object; the thread is stopped and joined before the members are destroyed.
    ~FakeIdleServices()
    {
        QMetaObject::invokeMethod(
            &m_host,
            [this] {
                QDBusConnection::disconnectFromBus(kName);
                delete m_screenSaver;
                delete m_portal;
            },
            Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

    bool IsReady() const { return m_ready; }
    QStringList Calls() const { return m_journal.Lines(); }

private:
    static constexpr auto kName = "fake-idle-services";
    Journal m_journal;
    QThread m_thread;
    // Only there to be moved to m_thread, so lambdas queued on it run on that thread.
    QObject m_host;
    FakeScreenSaver* m_screenSaver = nullptr;
    FakePortal* m_portal = nullptr;
    bool m_ready = false;
};
