// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources.h"

#include <gtest/gtest.h>

#include <string>

TEST(AboutDialog, TemplateHasCaptionPlaceFontAndStyle)
{
    const DialogResource* dialog = LoadDialogResource(100);
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->caption, "About Tapstorm");
    // The parentheses keep the commas inside the braces from splitting the macro arguments, so all
    // four coordinates are compared as one DialogRect and a mismatch prints both rectangles.
    EXPECT_EQ((DialogRect{dialog->x, dialog->y, dialog->cx, dialog->cy}), (DialogRect{0, 0, 217, 55}));
    EXPECT_EQ(dialog->style, 0x80C800C0u);
    EXPECT_EQ(dialog->pointSize, 8);
    EXPECT_STREQ(dialog->faceName, "MS Sans Serif");
    // Id 101 has no template, and a lookup for it gives null rather than a default dialog.
    EXPECT_EQ(LoadDialogResource(101), nullptr);
}

TEST(AboutDialog, ControlsInOrder)
{
    const struct {
        DialogControlKind kind;
        int id;
        const char* text;
        int iconId;
        DialogRect place;
        bool group, tabStop;
    } expected[] = {
        {DialogControlKind::Icon, -1, nullptr, 128, {11, 17, 20, 20}, false, false},
        {DialogControlKind::StaticText, -1, "Tapstorm Version 1.0", 0, {40, 10, 119, 8}, true, false},
        {DialogControlKind::StaticText, -1, "Copyright (C) 2026 Tapstorm", 0, {40, 25, 119, 8}, true, false},
        {DialogControlKind::DefaultPushButton, 1, "OK", 0, {178, 7, 32, 14}, true, true},
    };
    const auto controls = LoadDialogResource(IDD_ABOUTBOX)->controls;
    // ASSERT rather than EXPECT: the loop indexes `expected` by the controls' own positions, so a
    // count mismatch must stop the test before it reads past the table.
    ASSERT_EQ(controls.size(), std::size(expected));
    for (std::size_t i = 0; i < controls.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& c = controls[i];
        EXPECT_EQ(c.kind, expected[i].kind);
        EXPECT_EQ(c.id, expected[i].id);
        EXPECT_EQ(c.text ? std::string(c.text) : "<none>", expected[i].text ? expected[i].text : "<none>");
        EXPECT_EQ(c.iconId, expected[i].iconId);
        EXPECT_EQ((DialogRect{c.x, c.y, c.cx, c.cy}), expected[i].place);
        EXPECT_EQ(c.group, expected[i].group);
        EXPECT_EQ(c.tabStop, expected[i].tabStop);
    }
}

TEST(MapDialogRect, ScalesByBaseUnitsRoundingToNearest)
{
    const struct {
        DialogRect units;
        int baseX, baseY;
        DialogRect pixels;
    } cases[] = {
        // The About box with the classic 8-point font metrics (6 x 13): 325.5 and 89.375.
        {{0, 0, 217, 55}, 6, 13, {0, 0, 326, 89}},
        {{178, 7, 32, 14}, 6, 13, {267, 11, 48, 23}},
        {{40, 25, 119, 8}, 6, 13, {60, 41, 179, 13}},
        {{11, 17, 20, 20}, 6, 13, {17, 28, 30, 33}},
        {{4, 8, 4, 8}, 7, 16, {7, 16, 7, 16}},
        {{2, 4, 1, 1}, 6, 12, {3, 6, 2, 2}},  // exact halves round up
        {{-3, -4, 0, 0}, 6, 13, {-5, -7, 0, 0}},  // and negative ones away from zero
    };
    for (const auto& c : cases)
        EXPECT_EQ(MapDialogRect(c.units, c.baseX, c.baseY), c.pixels)
            << c.units.x << "," << c.units.y << " " << c.units.cx << "x" << c.units.cy;
}

TEST(DialogBaseUnitX, AveragesTheAlphabetRoundingUp)
{
    const struct {
        int width, baseX;
    } cases[] = {{312, 6}, {337, 6}, {338, 7}, {0, 0}, {25, 0}, {26, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(DialogBaseUnitX(c.width), c.baseX) << c.width;
    // The thresholds above are half-multiples of this 52-character length, so they hold only while
    // the sample text keeps it.
    EXPECT_EQ(kDialogBaseText.size(), 52u);
}
