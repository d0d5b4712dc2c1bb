// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A stand-in for logind's Inhibit on the test's own bus, answering from a
// thread of its own (as another process would). It grants, refuses, or holds
// each call unanswered until told. A granted lock is the write end of a pipe;
// the stand-in keeps the read end and sees end-of-file once every copy of the
// lock is closed, which is how logind sees a lock end.

#include "fakeidleservices.h"

#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

class FakeLogindManager : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    enum class Mode { Grant, Refuse, Hold };

    FakeLogindManager(Journal& journal, Mode mode) : m_journal(journal), m_mode(mode) {}
    ~FakeLogindManager() override
    {
        if (m_readEnd >= 0) ::close(m_readEnd);
    }

    // The lock handed out most recently: its read end, or -1.
    int ReadEnd() const { return m_readEnd; }
    void AnswerHeldCall()
    {
        if (m_held.type() == QDBusMessage::MethodCallMessage) m_heldOn.send(GrantFor(m_held));
    }

public slots:
    QDBusUnixFileDescriptor Inhibit(const QString& what, const QString& who, const QString& why, const QString& mode)
    {
        m_journal.Add(QStringLiteral("Inhibit %1 %2 '%3' %4").arg(what, who, why, mode));
        setDelayedReply(true);
        switch (m_mode) {
        case Mode::Grant: connection().send(GrantFor(message())); break;
        case Mode::Refuse:
            connection().send(message().createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"),
                                                         QStringLiteral("Permission denied")));
            break;
        case Mode::Hold:
            m_held = message();
            m_heldOn = connection();
            break;
        }
        return {};
    }

private:
    QDBusMessage GrantFor(const QDBusMessage& call)
    {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) return call.createErrorReply(QDBusError::Failed, "no pipe");
        if (m_readEnd >= 0) ::close(m_readEnd);
        m_readEnd = ends[0];
        // The descriptor object holds a copy of the write end; the stand-in keeps none.
        const QDBusUnixFileDescriptor lock(ends[1]);
        ::close(ends[1]);
        return call.createReply(QVariant::fromValue(lock));
    }

    Journal& m_journal;
    Mode m_mode;
    int m_readEnd = -1;
    QDBusMessage m_held;
    QDBusConnection m_heldOn{QString()};
};

// Owns org.freedesktop.login1 on a connection of its own to the bus at
// `address` while it lives.
class FakeLogind {
public:
    using Mode = FakeLogindManager::Mode;

    FakeLogind(const QString& address, Mode mode)
    {
        m_host.moveToThread(&m_thread);
        m_thread.start();
        OnThread([&] {
            QDBusConnection bus = QDBusConnection::connectToBus(address, kName);
            m_manager = new FakeLogindManager(m_journal, mode);
            bus.registerObject("/org/freedesktop/login1", m_manager, QDBusConnection::ExportAllSlots);
            m_ready = bus.registerService("org.freedesktop.login1");
        });
    }
    ~FakeLogind()
    {
        OnThread([this] {
            QDBusConnection::disconnectFromBus(kName);
            delete m_manager;
        });
        m_thread.quit();
        m_thread.wait();
    }

    bool IsReady() const { return m_ready; }
    QStringList Calls() const { return m_journal.Lines(); }
    void AnswerHeldCall()
    {
        OnThread([this] { m_manager->AnswerHeldCall(); });
    }

    // Whether a lock was handed out and every copy of it is closed now.
    bool Released()
    {
        int readEnd = -1;
        OnThread([&] { readEnd = m_manager->ReadEnd(); });
        if (readEnd < 0) return false;
        pollfd hangUp{readEnd, POLLIN, 0};
        char byte = 0;
        return ::poll(&hangUp, 1, 0) == 1 && ::read(readEnd, &byte, 1) == 0;
    }

private:
    static constexpr auto kName = "fake-logind";

    void OnThread(const std::function<void()>& work)
    {
        QMetaObject::invokeMethod(&m_host, work, Qt::BlockingQueuedConnection);
    }

    Journal m_journal;
    QThread m_thread;
    QObject m_host;
    FakeLogindManager* m_manager = nullptr;
    bool m_ready = false;
};
