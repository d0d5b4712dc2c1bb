// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's icon as its windows show it: the frame, the dialogs and every
// message box, including those shown before the frame exists.

#include <QIcon>

QIcon AfxGetAppIcon();
