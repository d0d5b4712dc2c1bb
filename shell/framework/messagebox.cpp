// SPDX-License-Identifier: GPL-3.0-or-later
#include "messagebox.h"

#include "appicon.h"
#include "loadstring.h"
#include "resources.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// Shows the framework's message boxes. AfxMessageBox gives the request to a test hook when one is
// set. Otherwise it checks the low four bits for Yes/No buttons (anything else gets OK), maps the
// next four bits to an icon, and turns the answer into IDOK, IDYES or IDNO.
MessageBoxHook g_messageBoxHook;

QMessageBox::Icon IconOf(UINT type)
{
    // MB_ICONEXCLAMATION (0x30) masks to Warning; a type holding only buttons, like MB_YESNO
    // (0x04), masks to 0 and gets no icon.
    switch (type & 0xF0) {
    case MB_ICONSTOP: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    default: return QMessageBox::NoIcon;
    }
}

QString AppTitle()
{
    const char* title = LoadStringResource(AFX_IDS_APP_TITLE);
    return title ? QString::fromLatin1(title) : QCoreApplication::applicationName();
}

}  // namespace

void SetMessageBoxHook(MessageBoxHook hook)
{
    g_messageBoxHook = std::move(hook);
}

int AfxMessageBox(const QString& text, UINT type)
{
    if (g_messageBoxHook) return g_messageBoxHook(text, type);
    const bool yesNo = (type & 0x0F) == MB_YESNO;
    QMessageBox box(IconOf(type), AppTitle(), text,
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, QApplication::activeWindow());
    box.setWindowIcon(AfxGetAppIcon());
    const int answer = box.exec();
    if (!yesNo) return IDOK;
    return answer == QMessageBox::Yes ? IDYES : IDNO;
}

void ReportResourceException()
{
    AfxMessageBox(AfxLoadString(AFX_IDP_RESOURCE_UNAVAILABLE), MB_ICONSTOP);
}
