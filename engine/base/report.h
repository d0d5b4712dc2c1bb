// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one way of telling a parent something on stderr: a line
// "tapstorm: <text>". Plain C++, so the watcher, the sound thread and the
// windows all say things the same way.

#include <string>
#include <string_view>

// The name before the colon; "tapstorm" until set.
void SetReportName(std::string name);
const std::string& ReportName();

// Writes "<name>: <text>\n" with a single write, so lines from different
// threads and processes never interleave. Returns false when stderr is gone.
bool Report(std::string_view text);
inline bool Report(const char* text) { return Report(std::string_view(text)); }

// Writes text as it stands (a help page, a whole translated message) and
// flushes; false when it could not all be written.
bool WriteOut(int fd, std::string_view text);
