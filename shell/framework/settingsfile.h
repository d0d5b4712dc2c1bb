// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file behind the settings store, and whether it may be touched. Only a
// regular file of at most kMaxSettingsBytes (or no file yet, which writing
// creates) is read or written: a named pipe or device would block the program
// for ever, a folder cannot hold settings, and a huge file would stall every
// start and every save. Qt never opens the file itself: its QSettings works on
// a private copy of the bytes read here, which Commit puts back in place.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>
#include <optional>

class QSettings;
class QTemporaryFile;

inline constexpr qint64 kMaxSettingsBytes = 1024 * 1024;

// <config home>/<organisation>/<application>.conf, where the config home is
// $XDG_CONFIG_HOME when that is an absolute path, else ~/.config.
QString SettingsFilePath(const QString& organisation, const QString& application);

// What reading the settings file found.
struct SettingsFileContent {
    enum State {
        Read,        // a regular file of at most kMaxSettingsBytes, read whole
        Missing,     // nothing there, or nothing reachable: reads as empty, writing creates it
        Unreadable,  // a regular file that could not be opened or read: reads as empty, never written
        Refused,     // anything else (a folder, a pipe, a device, a bigger file): never read or written
    };
    State state = Missing;
    QByteArray bytes;  // what was read, without a leading UTF-8 byte-order mark
};

// Reads the settings file without ever blocking. Anything but a regular file
// is refused before it is opened (opening a device can have effects of its
// own); the open is non-blocking all the same, and the open descriptor is
// checked again and read from, so a pipe or device swapped in meanwhile is
// refused, never waited on. Links are followed.
SettingsFileContent ReadSettingsFile(const QString& path);

// The value of `entry` in the [section] of settings-file bytes exactly as
// written: everything after the line's first '=' up to its end (a CR before
// the LF belongs to the end). The last one wins, as in QSettings. Keys and
// section names are compared as written, so this is for plain ASCII names;
// nullopt when the entry is not there.
std::optional<QByteArray> WrittenIniValue(QByteArrayView ini, QByteArrayView section, QByteArrayView entry);

// One use of the settings store, from reading the file to writing it back.
class CSettingsStore {
public:
    // nullptr when the file is refused (ReadSettingsFile).
    static std::unique_ptr<CSettingsStore> Open(const QString& path);
    ~CSettingsStore();
    CSettingsStore(const CSettingsStore&) = delete;
    CSettingsStore& operator=(const CSettingsStore&) = delete;

    // The file's bytes as read, without a byte-order mark.
    const QByteArray& Bytes() const { return m_bytes; }
    // The settings as the file held them, over a private copy; what changes
    // here reaches the file at Commit. When no copy can be made they read as
    // empty and Commit fails.
    QSettings& Settings();
    // Writes the settings back in place of the file, atomically, when they
    // changed. False when they changed and could not be written (as for a file
    // that could not be read: writing it would lose what it holds).
    bool Commit();

private:
    CSettingsStore(QString path, SettingsFileContent content);

    QString m_path;
    QByteArray m_bytes;
    bool m_writable;
    std::unique_ptr<QTemporaryFile> m_copy;
    std::unique_ptr<QSettings> m_settings;  // after m_copy: gone before it
};

// The XDG base directory rules: a relative XDG_CONFIG_HOME is invalid and
// ignored. Removes such a value from the environment, so Qt and every library
// in the process agree on it; call before anything reads settings.
void IgnoreRelativeConfigHome();
