// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt window behind a frame. It watches every key press meant for its
// window so the frame can take accelerator keys first.

#include "wnd.h"

#include <QMainWindow>

class FrameWidget : public QMainWindow, public WindowHost {
    Q_OBJECT
public:
    explicit FrameWidget(Qt::WindowFlags flags);
    ~FrameWidget() override;

    bool DefaultEvent(QEvent* event) override { return QMainWindow::event(event); }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
