// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Where the build puts the compiled translations into the program.
constexpr QLatin1String kFolder(":/i18n");

QString PrefixOf(const QString& name)
{
    return name + QLatin1Char('_');
}

QString FileOf(const QString& name, const QString& language)
{
    return QStringLiteral("%1/%2%3.qm").arg(kFolder, PrefixOf(name), language);
}

// Not owned by an application object: they outlive one made only to answer --help.
QTranslator& OwnTranslator()
{
    static QTranslator translator;
    return translator;
}

QTranslator& QtTranslator()
{
    static QTranslator translator;
    return translator;
}

}  // namespace

QString ChooseTranslation(const QString& name, const QStringList& uiLanguages)
{
    for (QString language : uiLanguages) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString base = language.section(QLatin1Char('_'), 0, 0);
        if (base == QLatin1String("en") || base == QLatin1String("C") || base == QLatin1String("POSIX"))
            return {};
        // "pt_BR" has a file of its own; "de_Latn_DE" and "de_AT" use "de".
        for (const QString& candidate : {language, base})
            if (QFile::exists(FileOf(name, candidate))) return candidate;
    }
    return {};
}

QString AfxLoadTranslations(const QString& name, const QStringList& uiLanguages)
{
    QCoreApplication::removeTranslator(&OwnTranslator());
    QCoreApplication::removeTranslator(&QtTranslator());
    const QString language = ChooseTranslation(name, uiLanguages);
    if (language.isEmpty()) return language;
    if (OwnTranslator().load(FileOf(name, language))) QCoreApplication::installTranslator(&OwnTranslator());
    // Qt's own texts (dialog buttons, the file dialog) from the system's Qt translations.
    if (QtTranslator().load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&QtTranslator());
    return language;
}

QStringList AvailableTranslations(const QString& name)
{
    const QString prefix = PrefixOf(name);
    QStringList languages;
    for (const QString& file : QDir(kFolder).entryList({prefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name))
        languages << file.mid(prefix.size()).chopped(3);
    return languages;
}
