#include "audiooutput.h"
#include "tapstormapp.h"

#include <QApplication>

namespace {

CTapstormApp g_theApp;

}  // namespace

int main(int argc, char** argv)
{
    SetDisplayBell([] { QApplication::beep(); });
    return AfxWinMain(argc, argv);
}
