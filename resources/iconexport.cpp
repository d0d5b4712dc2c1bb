// Build-time helper: writes the application icon as PNG files for the desktop's
// icon theme, which reads PNG everywhere but XPM only on some desktops.
//   tapstorm_iconexport <folder>  ->  <folder>/tapstorm-32.png, <folder>/tapstorm-16.png

#include "resources.h"

#include <QDir>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(".")) {
        std::fprintf(stderr, "%s: cannot create %s\n", argv[0], argv[1]);
        return 1;
    }
    for (const QImage& image : LoadIconImages(IDR_MAINFRAME)) {
        const QString path = folder.filePath(QString("tapstorm-%1.png").arg(image.width()));
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(path));
            return 1;
        }
    }
    return 0;
}
