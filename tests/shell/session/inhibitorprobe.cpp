// SPDX-License-Identifier: GPL-3.0-or-later
// A bare full-screen window holding a CShortcutInhibitor: it reports the
// inhibitor's states and every key it receives on stdout, one line each, so a
// test driving a compositor can see both.

#include "shortcutinhibitor.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMetaEnum>
#include <QPainter>
#include <QRasterWindow>

#include <cstdio>

namespace {

void Report(const QByteArray& line)
{
    std::fprintf(stdout, "%s\n", line.constData());
    std::fflush(stdout);
}

class ProbeWindow : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect(QPoint(), size()), Qt::white); }
    void keyPressEvent(QKeyEvent* event) override
    {
        Report("key " + QKeySequence(event->keyCombination()).toString().toUtf8());
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ProbeWindow window;
    window.showFullScreen();
    CShortcutInhibitor inhibitor(&window);
    const auto report = [](CShortcutInhibitor::State state) {
        Report(QByteArray("state ") + QMetaEnum::fromType<CShortcutInhibitor::State>().valueToKey(int(state)));
    };
    QObject::connect(&inhibitor, &CShortcutInhibitor::StateChanged, report);
    report(inhibitor.GetState());
    return app.exec();
}
