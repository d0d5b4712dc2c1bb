// SPDX-License-Identifier: GPL-3.0-or-later
#include "appicon.h"

#include "resources.h"

#include <QPixmap>

// The icon holds one size for each image from the resources; with no images it stays null.
QIcon AfxGetAppIcon()
{
    QIcon icon;
    for (const QImage& image : LoadApplicationIconImages()) icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}
