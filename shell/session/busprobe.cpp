// SPDX-License-Identifier: GPL-3.0-or-later
#include "busprobe.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr auto kSystemBusSocket = "unix:path=/var/run/dbus/system_bus_socket";
// Fails at once (a path under a file), so libdbus neither waits nor launches a bus.
constexpr auto kNoSessionBus = "unix:path=/dev/null/no-session-bus";

// A unix: entry of a D-Bus address as a socket address; nothing for other transports.
std::optional<sockaddr_un> UnixSocketOf(const QString& entry, bool& isUnix)
{
    isUnix = entry.startsWith(QLatin1String("unix:"));
    if (!isUnix) return std::nullopt;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    QByteArray name;
    bool abstract = false;
    const QStringList pairs = entry.mid(5).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& pair : pairs) {
        const QString key = pair.section(QLatin1Char('='), 0, 0);
        const QByteArray value = QByteArray::fromPercentEncoding(pair.section(QLatin1Char('='), 1).toLatin1());
        if (key == QLatin1String("path")) name = value;
        if (key == QLatin1String("abstract")) {
            name = value;
            abstract = true;
        }
        if (key == QLatin1String("runtime") && value == "yes" && qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
            name = qgetenv("XDG_RUNTIME_DIR") + "/bus";
    }
    const qsizetype room = qsizetype(sizeof address.sun_path) - 1;
    if (name.isEmpty() || name.size() > room) return std::nullopt;
    std::memcpy(address.sun_path + (abstract ? 1 : 0), name.constData(), size_t(name.size()));
    return address;
}

socklen_t LengthOf(const sockaddr_un& address)
{
    const bool abstract = address.sun_path[0] == '\0';
    const size_t name = abstract ? 1 + std::strlen(address.sun_path + 1) : std::strlen(address.sun_path) + 1;
    return socklen_t(offsetof(sockaddr_un, sun_path) + name);
}

// A connected socket, or -1. Unix sockets connect at once or not at all.
int Connect(const sockaddr_un& address)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), LengthOf(address)) == 0) return fd;
    ::close(fd);
    return -1;
}

// The first unix: entry that takes a connection, as a connected socket; -1
// when none does. onlyUnix says whether every entry was a unix: one.
int ConnectToFirst(const QString& address, bool& onlyUnix)
{
    onlyUnix = true;
    const QStringList entries = address.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& entry : entries) {
        bool isUnix = false;
        const std::optional<sockaddr_un> socketAddress = UnixSocketOf(entry, isUnix);
        onlyUnix &= isUnix;
        if (!socketAddress) continue;
        const int fd = Connect(*socketAddress);
        if (fd >= 0) return fd;
    }
    return -1;
}

// The client's first words: a zero byte, then the EXTERNAL mechanism with our
// uid in hex. A bus replies OK or REJECTED; either way it answers.
BusState AwaitHandshake(int fd, int timeoutMs)
{
    const QByteArray hello =
        QByteArray(1, '\0') + "AUTH EXTERNAL " + QByteArray::number(::getuid()).toHex() + "\r\n";
    if (::send(fd, hello.constData(), size_t(hello.size()), MSG_NOSIGNAL) != hello.size()) return BusState::Absent;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const int left = timeoutMs - int(clock.elapsed());
        if (left <= 0) return BusState::Silent;
        pollfd wait{fd, POLLIN, 0};
        const int ready = ::poll(&wait, 1, left);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return ready == 0 ? BusState::Silent : BusState::Absent;
        char reply[64];
        const ssize_t got = ::recv(fd, reply, sizeof reply, 0);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        return got > 0 ? BusState::Answers : BusState::Absent;
    }
}

}  // namespace

QString BusAddress(BusKind kind)
{
    if (kind == BusKind::System) {
        const QString address = qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS");
        return address.isEmpty() ? QString::fromLatin1(kSystemBusSocket) : address;
    }
    const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (!address.isEmpty()) return address;
    // What libdbus tries before launching a bus of its own.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty() || ::access(QFile::encodeName(runtime + "/bus").constData(), F_OK) != 0) return {};
    return QStringLiteral("unix:path=") + QString::fromLatin1(QUrl::toPercentEncoding(runtime + "/bus", "/"));
}

bool BusListening(const QString& address)
{
    bool onlyUnix = true;
    const int fd = ConnectToFirst(address, onlyUnix);
    if (fd < 0) return !onlyUnix;
    ::close(fd);
    return true;
}

BusState ProbeBus(const QString& address, int timeoutMs)
{
    bool onlyUnix = true;
    const int fd = ConnectToFirst(address, onlyUnix);
    if (fd < 0) return onlyUnix ? BusState::Absent : BusState::Answers;
    const BusState state = AwaitHandshake(fd, timeoutMs);
    ::close(fd);
    return state;
}

BusState KeepSessionBusFromHanging(int timeoutMs)
{
    const QString address = BusAddress(BusKind::Session);
    const BusState state = address.isEmpty() ? BusState::Absent : ProbeBus(address, timeoutMs);
    if (state != BusState::Answers) qputenv("DBUS_SESSION_BUS_ADDRESS", kNoSessionBus);
    return state;
}
