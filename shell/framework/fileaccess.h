// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file operations behind the File commands, done with the system's own
// calls so every failure has its cause. Each returns 0 on success or the
// number of the file-error text that says what went wrong.
// None of them ever blocks on a named pipe or device.
//
// File names are bytes. A path travels as a QString in which every byte that
// is not part of valid UTF-8 is kept as the code unit U+DC80..U+DCFF, so each
// name on disk has exactly one QString and converts back to the same bytes.
// Paths reach the system only through NativePath.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The QString for a file name's bytes, and back.
QString PathFromNative(QByteArrayView bytes);
QByteArray NativePath(const QString& path);
// The path as shown to people: kept bytes become replacement characters.
QString DisplayPath(const QString& path);

// Opens path for reading (a regular file only) and closes it again; reads nothing.
int CheckOpenForReading(const QString& path);

// Creates path, or truncates it to zero bytes, and writes nothing. When path
// is the file `keep` under any name (the same device and inode: a hard link,
// a symlink, a bind mount), that file is only checked for writing and left
// exactly as it is, and *kept is set.
int CreateEmptyFile(const QString& path, const QString& keep = QString(), bool* kept = nullptr);

// The framework's file-error box: exclamation icon, the text with the full path for %1.
void ReportFileError(int textId, const QString& path);

// The full path the File commands show and compare (links resolved when the file exists).
QString FullPathOf(const QString& path);
// The absolute folder path holds, whether or not path exists.
QString FolderOf(const QString& path);
bool PathExists(const QString& path);
bool PathIsWritable(const QString& path);
// Makes folder the working directory; false when it cannot be entered.
bool SetWorkingDirectory(const QString& folder);
