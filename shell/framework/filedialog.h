// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Open and Save As dialogs of the File commands. Both offer all files
// only; Save As asks before replacing. Choosing a file makes its folder the
// working directory.

#include <QString>

#include <functional>

class QWidget;

// Shows the dialog; returns the chosen path, or an empty string when cancelled.
// proposed: the name or path the Save As dialog starts with.
QString PromptFileName(QWidget* parent, bool open, const QString& proposed);

// Seam for tests: answers in place of the dialog while set (the working
// directory still follows the answer); nullptr restores the dialog.
using FileDialogHook = std::function<QString(bool open, const QString& proposed)>;
void SetFileDialogHook(FileDialogHook hook);
