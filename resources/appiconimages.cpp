// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources.h"

namespace {

constexpr int kIconSizes[] = {TAPSTORM_ICON_SIZES};

}  // namespace

std::span<const int> ApplicationIconSizes()
{
    return kIconSizes;
}

// The PNGs are rendered from the icon's SVG at build time and compiled in, so
// the window icon needs no image plugin and always matches the installed icon.
QList<QImage> LoadApplicationIconImages()
{
    QList<QImage> images;
    for (const int size : kIconSizes) {
        QImage image(QStringLiteral(":/appicon/%1.png").arg(size));
        if (!image.isNull()) images.append(image.convertToFormat(QImage::Format_ARGB32));
    }
    return images;
}
