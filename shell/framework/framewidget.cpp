// SPDX-License-Identifier: GPL-3.0-or-later
#include "framewidget.h"

#include <QApplication>
#include <QKeyEvent>

// Hands a frame's events to its owner while one is set. An application-wide filter, present for
// the widget's whole lifetime, offers key presses in this window to the owner's
// PreTranslateMessage first. Close and system-key events go to its WindowProc instead of Qt.
FrameWidget::FrameWidget(Qt::WindowFlags flags) : QMainWindow(nullptr, flags)
{
    qApp->installEventFilter(this);
}

FrameWidget::~FrameWidget()
{
    qApp->removeEventFilter(this);
}

bool FrameWidget::event(QEvent* event)
{
    if (!m_owner) return QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate) {
        // The base handles activation first, so the owner can move the focus to its view
        // afterwards.
        const bool result = QMainWindow::event(event);
        m_owner->OnActivate();
        return result;
    }
    const UINT message = MessageOf(*event);
    if (message != WM_CLOSE && message != WM_SYSKEYDOWN) return QMainWindow::event(event);
    m_owner->WindowProc(message, event);
    return true;
}

bool FrameWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !m_owner || !watched->isWidgetType()) return false;
    // Menus and dialogs keep their own keys.
    if (static_cast<QWidget*>(watched)->window() != this || QApplication::activePopupWidget() ||
        QApplication::activeModalWidget())
        return false;
    return m_owner->PreTranslateMessage(event);
}
