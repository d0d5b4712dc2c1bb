// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsfile.h"

#include "fileaccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QtGlobal>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

// Only a regular file passes: pipes, devices and folders fail S_ISREG. Its size must also be
// within the limit.
bool IsUsable(const struct stat& status)
{
    return S_ISREG(status.st_mode) && status.st_size <= kMaxSettingsBytes;
}

// At most one byte more than the largest file, so a file that grew past it meanwhile shows.
bool ReadAll(int fd, QByteArray& bytes)
{
    char buffer[16384];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        // A read interrupted by a signal is retried rather than reported as a failure.
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        if (count == 0) return true;
        bytes.append(buffer, count);
        // Reading stops once the limit is exceeded, leaving the caller to see the excess.
        if (bytes.size() > kMaxSettingsBytes) return true;
    }
}

SettingsFileContent ReadOpened(int fd)
{
    struct stat status {};
    // fstat checks the object actually opened, which can differ from what stat saw before the
    // open.
    if (::fstat(fd, &status) != 0) return {SettingsFileContent::Unreadable, {}};
    if (!IsUsable(status)) return {SettingsFileContent::Refused, {}};
    SettingsFileContent content{SettingsFileContent::Read, {}};
    if (!ReadAll(fd, content.bytes)) return {SettingsFileContent::Unreadable, {}};
    // A file that was small at the stat but grew during the read is refused as well.
    if (content.bytes.size() > kMaxSettingsBytes) return {SettingsFileContent::Refused, {}};
    // Qt takes the mark for part of the first line and then counts the file as malformed.
    if (content.bytes.startsWith(kByteOrderMark)) content.bytes.remove(0, sizeof kByteOrderMark - 1);
    return content;
}

QByteArray ReadCopy(const QString& path)
{
    QFile file(path);
    // Any open failure gives empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

QString SettingsFilePath(const QString& organisation, const QString& application)
{
    IgnoreRelativeConfigHome();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' + organisation + '/' +
           application + QStringLiteral(".conf");
}

SettingsFileContent ReadSettingsFile(const QString& path)
{
    const QByteArray name = NativePath(path);
    struct stat before {};
    // Nothing there, or nothing reachable: reading finds nothing and writing
    // fails the ordinary way, without blocking.
    if (::stat(name.constData(), &before) != 0) return {SettingsFileContent::Missing, {}};
    if (!IsUsable(before)) return {SettingsFileContent::Refused, {}};
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    // A file that vanished between stat and open counts as Missing rather than Unreadable.
    if (fd < 0) return {errno == ENOENT ? SettingsFileContent::Missing : SettingsFileContent::Unreadable, {}};
    SettingsFileContent content = ReadOpened(fd);
    ::close(fd);
    return content;
}

std::optional<QByteArray> WrittenIniValue(QByteArrayView ini, QByteArrayView section, QByteArrayView entry)
{
    std::optional<QByteArray> value;
    bool inSection = false;
    while (!ini.isEmpty()) {
        const qsizetype end = ini.indexOf('\n');
        QByteArrayView line = ini.first(end < 0 ? ini.size() : end);
        // The view advances past the newline; with no newline left, this line is the last.
        ini = end < 0 ? QByteArrayView() : ini.sliced(end + 1);
        if (line.endsWith('\r')) line.chop(1);
        const QByteArrayView trimmed = line.trimmed();
        if (trimmed.startsWith('[')) {
            // A header selects the section only on an exact match. "[Settings]" has length 10 and
            // matches a section "Settings" of length 8; "[Settings2]" does not.
            inSection = trimmed.size() == section.size() + 2 && trimmed.endsWith(']') &&
                        trimmed.sliced(1, section.size()) == section;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        // Only the key is trimmed, not the value, so "a = 1" yields " 1". A later matching line
        // overwrites an earlier one.
        if (inSection && equals >= 0 && line.first(equals).trimmed() == entry)
            value = line.sliced(equals + 1).toByteArray();
    }
    return value;
}

std::unique_ptr<CSettingsStore> CSettingsStore::Open(const QString& path)
{
    SettingsFileContent content = ReadSettingsFile(path);
    // An Unreadable file still gives a store. It reads as empty and is never written.
    if (content.state == SettingsFileContent::Refused) return nullptr;
    return std::unique_ptr<CSettingsStore>(new CSettingsStore(path, std::move(content)));
}

CSettingsStore::CSettingsStore(QString path, SettingsFileContent content)
    : m_path(std::move(path)),
      m_bytes(std::move(content.bytes)),
      m_writable(content.state != SettingsFileContent::Unreadable)
{
}

CSettingsStore::~CSettingsStore() = default;

QSettings& CSettingsStore::Settings()
{
    // The copy and the QSettings over it are made on the first call only; later calls return the
    // same object.
    if (m_settings) return *m_settings;
    m_copy = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/tapstorm-settings-XXXXXX.conf"));
    // The copy is used only if every byte was written and flushed; a partial copy would read as
    // different settings.
    if (m_copy->open() && m_copy->write(m_bytes) == m_bytes.size() && m_copy->flush()) {
        m_copy->close();
        m_settings = std::make_unique<QSettings>(m_copy->fileName(), QSettings::IniFormat);
    } else {
        // A place nothing can be read from and writing to fails, without blocking.
        m_copy.reset();
        // /dev/null is no folder, so nothing can be read under this path and a sync to it fails.
        m_settings = std::make_unique<QSettings>(QStringLiteral("/dev/null/settings.conf"), QSettings::IniFormat);
    }
    return *m_settings;
}

// A read-side complaint of Qt's (QSettings::FormatError) is no write failure:
// what counts is whether the copy's bytes reached the file.
bool CSettingsStore::Commit()
{
    // Settings never opened means nothing could have changed.
    if (!m_settings) return true;
    m_settings->sync();
    // Only an access error counts as a failure here.
    if (m_settings->status() == QSettings::AccessError) return false;
    if (!m_copy) return true;  // nothing changed, or the sync would have failed
    // The copy is read back and compared with the original bytes; equal bytes mean there is
    // nothing to write. An unreadable copy reads as empty.
    const QByteArray written = ReadCopy(m_settings->fileName());
    if (written == m_bytes) return true;
    if (!m_writable) return false;
    // The folder is created for a Missing file, whose parent may not exist yet.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    // QSaveFile writes to a temporary file and replaces the target only at commit, so a failed
    // write leaves the old file whole.
    if (!file.open(QIODevice::WriteOnly) || file.write(written) != written.size() || !file.commit()) return false;
    // After a successful write, m_bytes holds what was written, so a second Commit with no new
    // change writes nothing.
    m_bytes = written;
    return true;
}

void IgnoreRelativeConfigHome()
{
    const QByteArray home = qgetenv("XDG_CONFIG_HOME");
    // Only a set, non-absolute value is removed; an absolute value or an unset variable is left as
    // it is.
    if (!home.isEmpty() && !home.startsWith('/')) qunsetenv("XDG_CONFIG_HOME");
}
