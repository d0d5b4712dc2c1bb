#pragma once
// The file operations behind the File commands, done with the system's own
// calls so every failure has its cause. Each returns 0 on success or the
// number of the file-error text that says what went wrong.
// None of them ever blocks on a named pipe or device.

#include <QString>

// Opens path for reading (a regular file only) and closes it again; reads nothing.
int CheckOpenForReading(const QString& path);

// Creates path, or truncates it to zero bytes, and writes nothing.
int CreateEmptyFile(const QString& path);

// Opens a regular file for writing without changing a byte of it, creating
// it empty when it is not there.
int CheckOpenForWriting(const QString& path);

// The framework's file-error box: exclamation icon, the text with the full path for %1.
void ReportFileError(int textId, const QString& path);

// The full path the File commands show and compare (links resolved when the file exists).
QString FullPathOf(const QString& path);
