// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The translation context of what the child lock says: its notes, its lines
// on stderr, and the reasons the desktop session's services give it.

#include <QCoreApplication>

struct ChildLock {
    Q_DECLARE_TR_FUNCTIONS(ChildLock)
};
