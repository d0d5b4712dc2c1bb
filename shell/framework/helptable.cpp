// SPDX-License-Identifier: GPL-3.0-or-later
#include "helptable.h"

#include <QStringList>

#include <algorithm>

// Lays out a --help option table, counting columns as code points other than combining marks. The
// option column is two wider than the widest option. Each description is wrapped greedily at
// spaces into the room that is left, and continuation lines are indented to the same column.
int TerminalWidth(const QString& text)
{
    int width = 0;
    for (const char32_t c : text.toUcs4())
        if (!QChar::isMark(c)) ++width;
    return width;
}

namespace {

QStringList Wrapped(const QString& paragraph, int room)
{
    QStringList lines;
    QString line;
    const QStringList words =
        QString(paragraph).replace(QLatin1Char('\n'), QLatin1Char(' ')).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        // With room 10, "aaaa bbbbb" fits (4+1+5 = 10), but adding " cc" would reach 13, so "cc"
        // starts a new line.
        if (!line.isEmpty() && TerminalWidth(line) + 1 + TerminalWidth(word) > room) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    // An empty description still gives one empty line, so the row's option is printed.
    if (!line.isEmpty() || lines.isEmpty()) lines << line;
    return lines;
}

}  // namespace

QString FormatHelpTable(std::span<const HelpRow> rows, int lineWidth)
{
    int column = 0;
    for (const HelpRow& row : rows) column = std::max(column, TerminalWidth(row.option));
    column += 2;
    const QString indent(column, QLatin1Char(' '));
    QString text;
    for (const HelpRow& row : rows) {
        const QStringList lines = Wrapped(row.description, lineWidth - column);
        text += row.option + QString(column - TerminalWidth(row.option), QLatin1Char(' ')) + lines.first() + '\n';
        for (qsizetype i = 1; i < lines.size(); ++i) text += indent + lines[i] + '\n';
    }
    return text;
}
