// SPDX-License-Identifier: GPL-3.0-or-later
// Glyphs prepared on the font's own thread: the same pixels as glyphs made on
// first use, and a font deleted or re-made while preparing stays sound.

#include "drawingcontext.h"
#include "playengine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace {

void MakeFont(CFont& font, int height)
{
    ASSERT_TRUE(CreateGlyphFont(font, height));
}

// One character drawn with its cell's top-left a quarter cell in from the left,
// on black, so overhangs on either side land on the image too.
QImage Drawn(CFont& font, char character)
{
    const int cell = font.CellHeight();
    CDC dc;
    CBitmap bitmap;
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateCompatibleBitmap(&dc, 2 * cell, cell);
    dc.SelectObject(&bitmap);
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(200, 100, 50));
    dc.TextOut(cell / 4, 0, &character, 1);
    return *bitmap.Image();
}

void ExpectSamePixels(CFont& font, CFont& reference)
{
    for (char character : std::string_view(g_glyphs))
        EXPECT_TRUE(Drawn(font, character) == Drawn(reference, character)) << "character " << character;
}

// Small glyphs come from the glyph cache and screen-sized ones are filled as
// outlines, so both sizes are compared.
TEST(PreparedGlyphs, DrawTheSamePixelsAsGlyphsMadeOnFirstUse)
{
    for (int height : {24, 600}) {
        SCOPED_TRACE(height);
        CFont prepared;
        MakeFont(prepared, height);
        prepared.PrepareGlyphs(g_glyphs);
        prepared.WaitForPreparedGlyphs();
        for (char character : std::string_view(g_glyphs)) EXPECT_TRUE(prepared.IsGlyphReady(character)) << character;
        EXPECT_FALSE(prepared.IsGlyphReady('a'));

        CFont reference;
        MakeFont(reference, height);
        ExpectSamePixels(prepared, reference);
    }
}

// Drawing while the thread is still at work takes some glyphs from it and
// rasterises the rest, without waiting and without keeping two of any.
TEST(PreparedGlyphs, GlyphsUsedWhilePreparingAreRightAndStayRight)
{
    CFont reference;
    MakeFont(reference, 400);
    CFont font;
    MakeFont(font, 400);
    font.PrepareGlyphs(g_glyphs);
    ExpectSamePixels(font, reference);
    font.WaitForPreparedGlyphs();
    ExpectSamePixels(font, reference);
}

TEST(PreparedGlyphs, DeletingOrRemakingTheFontAbandonsThePreparation)
{
    CFont small;
    MakeFont(small, 40);

    CFont font;
    MakeFont(font, 1500);
    font.PrepareGlyphs(g_glyphs);
    font.DeleteObject();
    EXPECT_EQ(font.Font(), nullptr);
    EXPECT_FALSE(font.IsGlyphReady('A'));

    // A re-made font starts with no glyphs: nothing of the old size may reach it.
    MakeFont(font, 1500);
    font.PrepareGlyphs(g_glyphs);
    MakeFont(font, 40);
    EXPECT_FALSE(font.IsGlyphReady('A'));

    // Preparing again replaces the earlier preparation.
    font.PrepareGlyphs("ABC");
    font.PrepareGlyphs(g_glyphs);
    font.WaitForPreparedGlyphs();
    EXPECT_TRUE(font.IsGlyphReady('Z'));
    ExpectSamePixels(font, small);
}

}  // namespace

// Qt's platform plugin ends the process with exit() the moment the display
// goes away; a thread still drawing glyphs must not meet the toolkit's
// statics being torn down, so the process ends with the status it was given.
TEST(PreparedGlyphsDeathTest, ExitWhilePreparingEndsWithTheStatusGiven)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            auto* font = new CFont;  // left to the exit, as the toy's are
            CreateGlyphFont(*font, 1500);
            font->PrepareGlyphs(g_glyphs);
            std::exit(3);
        },
        testing::ExitedWithCode(3), "");
}
