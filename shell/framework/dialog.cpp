// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog.h"

#include "appicon.h"
#include "framewnd.h"
#include "loadstring.h"
#include "resources.h"
#include "winapp.h"

#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace {

// A QDialog that is also a WindowHost; DefaultEvent hands an event back to QDialog's own handling.
class DialogWidget : public QDialog, public WindowHost {
    Q_OBJECT
public:
    DialogWidget(QWidget* owner, Qt::WindowFlags flags) : QDialog(owner, flags) {}
    bool DefaultEvent(QEvent* event) override { return QDialog::event(event); }
};

// Only the title bar and the system menu with its close box come from the template style.
// CustomizeWindowHint keeps Qt from adding its default decorations. Every bit of WS_CAPTION must
// be set for a title.
Qt::WindowFlags DialogFlagsOf(std::uint32_t style)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if ((style & WS_CAPTION) == WS_CAPTION) flags |= Qt::WindowTitleHint;
    if (style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}

QRect PixelRectOf(const DialogControlResource& control, int baseX, int baseY)
{
    // The template's dialog units become pixels through the base units that DoModal measured from
    // the dialog font.
    const DialogRect rect = MapDialogRect({control.x, control.y, control.cx, control.cy}, baseX, baseY);
    return QRect(rect.x, rect.y, rect.cx, rect.cy);
}

void AddControl(QDialog& dialog, const DialogControlResource& control, int baseX, int baseY)
{
    const QRect rect = PixelRectOf(control, baseX, baseY);
    switch (control.kind) {
    // The label takes the first image of the loaded icon and sizes itself to it; the template's
    // width and height are ignored. An icon with no images leaves an empty label.
    case DialogControlKind::Icon: {
        // An icon control shows its icon at the icon's own size.
        auto* label = new QLabel(&dialog);
        const QList<QImage> images = LoadIconImages(control.iconId);
        if (!images.isEmpty()) label->setPixmap(QPixmap::fromImage(images.constFirst()));
        label->move(rect.topLeft());
        label->adjustSize();
        break;
    }
    case DialogControlKind::StaticText: {
        auto* label = new QLabel(AfxDialogText(control.text), &dialog);
        label->setGeometry(rect);
        break;
    }
    // The default button gets the focus, and setDefault makes Enter press it. A click ends the
    // modal loop: only an id of IDOK accepts, and any other id rejects, which DoModal returns as
    // IDCANCEL. The lambda holds the dialog by reference, which works because the button is the
    // dialog's child and is destroyed with it.
    case DialogControlKind::DefaultPushButton: {
        auto* button = new QPushButton(AfxDialogText(control.text), &dialog);
        button->setGeometry(rect);
        button->setDefault(true);
        button->setFocus();
        QObject::connect(button, &QPushButton::clicked, &dialog,
                         [&dialog, id = control.id] { dialog.done(id == IDOK ? QDialog::Accepted : QDialog::Rejected); });
        break;
    }
    }
}

}  // namespace

CDialog::CDialog(int resourceId, CWnd* parent) : m_resourceId(resourceId), m_parentWnd(parent) {}

int CDialog::DoModal()
{
    const DialogResource* resource = LoadDialogResource(m_resourceId);
    // A missing template returns -1 before any widget is made.
    if (!resource) return -1;
    // The owner is the parent given, else the application's main window, else none; without an
    // owner the dialog is not moved and Qt places it.
    CWnd* ownerWnd = m_parentWnd ? m_parentWnd : (AfxGetApp() ? AfxGetApp()->m_pMainWnd : nullptr);
    QWidget* owner = ownerWnd ? ownerWnd->Widget() : nullptr;

    // The dialog lives on the stack: exec runs a nested event loop, and the dialog and its child
    // controls are destroyed when DoModal returns.
    DialogWidget dialog(owner, DialogFlagsOf(resource->style));
    dialog.setWindowTitle(AfxDialogText(resource->caption));
    dialog.setWindowIcon(AfxGetAppIcon());
    QFont font(QString::fromLatin1(resource->faceName), resource->pointSize);
    dialog.setFont(font);
    // The metrics come from dialog.font() after setFont, so they measure the font actually
    // resolved rather than the one requested. baseX is derived from the width of kDialogBaseText,
    // and baseY is the font's line height.
    const QFontMetrics metrics(dialog.font());
    const int baseX = DialogBaseUnitX(metrics.horizontalAdvance(QString::fromLatin1(kDialogBaseText.data(),
                                                                                    kDialogBaseText.size())));
    const int baseY = metrics.height();
    for (const DialogControlResource& control : resource->controls) AddControl(dialog, control, baseX, baseY);
    const DialogRect frame = MapDialogRect({resource->x, resource->y, resource->cx, resource->cy}, baseX, baseY);
    // A fixed size keeps the user from resizing the dialog away from its laid-out controls.
    dialog.setFixedSize(frame.cx, frame.cy);
    // With an owner at centre (400, 300) and a frame of 200x100, a template at (0, 0) is moved to
    // (300, 250). A template at any other position is placed at that offset from the owner's
    // top-left corner.
    if (resource->x == 0 && resource->y == 0 && owner) {
        dialog.move(owner->geometry().center() - QPoint(frame.cx / 2, frame.cy / 2));
    } else if (owner) {
        dialog.move(owner->geometry().topLeft() + QPoint(frame.x, frame.y));
    }
    // Esc and the close box reject the dialog, so both give IDCANCEL.
    return dialog.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

#include "dialog.moc"
