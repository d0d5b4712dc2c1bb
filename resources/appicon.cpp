#include "resources.h"

// The PNGs are rendered from the icon's SVG at build time and compiled in, so
// the window icon needs no image plugin and always matches the installed icon.
QList<QImage> LoadApplicationIconImages()
{
    QList<QImage> images;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QImage image(QStringLiteral(":/appicon/%1.png").arg(size));
        if (!image.isNull()) images.append(image.convertToFormat(QImage::Format_ARGB32));
    }
    return images;
}
