// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include <string>

TEST(VersionBlock, FixedValues)
{
    // The fixed fields are checked against literals, and the file and product versions must be the
    // same four numbers.
    const VersionResource& version = VersionInfo();
    const std::array<std::uint16_t, 4> expected = {1, 0, 0, 1};
    // std::array equality compares all four elements in order.
    EXPECT_EQ(version.fileVersion, expected);
    EXPECT_EQ(version.productVersion, expected);
    EXPECT_EQ(version.fileFlagsMask, 0x3Fu);
    EXPECT_EQ(version.fileFlags, 0u);
    EXPECT_EQ(version.fileOs, 4u);
    EXPECT_EQ(version.fileType, 1u);
    EXPECT_STREQ(version.stringBlock, "040904b0");
    EXPECT_EQ(VersionText(version.fileVersion), "1.0.0.1");
}

TEST(VersionBlock, Strings)
{
    const struct {
        const char* key;
        const char* value;
    } cases[] = {
        {"FileVersion", "1, 0, 0, 1"},
        {"ProductVersion", "1, 0, 0, 1"},
        {"InternalName", "Tapstorm"},
        {"OriginalFilename", "Tapstorm.EXE"},
        {"ProductName", "Tapstorm Application"},
        {"FileDescription", "Tapstorm MFC Application"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(VersionString(c.key), c.value) << c.key;
    // These keys only need to exist; their values are not pinned.
    for (const char* key : {"Comments", "CompanyName", "LegalCopyright"})
        EXPECT_NE(VersionString(key), nullptr) << key;
    // Lookup is case-sensitive: "ProductName" has a value, but "productname" gives null.
    EXPECT_EQ(VersionString("productname"), nullptr);
    EXPECT_EQ(VersionString(""), nullptr);
}

TEST(VersionText, JoinsWithDots)
{
    EXPECT_EQ(VersionText({0, 0, 0, 0}), "0.0.0.0");
    EXPECT_EQ(VersionText({65535, 10, 200, 3}), "65535.10.200.3");
}

// The files that carry the version as text, each with the pattern whose first
// match is the version it states: the newest release and the newest entry.
TEST(VersionBlock, EveryFileThatStatesTheVersionAgreesWithIt)
{
    const struct {
        const char* file;
        const char* pattern;
    } copies[] = {
        {"resources/org.tapstorm.Tapstorm.metainfo.xml", R"re(<release version="([^"]+)")re"},
        {"packaging/changelog", R"re(^tapstorm \(([^)]+)\))re"},
    };
    // The expected text is derived from the version block itself, so a change there that is not
    // made in both files fails here.
    const QString expected = QString::fromStdString(VersionText(VersionInfo().fileVersion));
    for (const auto& copy : copies) {
        // TAPSTORM_SOURCE_DIR is pasted to "/" by string-literal concatenation, so the macro must
        // be a string literal.
        QFile file(QStringLiteral(TAPSTORM_SOURCE_DIR "/") + QString::fromLatin1(copy.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << copy.file;
        const QString text = QString::fromUtf8(file.readAll());
        // match() returns the first match in the file, and captured(1) is the parenthesised group,
        // the version alone.
        const QRegularExpressionMatch match = QRegularExpression(QString::fromLatin1(copy.pattern)).match(text);
        ASSERT_TRUE(match.hasMatch()) << copy.file;
        EXPECT_EQ(match.captured(1).toStdString(), expected.toStdString()) << copy.file;
    }
}
