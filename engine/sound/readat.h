// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a header field at a known offset of an open file, without moving
// the file's position, for the checks made before the mixer reads a file.

#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

// True when all `bytes` were read; false at the file's end or on an error.
inline bool ReadAt(int fd, off_t at, void* buffer, std::size_t bytes)
{
    std::size_t got = 0;
    while (got < bytes) {
        const ssize_t n = pread(fd, static_cast<char*>(buffer) + got, bytes - got, at + off_t(got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got += std::size_t(n);
    }
    return true;
}
