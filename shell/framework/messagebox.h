// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The framework's message box, captioned with the application's title.

#include "messages.h"
#include "resources.h"

#include <QString>

#include <functional>

constexpr UINT MB_OK = 0x00;
constexpr UINT MB_YESNO = 0x04;
constexpr UINT MB_ICONSTOP = 0x10;
constexpr UINT MB_ICONQUESTION = 0x20;
constexpr UINT MB_ICONEXCLAMATION = 0x30;

constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Shows the box modally over the active window; returns IDOK, IDYES or IDNO.
int AfxMessageBox(const QString& text, UINT type = MB_OK);

// Seam for tests: answers in place of the box while set; nullptr restores the box.
using MessageBoxHook = std::function<int(const QString& text, UINT type)>;
void SetMessageBoxHook(MessageBoxHook hook);

// What every event handler's failure shows: "A required resource was unavailable."
void ReportResourceException();
