// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program speaks the first of the user's languages (QLocale::uiLanguages(),
// so LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in that order) that it has a
// translation for. English is the language its texts are written in: an English
// entry before any translated language means no translation at all.
//
// A program's translations are compiled into it as ":/i18n/<name>_<language>.qm";
// `name` below is that name, the program's own.

#include <QString>
#include <QStringList>

// The translation to use for these languages ("de", "pt_BR"), or empty for the
// texts as written.
QString ChooseTranslation(const QString& name, const QStringList& uiLanguages);

// Installs the program's own translation and Qt's for its language, replacing
// what an earlier call installed. Needs the application object. Returns the
// language chosen, empty for English.
QString AfxLoadTranslations(const QString& name, const QStringList& uiLanguages);

// The languages the program has a translation for, sorted.
QStringList AvailableTranslations(const QString& name);
