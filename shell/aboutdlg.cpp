#include "aboutdlg.h"

#include "resources.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}
