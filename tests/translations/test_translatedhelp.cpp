// SPDX-License-Identifier: GPL-3.0-or-later
// --help in every language: the option table's descriptions start in one
// column, their wrapped lines too, and no line is wider than a terminal.

#include "helptable.h"
#include "tapstormapp.h"
#include "tapstormcommandline.h"
#include "translations.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kLineWidth = 79;

// The column each line of the option table starts its description in: after
// the option and the run of spaces that follows it, or after the indent of a
// wrapped line.
std::vector<qsizetype> DescriptionColumns(const QString& help)
{
    // An option line is its indent, a dash word, any further words joined by ", " or " ", then a
    // run of two or more spaces; the whole match's length is the description's column, e.g. "  -a
    // first" gives 16.
    static const QRegularExpression optionLine(QStringLiteral("^ +-\\S*(?:,? \\S+)*  +"));
    static const QRegularExpression indent(QStringLiteral("^ +"));
    std::vector<qsizetype> columns;
    bool inTable = false;
    for (const QString& line : help.split(QLatin1Char('\n'))) {
        const auto option = optionLine.match(line);
        // Once the first option line is seen this stays true, so the usage lines above the table
        // are skipped and every later non-empty line counts.
        inTable = inTable || option.hasMatch();
        if (!inTable || line.isEmpty()) continue;
        // A wrapped line counts by its leading spaces alone, so a line with no indent gives column
        // 0.
        columns.push_back(option.hasMatch() ? option.capturedLength() : indent.match(line).capturedLength());
    }
    return columns;
}

}  // namespace

TEST(TranslatedHelp, EveryLanguageLinesUpItsOptionTable)
{
    QStringList languages = QString::fromUtf8(TAPSTORM_LANGUAGES).split(QLatin1Char(','));
    languages.prepend(QStringLiteral("en"));
    for (const QString& language : languages) {
        // English loads no translation and so returns an empty name; every other language must
        // return its own name.
        ASSERT_EQ(AfxLoadTranslations(kTranslations, {language}), language == QLatin1String("en") ? QString() : language);
        const QString help = CTapstormCommandLine().UsageText(QStringLiteral("tapstorm"));
        const std::vector<qsizetype> columns = DescriptionColumns(help);
        // At least ten lines are required so that a pattern matching nothing cannot pass the
        // column check.
        ASSERT_GE(columns.size(), 10u) << language.toStdString() << ":\n" << help.toStdString();
        for (const qsizetype column : columns)
            EXPECT_EQ(column, columns.front()) << language.toStdString() << ":\n" << help.toStdString();
        for (const QString& line : help.split(QLatin1Char('\n')))
            EXPECT_LE(TerminalWidth(line), kLineWidth) << language.toStdString() << ": " << line.toStdString();
    }
    // English is put back so later tests see the untranslated texts.
    AfxLoadTranslations(kTranslations, {});
}

TEST(HelpTable, WrapsEachDescriptionIntoItsColumn)
{
    // In the second case the column is 6 ("  -a" plus two spaces) and 8 columns remain at width
    // 14, so "three four" (10) breaks.
    const struct {
        const char* name;
        std::vector<HelpRow> rows;
        int lineWidth;
        QString expected;
    } cases[] = {
        {"the widest option sets the column",
         {{"  -a", "first"}, {"      --longer", "second"}},
         79,
         "  -a            first\n"
         "      --longer  second\n"},
        {"wraps at spaces, a note under the options included",
         {{"  -a", "one two three four"}, {"", "five six"}},
         14,
         "  -a  one two\n"
         "      three\n"
         "      four\n"
         "      five six\n"},
        {"a word too long for the room stands alone",
         {{"  -a", "x Donaudampfschiff y"}},
         12,
         "  -a  x\n"
         "      Donaudampfschiff\n"
         "      y\n"},
        {"a combining mark takes no column",
         {{"  -e\u0301", "x"}, {"  -ab", "y"}},
         79,
         "  -e\u0301   x\n"
         "  -ab  y\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatHelpTable(c.rows, c.lineWidth), c.expected) << c.name;
}
