// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadstring.h"

#include "resources.h"

#include <QCoreApplication>

namespace {

// Translates resource texts through Qt under one context per table (strings, menus, dialogs). A
// null text, as for a string id the table lacks, gives an empty string.
QString Translated(const char* context, const char* text)
{
    return text ? QCoreApplication::translate(context, text) : QString();
}

}  // namespace

QString AfxLoadString(int id)
{
    return Translated(kStringTableContext, LoadStringResource(id));
}

QString AfxMenuText(const char* text)
{
    return Translated(kMenuContext, text);
}

QString AfxDialogText(const char* text)
{
    return Translated(kDialogContext, text);
}
