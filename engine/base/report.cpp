// SPDX-License-Identifier: GPL-3.0-or-later
#include "report.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace {

// A function-local static is built on first use, so the name exists even when a report is made
// during another file's static initialisation.
std::string& Name()
{
    static std::string name = "tapstorm";
    return name;
}

}  // namespace

void SetReportName(std::string name)
{
    Name() = std::move(name);
}

const std::string& ReportName()
{
    return Name();
}

bool Report(std::string_view text)
{
    std::string line;
    // Three more bytes hold ": " and "\n", so the line is built in one allocation before its
    // single write.
    line.reserve(Name().size() + text.size() + 3);
    line.append(Name()).append(": ").append(text).append("\n");
    return WriteOut(STDERR_FILENO, line);
}

bool WriteOut(int fd, std::string_view text)
{
    // Whatever stdio holds for this descriptor goes first, in order.
    std::fflush(fd == STDOUT_FILENO ? stdout : stderr);
    // write may take only part of the text, so the loop writes the rest; an interrupted call
    // (EINTR) is retried, and any other error or a zero-byte write returns false with the
    // remainder unwritten.
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}
