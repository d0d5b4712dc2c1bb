// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources.h"

// The pictures live in plain XPM files the project draws; including them puts
// them into the program without a resource compiler.
namespace {
#include "icons/tapsto16.xpm"
#include "icons/tapsto32.xpm"
#include "icons/tapstorm16.xpm"
#include "icons/tapstorm32.xpm"
}  // namespace

QList<QImage> LoadIconImages(int id)
{
    const auto images = [](const char* const* large, const char* const* small) {
        return QList<QImage>{QImage(large).convertToFormat(QImage::Format_ARGB32),
                             QImage(small).convertToFormat(QImage::Format_ARGB32)};
    };
    switch (id) {
    case IDR_MAINFRAME: return images(tapstorm32_xpm, tapstorm16_xpm);
    case IDR_TAPSTOTYPE: return images(tapsto32_xpm, tapsto16_xpm);
    default: return {};
    }
}
