// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The classic 16-colour palette.
constexpr QRgb kPalette[] = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
};

// Named palette entries for the pixel checks below; every one of them also appears in kPalette.
constexpr QRgb yellow = 0xFFFFFF00, green = 0xFF00FF00, cyan = 0xFF00FFFF, magenta = 0xFFFF00FF;
constexpr QRgb black = 0xFF000000, white = 0xFFFFFFFF, red = 0xFFFF0000, grey = 0xFF808080;

}  // namespace

TEST(Icons, EachHasA32And16ImageWithTransparentCornersAndOnly16Colours)
{
    for (const int id : {IDR_MAINFRAME, IDR_TAPSTOTYPE}) {
        const QList<QImage> images = LoadIconImages(id);
        EXPECT_EQ(images.size(), 2) << id;
        // The bound keeps the loop from indexing past a list shorter than two after the size
        // EXPECT has already failed.
        for (int i = 0; i < std::min<int>(images.size(), 2); ++i) {
            const QImage& image = images[i];
            const int size = i == 0 ? 32 : 16;
            SCOPED_TRACE(testing::Message() << "icon " << id << " size " << size);
            EXPECT_EQ(image.size(), QSize(size, size));
            // The corner and pixel checks below assume the expected size, so a wrongly sized image
            // is reported once and skipped rather than read out of range.
            if (image.size() != QSize(size, size)) continue;
            EXPECT_EQ(image.format(), QImage::Format_ARGB32);
            const QPoint corners[] = {{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}};
            for (const QPoint corner : corners)
                EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << corner.x() << "," << corner.y();
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    const QRgb pixel = image.pixel(x, y);
                    // Fully transparent pixels are left out, since only their alpha matters and
                    // their colour bytes need not come from the palette.
                    if (qAlpha(pixel) != 0) {
                        EXPECT_TRUE(std::ranges::find(kPalette, pixel) != std::end(kPalette))
                            << x << "," << y << " " << std::hex << pixel;
                    }
                }
            }
        }
    }
}

TEST(Icons, PicturesHaveTheDescribedColours)
{
    const struct {
        int id;
        int imageIndex;  // 0: 32 x 32, 1: 16 x 16
        QPoint at;
        QRgb colour;
        const char* what;
    } cases[] = {
        {128, 0, {7, 0}, yellow, "hair"},
        {128, 0, {15, 16}, green, "face"},
        {128, 0, {9, 13}, black, "closed eye"},
        {128, 0, {10, 14}, green, "under the closed eye"},
        {128, 0, {15, 23}, magenta, "open mouth"},
        {128, 1, {2, 0}, yellow, "hair"},
        {128, 1, {7, 8}, cyan, "face"},
        {128, 1, {7, 11}, magenta, "open mouth"},
        {129, 0, {10, 11}, white, "page"},
        {129, 0, {8, 5}, red, "lettering"},
        {129, 0, {10, 13}, grey, "line"},
        {129, 1, {5, 5}, white, "page"},
        {129, 1, {4, 2}, red, "lettering"},
        {129, 1, {5, 7}, grey, "line"},
    };
    for (const auto& c : cases) {
        const QList<QImage> images = LoadIconImages(c.id);
        // Without exactly two images `c.imageIndex` could index past the list, so the case is
        // failed and the rest still run.
        if (images.size() != 2) {
            ADD_FAILURE() << c.id << ": " << images.size() << " images";
            continue;
        }
        EXPECT_EQ(images[c.imageIndex].pixel(c.at), c.colour) << c.id << " " << c.what;
    }
}

TEST(Icons, LetteringSitsAboveTheLines)
{
    for (const QImage& image : LoadIconImages(IDR_TAPSTOTYPE)) {
        // The rows are scanned top down, so lowestRed ends as the largest y holding red and
        // highestGrey as the smallest y holding grey; starting at the height makes an image
        // without grey pass the ordering check.
        int lowestRed = -1, highestGrey = image.height();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) == red)
                    lowestRed = y;
                if (image.pixel(x, y) == grey)
                    highestGrey = std::min(highestGrey, y);
            }
        // -1 is still there only when no red pixel was found at all.
        EXPECT_GE(lowestRed, 0);
        EXPECT_LT(lowestRed, highestGrey) << image.width();
    }
}

TEST(Icons, UnknownIconIsEmpty)
{
    EXPECT_TRUE(LoadIconImages(130).isEmpty());
    EXPECT_TRUE(LoadIconImages(0).isEmpty());
}

// The window and desktop icon: every theme size, one design. Each size is
// compared with the largest scaled down, channel by channel, premultiplied.
namespace {

// Both images are premultiplied first, so a transparent pixel counts as zero in every channel
// whatever colour it hides. The result is the mean absolute difference per channel on the 0 to 255
// scale, walked over a's size, so b must be at least that large: one pixel off by 48 in a single
// channel gives 48/4 = 12.
double MeanDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row), q = y.pixel(column, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) +
                   std::abs(qAlpha(p) - qAlpha(q));
        }
    return sum / (4.0 * x.width() * x.height());
}

}  // namespace

TEST(Icons, ApplicationIconHasEveryThemeSizeInOneDesign)
{
    const QList<QImage> images = LoadApplicationIconImages();
    QList<int> sizes;
    for (const QImage& image : images) {
        EXPECT_EQ(image.width(), image.height());
        sizes.append(image.width());
    }
    // Every size the build renders is compiled in: none is lost on the way.
    ASSERT_EQ(sizes, QList<int>(ApplicationIconSizes().begin(), ApplicationIconSizes().end()));
    // constLast on an empty list is undefined, so emptiness must stop the test first.
    ASSERT_FALSE(sizes.isEmpty());
    // The last image is the reference: every size, itself included, is compared with it smoothly
    // scaled to that size, and a mean above 12 counts as another design.
    const QImage& largest = images.constLast();
    for (const QImage& image : images) {
        const QImage reference = largest.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LT(MeanDifference(image, reference), 12.0) << image.width() << " px";
    }
    // The About box's pixel-art picture is another design, and the comparison tells.
    const QImage pixelArt = LoadIconImages(IDR_MAINFRAME).constFirst();
    EXPECT_GT(MeanDifference(pixelArt, largest.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)), 12.0);

    // The described picture: yellow hair, a green face, a wide-open magenta mouth, no background.
    const struct {
        QPoint at;
        QRgb colour;
        const char* what;
    } cases[] = {
        {{106, 36}, 0xFFFFE014, "hair"},
        {{40, 150}, 0xFF3FD43F, "face"},
        {{128, 180}, 0xFFFF1FD2, "mouth"},
        {{2, 2}, 0x00000000, "transparent corner"},
    };
    for (const auto& c : cases) EXPECT_EQ(largest.pixel(c.at), c.colour) << c.what;
}
