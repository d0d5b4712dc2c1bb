// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsfile.h"

#include "fileaccess.h"

#include <QStandardPaths>
#include <QtGlobal>

#include <sys/stat.h>

QString SettingsFilePath(const QString& organisation, const QString& application)
{
    IgnoreRelativeConfigHome();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' + organisation + '/' +
           application + QStringLiteral(".conf");
}

bool IsUsableSettingsFile(const QString& path)
{
    struct stat status {};
    // Nothing there, or nothing reachable: reading finds nothing and writing
    // fails the ordinary way, without blocking.
    if (::stat(NativePath(path).constData(), &status) != 0) return true;
    return S_ISREG(status.st_mode) && status.st_size <= kMaxSettingsBytes;
}

void IgnoreRelativeConfigHome()
{
    const QByteArray home = qgetenv("XDG_CONFIG_HOME");
    if (!home.isEmpty() && !home.startsWith('/')) qunsetenv("XDG_CONFIG_HOME");
}
