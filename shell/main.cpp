#include "audiooutput.h"
#include "tapstormview.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SetDisplayBell([] { QApplication::beep(); });
    CTapstormView view;
    view.Create(nullptr);
    view.Widget()->setWindowTitle("Tapstorm");
    view.ShowWindow(SW_SHOWMAXIMIZED);
    view.OnInitialUpdate();
    view.UpdateWindow();
    return app.exec();
}
