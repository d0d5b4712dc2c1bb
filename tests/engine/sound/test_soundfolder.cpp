// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundcatalogue.h"
#include "soundfolder.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Folders are named relative to the scratch root; "" leaves XDG_DATA_HOME unset
// and points XDG_DATA_DIRS at an empty folder of the case's own: unset, it
// would name the system's folders, where an installed toy keeps its sounds.
struct FolderCase {
    const char* name;
    std::vector<const char*> folders;  // made under the root, each with a sound in it
    const char* xdgDataHome;
    const char* xdgDataDirs;
    const char* expected;              // relative to the root, or "sounds" for the working folder
    bool plainFileNamedSounds = false;  // the working directory holds a file named `sounds`
};

const FolderCase kFolderCases[] = {
    {"WorkingFolderFirst", {"work/sounds", "home/.local/share/tapstorm/sounds", "sys/tapstorm/sounds"}, "", "sys",
     "sounds"},
    {"UserFolderByDefault", {"home/.local/share/tapstorm/sounds", "sys/tapstorm/sounds"}, "", "sys",
     "home/.local/share/tapstorm/sounds"},
    {"UserFolderFromXdgDataHome", {"data/tapstorm/sounds", "home/.local/share/tapstorm/sounds"}, "data", "",
     "data/tapstorm/sounds"},
    {"RelativeXdgDataHomeIgnored", {"work/data/tapstorm/sounds", "home/.local/share/tapstorm/sounds"},
     "=data", "", "home/.local/share/tapstorm/sounds"},
    {"FirstSystemFolderThatExists", {"sys2/tapstorm/sounds", "sys3/tapstorm/sounds"}, "", "sys1:sys2:sys3",
     "sys2/tapstorm/sounds"},
    {"RelativeSystemEntriesIgnored", {"work/rel/tapstorm/sounds", "sys/tapstorm/sounds"}, "", "=rel:sys",
     "sys/tapstorm/sounds"},
    {"PlainFileNamedSoundsIsNoFolder", {"home/.local/share/tapstorm/sounds"}, "", "", "home/.local/share/tapstorm/sounds",
     true},
    {"NoneAnywhere", {}, "", "", "sounds"},
};

// A private HOME, XDG_DATA_HOME, XDG_DATA_DIRS and working directory per case.
// In the variables, a leading "=" keeps the value relative; otherwise it is
// made absolute under the root.
class SoundFolderTest : public testing::TestWithParam<FolderCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        m_start = fs::current_path();
        const fs::path root = m_root.path().toStdString();
        fs::create_directories(root / "work");
        fs::current_path(root / "work");
        Set("HOME", (root / "home").string());
        Set("XDG_DATA_HOME", Expand(GetParam().xdgDataHome));
        const std::string dataDirs = ExpandList(GetParam().xdgDataDirs);
        fs::create_directories(root / "nosystem");
        Set("XDG_DATA_DIRS", dataDirs.empty() ? (root / "nosystem").string() : dataDirs);
        ResetSoundCatalogue();
    }

    void TearDown() override
    {
        ResetSoundCatalogue();
        fs::current_path(m_start);
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS"}) unsetenv(name);
    }

    fs::path Root() const { return m_root.path().toStdString(); }

    std::string Expand(const std::string& value) const
    {
        if (value.empty()) return "";
        return value.front() == '=' ? value.substr(1) : (Root() / value).string();
    }

    std::string ExpandList(const std::string& list) const
    {
        std::string joined;
        std::size_t start = 0;
        while (start <= list.size() && !list.empty()) {
            const std::size_t colon = std::min(list.find(':', start), list.size());
            joined += (joined.empty() ? "" : ":") + Expand(list.substr(start, colon - start));
            start = colon + 1;
        }
        return joined;
    }

    static void Set(const char* name, const std::string& value)
    {
        if (value.empty()) unsetenv(name);
        else setenv(name, value.c_str(), 1);
    }

private:
    QTemporaryDir m_root;
    fs::path m_start;
};

TEST_P(SoundFolderTest, ScansTheFirstFolderThatExists)
{
    const FolderCase& c = GetParam();
    for (const char* folder : c.folders) {
        fs::create_directories(Root() / folder);
        std::ofstream(Root() / folder / "boing.wav") << "RIFF";
    }
    if (c.plainFileNamedSounds) std::ofstream(Root() / "work/sounds") << "not a folder";

    const std::string expected = std::string(c.expected) == "sounds" ? "sounds" : (Root() / c.expected).string();
    EXPECT_EQ(SoundFolder(), expected);

    LoadSounds();
    if (c.folders.empty()) {
        EXPECT_EQ(g_soundCount, 0);
        return;
    }
    ASSERT_EQ(g_soundCount, 1);
    EXPECT_EQ(fs::canonical(g_soundPaths[0]), fs::canonical(Root() / (expected == "sounds" ? "work/sounds" : c.expected) / "boing.wav"));
}

INSTANTIATE_TEST_SUITE_P(Order, SoundFolderTest, testing::ValuesIn(kFolderCases),
                         [](const testing::TestParamInfo<FolderCase>& info) { return info.param.name; });

}  // namespace
