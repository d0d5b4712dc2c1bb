// SPDX-License-Identifier: GPL-3.0-or-later
// The .ts files against the code: each holds exactly the texts the code marks
// for translation, every entry is translated, and every translation keeps what
// the program relies on. A failure names the file and the entry to mend.

#include "resources.h"
#include "tapstormapp.h"
#include "translations.h"
#include "tsfile.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// Splits the build's comma-separated language list; the .ts file paths, the .qm resources and the
// desktop entry tags below are all derived from these codes, and the position of each code is what
// pairs an original file with its updated copy.
QStringList Languages()
{
    return QString::fromUtf8(TAPSTORM_LANGUAGES).split(QLatin1Char(','));
}

// For the code "de" this gives "<source dir>/translations/tapstorm_de.ts".
QString TsFile(const QString& language)
{
    return QStringLiteral(TAPSTORM_SOURCE_DIR "/translations/tapstorm_%1.ts").arg(language);
}

// Escapes newlines and tabs in the source text so that a failure message naming the entry stays on
// one line.
std::string Describe(const TsMessage& message)
{
    QString source = message.source;
    source.replace(QLatin1Char('\n'), QLatin1String("\\n")).replace(QLatin1Char('\t'), QLatin1String("\\t"));
    return QStringLiteral("[%1] \"%2\"").arg(message.context, source).toStdString();
}

// Entries are matched by context and source together; two entries with the same pair collapse into
// one key.
std::set<std::pair<QString, QString>> KeysOf(const std::vector<TsMessage>& messages)
{
    std::set<std::pair<QString, QString>> keys;
    for (const TsMessage& message : messages) keys.insert({message.context, message.source});
    return keys;
}

// Returns an empty array when the file cannot be opened, so a missing file shows up as empty text
// or as a byte mismatch rather than as an exception.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs lupdate the way `make translations` does, on copies of the files.
QStringList UpdatedCopies(const QTemporaryDir& folder)
{
    // The copies are appended in the order of Languages(), which lets the caller index copies and
    // languages with the same i.
    QStringList copies;
    for (const QString& language : Languages()) {
        const QString copy = folder.filePath(QFileInfo(TsFile(language)).fileName());
        QFile::copy(TsFile(language), copy);
        copies << copy;
    }
    QStringList arguments = QString::fromUtf8(TAPSTORM_LUPDATE_ARGUMENTS).split(QLatin1Char(','));
    // Every copy goes to one lupdate run, so each file is refreshed from the same scan of the
    // code.
    arguments << QStringLiteral("-silent") << QStringLiteral("-ts") << copies;
    QProcess lupdate;
    // lupdate's error output reaches the test log directly, which helps to diagnose a non-zero
    // exit code.
    lupdate.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    lupdate.start(QStringLiteral(TAPSTORM_LUPDATE), arguments);
    // The wait is capped at 60000 ms; a timeout is recorded as a failure, but the copies are still
    // returned and compared.
    EXPECT_TRUE(lupdate.waitForFinished(60000));
    EXPECT_EQ(lupdate.exitCode(), 0) << "lupdate failed";
    return copies;
}

// Sorted so that only the set of placeholders has to match, not their order: "%2 of %1" and "%1 of
// %2" both give ["%1", "%2"]. Only single digits are matched.
QStringList Placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    QStringList found;
    for (const auto& match : placeholder.globalMatch(text)) found << match.captured();
    found.sort();
    return found;
}

// The letter after a single "&", lower-cased; empty when there is none.
QString Accelerator(const QString& text)
{
    // The lookbehind and the negated class both skip the escaped "&&": in "Save && &Quit" the
    // match is "&Q", giving "q". Only the first mark counts.
    static const QRegularExpression mark(QStringLiteral("(?<!&)&([^&\\s])"));
    const auto match = mark.match(text);
    return match.hasMatch() ? match.captured(1).toLower() : QString();
}

qsizetype AcceleratorCount(const QString& text)
{
    // Escaped pairs are dropped before counting, so "A && &B" counts as 1.
    return QString(text).remove(QLatin1String("&&")).count(QLatin1Char('&'));
}

// The key of a menu item's shortcut text: "N" of "Ctrl+N" and of "Strg+N".
QString ShortcutKey(const QString& text)
{
    // "Open\tCtrl+O" gives "O" and "Speichern\tStrg+Umschalt+S" gives "S", since the last '+'
    // field is taken; text with no tab gives an empty string.
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    return tab < 0 ? QString() : text.mid(tab + 1).section(QLatin1Char('+'), -1);
}

}  // namespace

TEST(TranslationFiles, HoldExactlyTheTextsOfTheCode)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QStringList copies = UpdatedCopies(folder);
    const QStringList languages = Languages();
    for (qsizetype i = 0; i < languages.size(); ++i) {
        const QString name = QFileInfo(TsFile(languages[i])).fileName();
        const auto before = ReadTsFile(TsFile(languages[i]));
        const auto after = ReadTsFile(copies[i]);
        const auto beforeKeys = KeysOf(before);
        const auto afterKeys = KeysOf(after);
        // An entry that lupdate produced from the code but that the committed file lacks.
        for (const TsMessage& message : after)
            if (!beforeKeys.contains({message.context, message.source}))
                ADD_FAILURE() << name.toStdString() << " lacks " << Describe(message)
                              << ": run `make translations` and translate it";
        // The reverse case: the committed file keeps an entry that no longer comes out of the
        // code.
        for (const TsMessage& message : before)
            if (!afterKeys.contains({message.context, message.source}))
                ADD_FAILURE() << name.toStdString() << " holds " << Describe(message)
                              << ", which the code no longer has: run `make translations`";
        // A byte comparison also catches differences in ordering, formatting or line numbers that
        // leave the set of keys unchanged.
        EXPECT_TRUE(Contents(TsFile(languages[i])) == Contents(copies[i]))
            << name.toStdString() << " is not as lupdate writes it: run `make translations`";
    }
}

TEST(TranslationFiles, EveryEntryIsTranslated)
{
    for (const QString& language : Languages()) {
        QString error;
        const auto messages = ReadTsFile(TsFile(language), &error);
        ASSERT_FALSE(messages.empty()) << TsFile(language).toStdString() << ": " << error.toStdString();
        for (const TsMessage& message : messages) {
            // An entry fails if its translation carries any type attribute, or if it is finished
            // but empty; the message reports the type, or "empty" when there is none.
            if (!message.type.isEmpty() || message.translation.isEmpty())
                ADD_FAILURE() << "tapstorm_" << language.toStdString() << ".ts: " << Describe(message) << " is "
                              << (message.type.isEmpty() ? "empty" : message.type.toStdString());
        }
    }
}

// What the code does with a text: fills in %1, shows the part after a tab as
// the shortcut, underlines one letter, finds a filter's pattern, splits table
// strings into fields at line breaks, prints help lines one after another.
TEST(TranslationFiles, EveryTranslationKeepsWhatTheProgramRelies)
{
    for (const QString& language : Languages()) {
        for (const TsMessage& message : ReadTsFile(TsFile(language))) {
            const std::string where = "tapstorm_" + language.toStdString() + ".ts: " + Describe(message);
            const QString& text = message.translation;
            // Each check compares the translation with its own source text, so an entry whose
            // source has no placeholder, tab or accelerator passes only if the translation has
            // none either.
            EXPECT_EQ(Placeholders(text), Placeholders(message.source)) << where;
            EXPECT_EQ(ShortcutKey(text), ShortcutKey(message.source)) << where;
            EXPECT_EQ(AcceleratorCount(text), AcceleratorCount(message.source)) << where;
            // Help lines are printed one after another, so whether the text ends in a newline must
            // match.
            EXPECT_EQ(text.endsWith(QLatin1Char('\n')), message.source.endsWith(QLatin1Char('\n'))) << where;
            // A file dialog's filter finds its patterns in parentheses.
            if (message.source.contains(QLatin1String("(*.*)"))) {
                EXPECT_TRUE(text.contains(QLatin1String("(*.*)"))) << where;
            }
            // The string table's line breaks separate fields (a prompt and its tooltip); help text may rewrap.
            if (message.context != QLatin1String("CommandLine")) {
                // Only the CommandLine context may change its line count; in every other context
                // each line break separates fields.
                EXPECT_EQ(text.count(QLatin1Char('\n')), message.source.count(QLatin1Char('\n'))) << where;
            }
        }
    }
}

TEST(TranslationFiles, NoTwoItemsOfAMenuShareAnAccelerator)
{
    for (const QString& language : Languages()) {
        QTranslator translator;
        // Loads the compiled .qm file from the Qt resources, so this test checks what the built
        // program shows rather than the .ts source.
        ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/tapstorm_%1.qm").arg(language))) << language.toStdString();
        const auto check = [&](const QString& menu, const QStringList& texts) {
            std::set<QString> seen;
            for (const QString& text : texts) {
                const QString letter = Accelerator(text);
                // Letters are compared lower-cased, so "&File" and "&format" in one menu clash;
                // text without an accelerator is ignored.
                if (!letter.isEmpty() && !seen.insert(letter).second)
                    ADD_FAILURE() << language.toStdString() << ", " << menu.toStdString() << ": \"&" << letter.toStdString()
                                  << "\" twice";
            }
        };
        const auto translated = [&](const char* text) { return translator.translate(kMenuContext, text); };
        QStringList titles;
        // Items are checked within each popup, and the popup titles are then checked against each
        // other as the menu bar.
        for (const PopupResource& popup : LoadMenuResource(IDR_MAINFRAME)) {
            titles << translated(popup.text);
            QStringList items;
            for (const MenuItemResource& item : popup.items)
                if (!item.IsSeparator()) items << translated(item.text);
            // constLast() is the title that was just appended for this popup.
            check(titles.constLast(), items);
        }
        check(QStringLiteral("menu bar"), titles);
    }
}

TEST(TranslationFiles, EveryListedLanguageIsInTheProgram)
{
    QStringList languages = Languages();
    languages.sort();
    // The expected list is sorted, so AvailableTranslations has to return the same languages in
    // sorted order.
    EXPECT_EQ(AvailableTranslations(kTranslations), languages);
}

// With MultilineOption, '^' and '$' match at every line boundary, so the count is the number of
// matching lines.
qsizetype Matches(const QString& pattern, const QString& text)
{
    qsizetype count = 0;
    for (auto it = QRegularExpression(pattern, QRegularExpression::MultilineOption).globalMatch(text); it.hasNext();
         it.next())
        ++count;
    return count;
}

// The menu entry, the login session's entry and the store listing speak every
// language the program does: each text an entry has in English but the
// program's name, and the listing's summary and description paragraphs.
TEST(TranslationFiles, TheDesktopEntriesAndMetainfoCarryEveryLanguage)
{
    const QString entry = QString::fromUtf8(Contents(TAPSTORM_SOURCE_DIR "/resources/org.tapstorm.Tapstorm.desktop.in"));
    const QString session = QString::fromUtf8(Contents(TAPSTORM_SOURCE_DIR "/resources/tapstorm-session.desktop.in"));
    const QString metainfo = QString::fromUtf8(Contents(TAPSTORM_SOURCE_DIR "/resources/org.tapstorm.Tapstorm.metainfo.xml"));
    // Keeps everything before the first closing description tag; only the paragraphs in that part
    // are counted.
    const QString description = metainfo.section(QLatin1String("</description>"), 0, 0);
    ASSERT_FALSE(entry.isEmpty());
    ASSERT_FALSE(session.isEmpty());
    ASSERT_FALSE(description.isEmpty());
    const QString english = QStringLiteral("^(Name|GenericName|Comment|Keywords)=.+$");
    // One English line is not counted, because the program's name is not translated; an entry with
    // Name, GenericName, Comment and Keywords expects 3 translated lines per language.
    const qsizetype englishTexts = Matches(english, entry) - 1;
    const qsizetype englishSessionTexts = Matches(english, session);
    // Only untagged "<p>" paragraphs are counted, since translated ones open with "<p xml:lang=".
    const qsizetype englishParagraphs = description.count(QLatin1String("<p>"));
    for (const QString& language : Languages()) {
        const std::string name = language.toStdString();
        // The brackets are escaped for the regular expression; for "de" this matches lines such as
        // "Comment[de]=...".
        const QString translated = QStringLiteral("^(Name|GenericName|Comment|Keywords)\\[%1\\]=.+$").arg(language);
        EXPECT_EQ(Matches(translated, entry), englishTexts) << "desktop entry, " << name;
        EXPECT_EQ(Matches(translated, session), englishSessionTexts) << "session entry, " << name;
        const QString tag = QStringLiteral(" xml:lang=\"%1\">").arg(language);
        // Each language must have exactly one tagged summary, anywhere in the metainfo.
        EXPECT_EQ(metainfo.count(QStringLiteral("<summary") + tag), 1) << "metainfo summary, " << name;
        EXPECT_EQ(description.count(QStringLiteral("<p") + tag), englishParagraphs) << "metainfo description, " << name;
    }
}

TEST(ChooseTranslation, TakesTheFirstLanguageItSpeaksAndStopsAtEnglish)
{
    // Each case pairs the system's preferred UI languages with the code expected back; an empty
    // result means untranslated English.
    const struct {
        QStringList uiLanguages;
        QString chosen;
    } cases[] = {
        {{}, {}},
        {{"C"}, {}},
        {{"de-DE", "de-Latn-DE", "de"}, "de"},
        {{"de-AT"}, "de"},
        {{"pt-BR", "pt-Latn-BR", "pt"}, "pt_BR"},
        {{"pt", "pt-Latn-BR", "pt-BR"}, "pt_BR"},
        {{"ja-JP", "fr-CA"}, "fr"},
        {{"en-GB", "de"}, {}},
        {{"en", "pl"}, {}},
        {{"nl-BE", "en-US"}, "nl"},
        {{"ja-JP"}, {}},
    };
    // The failure message shows the input languages joined by commas. For example, {"en-GB", "de"}
    // stops at English and gives an empty result even though "de" is available, while {"de-AT"}
    // falls back to "de".
    for (const auto& c : cases)
        EXPECT_EQ(ChooseTranslation(kTranslations, c.uiLanguages), c.chosen) << c.uiLanguages.join(',').toStdString();
}
