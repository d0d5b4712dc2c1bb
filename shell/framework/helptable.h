// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The option table of a --help text, laid out when it is printed, so that
// every language's descriptions line up however long its words are.

#include <QString>

#include <span>

struct HelpRow {
    QString option;       // as typed, with its leading spaces; empty for a note under the options
    QString description;  // one paragraph, wrapped by the table
};

// The columns a text takes on a terminal: one per character, none for a
// combining mark.
int TerminalWidth(const QString& text);

// Every description starts in the same column, two spaces right of the widest
// option, and wraps at spaces so no line passes lineWidth columns; a word too
// long for the room gets a line of its own. Only plain spaces break a line
// (a no-break space keeps French punctuation with its word). Each line ends
// with a line break.
QString FormatHelpTable(std::span<const HelpRow> rows, int lineWidth = 79);
