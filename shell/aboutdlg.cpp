// SPDX-License-Identifier: GPL-3.0-or-later
#include "aboutdlg.h"

#include "resources.h"

// Passes IDD_ABOUTBOX to CDialog; the class adds no behaviour of its own.
CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}
