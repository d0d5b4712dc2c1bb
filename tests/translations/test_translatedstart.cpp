// SPDX-License-Identifier: GPL-3.0-or-later
// The program started in the language LANGUAGE names (one ctest row per
// language): its title bar, menu titles, a message box and the child lock's
// start note, bar and options note read as the .ts file translates them, and
// Qt's own buttons are Qt's translation. TAPSTORM_EXPECTED_LANGUAGE names the
// translation the row must get; empty or unset, the program must show its
// English texts.

#include "appfixture.h"
#include "exitchord.h"
#include "loadstring.h"
#include "options.h"
#include "overlay.h"
#include "resources.h"
#include "translations.h"
#include "tsfile.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>

namespace {

QString ExpectedLanguage()
{
    return qEnvironmentVariable("TAPSTORM_EXPECTED_LANGUAGE");
}

class TranslatedStart : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        const QString language = ExpectedLanguage();
        if (!language.isEmpty()) {
            const QString file = QStringLiteral(TAPSTORM_SOURCE_DIR "/translations/tapstorm_%1.ts").arg(language);
            catalogue = CatalogueOf(ReadTsFile(file));
            ASSERT_FALSE(catalogue.empty()) << file.toStdString();
        }
        ASSERT_EQ(AfxLoadTranslations(kTranslations, QLocale().uiLanguages()), language);
    }

    void TearDown() override
    {
        AfxLoadTranslations(kTranslations, {});
        AppFixture::TearDown();
    }

    // What the .ts file makes of a text; the text itself in English.
    QString Expected(const char* context, const char* source)
    {
        if (ExpectedLanguage().isEmpty()) return QString::fromUtf8(source);
        const auto found = catalogue.find({QString::fromUtf8(context), QString::fromUtf8(source)});
        EXPECT_NE(found, catalogue.end()) << "no entry for " << source;
        return found != catalogue.end() ? found->second : QString();
    }

    TsCatalogue catalogue;
};

// The texts of the first message box that comes up while `show` runs, and its buttons'.
QStringList TextsOfNextMessageBox(const std::function<void()>& show)
{
    QStringList texts;
    QTimer::singleShot(0, [&texts] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        texts << box->text();
        for (const QAbstractButton* button : box->buttons()) texts << button->text();
        box->reject();
    });
    show();
    return texts;
}

}  // namespace

TEST_F(TranslatedStart, TitleMenusMessagesAndTheLockNoteSpeakTheLanguage)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(Caption(), Expected("StringTable", "Untitled") + " - Tapstorm");

    QStringList titles;
    for (const QAction* action : Frame()->MenuBar()->actions()) titles << action->text();
    QStringList expectedTitles;
    for (const PopupResource& popup : LoadMenuResource(IDR_MAINFRAME)) expectedTitles << Expected("Menu", popup.text);
    EXPECT_EQ(titles, expectedTitles);

    const QString missing = Path("missing.tap");
    EXPECT_EQ(app->OpenDocumentFile(missing), nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].first, Expected("StringTable", "%1 was not found.").arg(DisplayPath(FullPathOf(missing))));

    // A real box: the program's text, and Qt's Yes and No in the same language.
    SetMessageBoxHook(nullptr);
    QTranslator qt;
    const bool hasQt = !ExpectedLanguage().isEmpty() && qt.load(QLocale(ExpectedLanguage()), "qtbase", "_",
                                                                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    const auto qtText = [&](const char* text) {
        const QString translated = hasQt ? qt.translate("QPlatformTheme", text) : QString();
        return translated.isEmpty() ? QString::fromUtf8(text) : translated;
    };
    const QStringList box = TextsOfNextMessageBox([] { AfxMessageBox(AfxLoadString(AFX_IDP_ASK_TO_SAVE), MB_YESNO); });
    ASSERT_EQ(box.size(), 3);
    EXPECT_EQ(box[0], Expected("StringTable", "Save changes to %1?"));
    QStringList buttons = box.mid(1);
    buttons.sort();
    QStringList expectedButtons{qtText("&Yes"), qtText("&No")};
    expectedButtons.sort();
    EXPECT_EQ(buttons, expectedButtons);
    EXPECT_EQ(hasQt, !ExpectedLanguage().isEmpty()) << "Qt's own translation was not found";

    app->OnFileChildLock();
    QCoreApplication::processEvents();
    QString note;
    for (QWidget* window : QApplication::topLevelWidgets())
        for (const OverlayText* overlay : window->findChildren<OverlayText*>())
            if (note.isEmpty()) note = overlay->Text();
    EXPECT_EQ(note.section('\n', 0, 0),
              Expected("ChildLock", "Child lock is on. To leave, hold Ctrl+Alt+Shift+P for %1 seconds.")
                  .arg(ExitChord::kHoldMs / 1000));
    const ProgressMark* bar = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (!bar) bar = window->findChild<ProgressMark*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Label(), Expected("ChildLock", "Keep holding to leave"));
}

// The lock's note names the options as the Options menu does, less the underlined
// letter, with the menu's 30 replaced by the number in force.
TEST_F(TranslatedStart, TheLockNoteNamesTheOptionsAsTheMenuDoes)
{
    const auto item = [&](const char* text) { return Expected("Menu", text).remove(QLatin1Char('&')); };
    const QString clear = item("&Clear the Screen Every 30 Shapes").replace(QLatin1String("30"), QLatin1String("12"));
    EXPECT_EQ(OptionsNote({.showKey = true, .sound = false, .clearEvery = 12}),
              Expected("ChildLock", "Options on: %1.").arg(item("Show the &Key Pressed") + ", " + clear) + ' ' +
                  Expected("ChildLock", "Sounds are off."));
    // Every yes-or-no option the note names, alone.
    for (const PopupResource& popup : LoadMenuResource(IDR_MAINFRAME)) {
        for (const MenuItemResource& menuItem : popup.items) {
            const OptionRow* row = FindOptionRow(menuItem.command);
            if (!row || !row->flag || !row->note) continue;
            SCOPED_TRACE(menuItem.text);
            PlayOptions options;
            row->Turn(options, true);
            EXPECT_EQ(OptionsNote(options), Expected("ChildLock", "Options on: %1.").arg(item(menuItem.text)));
        }
    }
}
