// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A socket that takes every connection and never says a word, like a bus
// daemon that is stopped or wedged: the kernel completes each connect from
// the listen queue, and nothing ever reads or writes.

#include <QString>
#include <QTemporaryDir>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class SilentBus {
public:
    SilentBus()
    {
        const QByteArray path = QFile::encodeName(m_folder.filePath("bus"));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        m_listening = m_fd >= 0 && ::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                      ::listen(m_fd, 64) == 0;
    }
    ~SilentBus()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    SilentBus(const SilentBus&) = delete;
    SilentBus& operator=(const SilentBus&) = delete;

    bool IsListening() const { return m_listening; }
    QString Address() const { return QStringLiteral("unix:path=") + m_folder.filePath("bus"); }

private:
    QTemporaryDir m_folder;
    int m_fd = -1;
    bool m_listening = false;
};
