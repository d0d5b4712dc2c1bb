// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Wayland display connection's socket, for the child lock's watcher to
// hold a copy of (see childlock/supervisor.h): while any copy is open the
// compositor keeps the program's surfaces, focus and shortcut inhibitor,
// even after the program died.

// The socket of Qt's Wayland connection, or -1 off Wayland.
int WaylandConnectionFd();
