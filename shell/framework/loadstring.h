// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Resource texts in the user's language: the tables hold the English, marked
// for translation under their table's context, and are translated here, where
// the stand-in turns them into Qt objects.

#include <QString>

// String `id` of the string table, translated; empty when the table has none.
QString AfxLoadString(int id);

// A menu or dialog text of the resource tables, translated; empty for nullptr.
QString AfxMenuText(const char* text);
QString AfxDialogText(const char* text);
