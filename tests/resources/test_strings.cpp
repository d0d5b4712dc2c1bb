// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources.h"

#include <gtest/gtest.h>

#include <string>

// Strictly increasing ids between neighbours prove both the sort order and that no id appears
// twice. A table with zero or one entry passes without any check, because the loop starts at 1.
TEST(StringTable, IsSortedByIdWithoutDuplicates)
{
    const auto table = StringTable();
    for (std::size_t i = 1; i < table.size(); ++i)
        EXPECT_LT(table[i - 1].id, table[i].id) << "entry " << i;
}

TEST(StringTable, LoadsTextsByNumber)
{
    // Each case pairs a number with its exact text. EXPECT_STREQ compares contents and reports a
    // null result as a failure, so a missing entry fails its case.
    const struct {
        int id;
        const char* text;
    } cases[] = {
        {128, "Tapstorm\n\nTapsto\n\n\nTapstorm.Document\nTapsto Document"},
        {57344, "Tapstorm"},
        {57345, "Ready"},
        {AFX_IDS_OPENFILE, "Open"},
        {AFX_IDS_SAVEFILE, "Save As"},
        {AFX_IDS_ALLFILTER, "All Files (*.*)"},
        {AFX_IDS_UNTITLED, "Untitled"},
        {AFX_IDP_ASK_TO_SAVE, "Save changes to %1?"},
        {AFX_IDP_FILE_REPLACE, "%1 already exists.\nDo you want to replace it?"},
        {AFX_IDP_FAILED_TO_OPEN_DOC, "Failed to open document."},
        {AFX_IDP_FAILED_TO_SAVE_DOC, "Failed to save document."},
        {AFX_IDP_RESOURCE_UNAVAILABLE, "A required resource was unavailable."},
        {AFX_IDP_FILE_NOT_FOUND, "%1 was not found."},
        {AFX_IDP_FILE_ACCESS_DENIED, "Access to %1 was denied."},
        {AFX_IDP_FILE_SHARING, "A sharing violation occurred while accessing %1."},
        {AFX_IDP_FILE_BAD_PATH, "%1 contains an invalid path."},
        {AFX_IDP_FILE_NOT_REGULAR, "%1 is not a regular file."},
    };
    // The streamed id names the failing case, because one test covers many numbers.
    for (const auto& c : cases)
        EXPECT_STREQ(LoadStringResource(c.id), c.text) << "id " << c.id;
}

TEST(StringTable, UnknownNumbersGiveNothing)
{
    // The list mixes numbers right beside known ones (127 and 129 around 128, 57346 after 57345)
    // with zero, a negative value and a far-off 1 << 20. A lookup that answered with a neighbour's
    // text would fail here.
    for (const int id : {0, -1, 127, 129, 57346, 61439, 65535, 1 << 20})
        EXPECT_EQ(LoadStringResource(id), nullptr) << "id " << id;
}

TEST(StringTable, EveryFileErrorNamesTheFileOnce)
{
    // The closed range from AFX_IDP_FILE_GENERIC to AFX_IDP_FILE_NOT_REGULAR is walked one by one,
    // so every number between the two must have a text.
    for (int id = AFX_IDP_FILE_GENERIC; id <= AFX_IDP_FILE_NOT_REGULAR; ++id) {
        const std::string text = LoadStringResource(id);
        EXPECT_NE(text.find("%1"), std::string::npos) << text;
        // The first and last positions of %1 only coincide when the text holds exactly one %1,
        // given that the line above found one.
        EXPECT_EQ(text.find("%1"), text.rfind("%1")) << text;
    }
}

TEST(DocStringField, SplitsTheTemplateStringIntoItsSevenFields)
{
    // The template string is split on newlines into positional fields. Two separators in a row
    // give an empty field: in "A\n\nB", field 0 is "A", field 1 is "" and field 2 is "B".
    const std::string_view templateString = LoadStringResource(IDR_MAINFRAME);
    const struct {
        DocStringIndex index;
        std::string_view field;
    } cases[] = {
        {DocStringIndex::WindowTitle, "Tapstorm"},
        {DocStringIndex::DocName, ""},
        {DocStringIndex::FileNewName, "Tapsto"},
        {DocStringIndex::FilterName, ""},
        {DocStringIndex::FilterExt, ""},
        {DocStringIndex::RegFileTypeId, "Tapstorm.Document"},
        {DocStringIndex::RegFileTypeName, "Tapsto Document"},
    };
    // The index is cast to int only so the failing field can be printed.
    for (const auto& c : cases)
        EXPECT_EQ(DocStringField(templateString, c.index), c.field) << static_cast<int>(c.index);
}

TEST(DocStringField, MissingFieldsAreEmpty)
{
    // "Title\nName" has just two fields, so DocName (the second) is "Name", and any later index
    // yields an empty view rather than an error.
    EXPECT_EQ(DocStringField("Title\nName", DocStringIndex::DocName), "Name");
    EXPECT_EQ(DocStringField("Title\nName", DocStringIndex::FileNewName), "");
    // An empty template gives empty text for the first and the last index alike.
    EXPECT_EQ(DocStringField("", DocStringIndex::WindowTitle), "");
    EXPECT_EQ(DocStringField("", DocStringIndex::RegFileTypeName), "");
}

TEST(FormatMessageText, ReplacesNumberedInsertsOnly)
{
    // The path with spaces is inserted verbatim, with no quoting.
    const std::string_view path[] = {"/home/kid/My Pictures/a.tap"};
    const std::string_view two[] = {"one", "two"};
    // Inserts are numbered from 1, so %2 takes the second argument. %0, %a, a bare % and a
    // trailing % all stay as written. A number past the argument count, as with %3 and two
    // arguments, is replaced by nothing.
    const struct {
        std::string_view pattern;
        std::span<const std::string_view> arguments;
        std::string expected;
    } cases[] = {
        {"%1 was not found.", path, "/home/kid/My Pictures/a.tap was not found."},
        {"%1 already exists.\nDo you want to replace it?", path,
         "/home/kid/My Pictures/a.tap already exists.\nDo you want to replace it?"},
        {"%2 before %1", two, "two before one"},
        {"100% sure, %0 and %a stay; trailing %", two, "100% sure, %0 and %a stay; trailing %"},
        {"missing: [%3]", two, "missing: []"},
        {"no inserts", {}, "no inserts"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatMessageText(c.pattern, c.arguments), c.expected) << c.pattern;
}

TEST(FormatMessageText, AnInsertedTextIsNotExpandedAgain)
{
    // The argument itself contains %1%2, and the expected result keeps it literally, so
    // replacement is a single pass over the pattern only.
    const std::string_view argument[] = {"/tmp/%1%2"};
    EXPECT_EQ(FormatMessageText("Save changes to %1?", argument), "Save changes to /tmp/%1%2?");
}
