// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt ends the process with a fatal message (an abort and a core dump) when the
// window system cannot be reached while the application object is made: no
// DISPLAY for X11, no Wayland compositor, a platform plugin that will not
// load. While a guard lives, that ending becomes one line on stderr,
// "<program>: no usable display: <Qt's first complaint>", and exit status 1.
// Qt's other messages meanwhile are held back and passed on when the guard
// goes, so a start that works loses nothing and one that fails says one thing.

#include <QString>

class CPlatformGuard {
public:
    explicit CPlatformGuard(const QString& program);
    ~CPlatformGuard();
    CPlatformGuard(const CPlatformGuard&) = delete;
    CPlatformGuard& operator=(const CPlatformGuard&) = delete;
};
