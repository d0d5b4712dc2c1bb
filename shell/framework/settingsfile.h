// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file behind the settings store, and whether it may be touched. Only a
// regular file of at most kMaxSettingsBytes (or no file yet, which writing
// creates) is read or written: a named pipe or device would block the program
// for ever, a folder cannot hold settings, and a huge file would stall every
// start and every save.

#include <QString>

inline constexpr qint64 kMaxSettingsBytes = 1024 * 1024;

// <config home>/<organisation>/<application>.conf, where the config home is
// $XDG_CONFIG_HOME when that is an absolute path, else ~/.config.
QString SettingsFilePath(const QString& organisation, const QString& application);

// False for anything there but a regular file of at most kMaxSettingsBytes
// (links followed); true where nothing is, or nothing can be reached.
bool IsUsableSettingsFile(const QString& path);

// The XDG base directory rules: a relative XDG_CONFIG_HOME is invalid and
// ignored. Removes such a value from the environment, so Qt and every library
// in the process agree on it; call before anything reads settings.
void IgnoreRelativeConfigHome();
