// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundcatalogue.h"

#include "random.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <dirent.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string CurrentDirectory()
{
    char buffer[PATH_MAX];
    return getcwd(buffer, sizeof buffer) ? buffer : "";
}

void Touch(const fs::path& path, const std::string& content = "RIFF")
{
    std::ofstream(path, std::ios::binary) << content;
}

std::vector<std::string> CataloguedPaths()
{
    return std::vector<std::string>(g_soundPaths, g_soundPaths + g_soundCount);
}

// The order the file system hands out, restricted to the given names.
std::vector<std::string> ListingOrder(const fs::path& folder, const std::vector<std::string>& names)
{
    std::vector<std::string> ordered;
    DIR* listing = opendir(folder.c_str());
    while (const dirent* entry = listing ? readdir(listing) : nullptr) {
        if (std::find(names.begin(), names.end(), entry->d_name) != names.end()) ordered.push_back(entry->d_name);
    }
    if (listing) closedir(listing);
    return ordered;
}

// Each test runs in a fresh temporary working directory with an empty catalogue.
class SoundCatalogueTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_startDirectory = CurrentDirectory();
        ASSERT_TRUE(m_room.isValid());
        m_root = m_room.path().toStdString();
        ASSERT_EQ(chdir(m_root.c_str()), 0);
        ResetSoundCatalogue();
    }

    void TearDown() override
    {
        SetSoundAllocator(nullptr);
        SetSoundLimit(0);
        ResetSoundCatalogue();
        EXPECT_EQ(chdir(m_startDirectory.c_str()), 0);
        // The room goes with the fixture, once a test that locked its folder has opened it again.
        std::error_code ignored;
        fs::permissions(m_root / "sounds", fs::perms::owner_all, ignored);
    }

    // Scans and checks that the working directory stayed where it was.
    void Scan()
    {
        const std::string before = CurrentDirectory();
        LoadSounds();
        EXPECT_EQ(CurrentDirectory(), before);
    }

    fs::path Sounds() const { return m_root / "sounds"; }

    // What an entry for the file of that name in ./sounds holds: its absolute path.
    static std::string Entry(const std::string& name) { return CurrentDirectory() + "/sounds/" + name; }

    std::string m_startDirectory;
    QTemporaryDir m_room;
    fs::path m_root;
};

struct FolderCase {
    const char* label;
    std::function<void(const fs::path& root)> build;
    std::vector<std::string> names;  // names catalogued, once whatever the number of scans
    int scans;
    std::int32_t capacity;
};

std::vector<std::string> Numbered(int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back("f" + std::to_string(i) + ".wav");
    return names;
}

void MakeFiles(const fs::path& folder, const std::vector<std::string>& names)
{
    fs::create_directories(folder);
    for (const std::string& name : names) Touch(folder / name);
}

const std::string kOddName = std::string("\xff\xfe odd 'q\" back\\slash\nline.wav");
// Names longer than the 256-byte buffers entries start from, kept whole.
const std::string kName248(248, 'a');
const std::string kName249(249, 'b');
const std::string kName255 = std::string(251, 'c') + ".wav";  // the longest name Linux allows

const std::vector<FolderCase> kFolderCases = {
    {"two files and a subfolder",
     [](const fs::path& root) {
         MakeFiles(root / "sounds", {"a.wav", "b.wav"});
         fs::create_directory(root / "sounds" / "x");
     },
     {"a.wav", "b.wav"}, 1, 16},
    {"one file", [](const fs::path& root) { MakeFiles(root / "sounds", {"one.ogg"}); }, {"one.ogg"}, 1, 16},
    {"sixteen files", [](const fs::path& root) { MakeFiles(root / "sounds", Numbered(16)); }, Numbered(16), 1, 16},
    {"seventeen files", [](const fs::path& root) { MakeFiles(root / "sounds", Numbered(17)); }, Numbered(17), 1, 32},
    {"second set-up adds the folder once",
     [](const fs::path& root) { MakeFiles(root / "sounds", {"a.wav", "b.wav", "c.wav"}); },
     {"a.wav", "b.wav", "c.wav"}, 2, 16},
    {"hidden, text and extensionless files",
     [](const fs::path& root) { MakeFiles(root / "sounds", {".hidden.wav", "readme.txt", "noext"}); },
     {".hidden.wav", "readme.txt", "noext"}, 1, 16},
    {"odd-byte name", [](const fs::path& root) { MakeFiles(root / "sounds", {kOddName}); }, {kOddName}, 1, 16},
    {"long names kept whole",
     [](const fs::path& root) { MakeFiles(root / "sounds", {kName248, kName249, kName255}); },
     {kName248, kName249, kName255}, 1, 16},
    {"named pipe",
     [](const fs::path& root) {
         fs::create_directory(root / "sounds");
         ASSERT_EQ(mkfifo((root / "sounds" / "pipe").c_str(), 0600), 0);
     },
     {"pipe"}, 1, 16},
    {"links: to a folder skipped, to a file and dangling taken",
     [](const fs::path& root) {
         MakeFiles(root / "sounds", {"real.wav"});
         fs::create_directory(root / "elsewhere");
         fs::create_directory_symlink("../elsewhere", root / "sounds" / "folderlink");
         fs::create_symlink("real.wav", root / "sounds" / "filelink");
         fs::create_symlink("gone.wav", root / "sounds" / "dangling");
     },
     {"real.wav", "filelink", "dangling"}, 1, 16},
    {"sounds is a link to a folder elsewhere",
     [](const fs::path& root) {
         MakeFiles(root / "library", {"far.wav"});
         fs::create_directory_symlink("library", root / "sounds");
     },
     {"far.wav"}, 1, 16},
    {"empty folder", [](const fs::path& root) { fs::create_directory(root / "sounds"); }, {}, 1, 0},
    {"sounds missing", [](const fs::path&) {}, {}, 1, 0},
    {"sounds is a plain file", [](const fs::path& root) { Touch(root / "sounds"); }, {}, 1, 0},
};

TEST_F(SoundCatalogueTest, FolderCases)
{
    for (const FolderCase& folderCase : kFolderCases) {
        [&] {  // a failing ASSERT ends only this row
            SCOPED_TRACE(folderCase.label);
            ResetSoundCatalogue();
            fs::remove_all(m_root);
            fs::create_directory(m_root);
            ASSERT_EQ(chdir(m_root.c_str()), 0);
            folderCase.build(m_root);
            for (int i = 0; i < folderCase.scans; ++i) Scan();

            std::vector<std::string> expected;
            const std::vector<std::string> order = ListingOrder(Sounds(), folderCase.names);
            ASSERT_EQ(order.size(), folderCase.names.size());
            for (const std::string& name : order) expected.push_back(Entry(name));
            EXPECT_EQ(CataloguedPaths(), expected);
            EXPECT_EQ(g_soundCapacity, folderCase.capacity);
        }();
    }
}

// Runs body on a thread of its own without the capabilities that let root
// past a folder's permissions, so that the owner's bits hold for root as for
// anyone. Capabilities belong to a thread: the rest of the test keeps them.
// False when they could not be given up.
bool HeldToPermissions(const std::function<void()>& body)
{
    bool held = false;
    std::thread([&] {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3] = {};
        if (syscall(SYS_capget, &header, sets) != 0) return;
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
            const std::uint32_t bit = 1u << (capability % 32);
            sets[capability / 32].effective &= ~bit;
            sets[capability / 32].permitted &= ~bit;  // access() takes root's permitted set
        }
        if (syscall(SYS_capset, &header, sets) != 0) return;
        held = true;
        body();
    }).join();
    return held;
}

TEST_F(SoundCatalogueTest, FolderThatCannotBeListedOrEnteredAddsNothing)
{
    MakeFiles(Sounds(), {"a.wav"});
    for (fs::perms mode : {fs::perms::none, fs::perms::owner_read, fs::perms::owner_exec}) {
        fs::permissions(Sounds(), mode);
        ASSERT_TRUE(HeldToPermissions([&] { Scan(); }));
        EXPECT_EQ(g_soundCount, 0) << "mode " << std::oct << int(mode);
    }
    fs::permissions(Sounds(), fs::perms::owner_all);
    ASSERT_TRUE(HeldToPermissions([&] { Scan(); }));
    EXPECT_EQ(g_soundCount, 1) << "the same folder opened again";
}

// File New scans again each time: 330 presses in one folder once filled the
// catalogue with copies, and no folder opened afterwards ever played.
TEST_F(SoundCatalogueTest, AFolderScannedAgainAddsOnlyItsNewFiles)
{
    MakeFiles(Sounds(), {"a.wav", "b.wav"});
    for (int i = 0; i < 330; ++i) Scan();
    const std::vector<std::string> order = ListingOrder(Sounds(), {"a.wav", "b.wav"});
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(CataloguedPaths(), (std::vector<std::string>{Entry(order[0]), Entry(order[1])}));

    Touch(Sounds() / "c.wav");
    Scan();
    Scan();
    ASSERT_EQ(g_soundCount, 3) << "a file put in the folder meanwhile comes in once";
    EXPECT_EQ(g_soundPaths[2], Entry("c.wav"));

    // The same folder by another path: the user's sounds folder is a link to it.
    fs::create_directories(m_root / "data" / "tapstorm");
    fs::create_directory_symlink(Sounds(), m_root / "data" / "tapstorm" / "sounds");
    fs::create_directory(m_root / "elsewhere");
    ASSERT_EQ(chdir((m_root / "elsewhere").c_str()), 0);
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const std::string savedDataHome = dataHome ? dataHome : "";
    setenv("XDG_DATA_HOME", (m_root / "data").c_str(), 1);
    Scan();
    dataHome ? setenv("XDG_DATA_HOME", savedDataHome.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(g_soundCount, 3) << "the same folder through a link";

    // Another folder still comes in after all those scans.
    MakeFiles(m_root / "other" / "sounds", {"x.wav"});
    ASSERT_EQ(chdir((m_root / "other").c_str()), 0);
    Scan();
    ASSERT_EQ(g_soundCount, 4);
    EXPECT_EQ(g_soundPaths[3], (m_root / "other" / "sounds" / "x.wav").string());
}

// Up to 32,767 entries the draw is RandomBelow's, and it moves the stream as
// that does, so every press still draws the same picture.
TEST_F(SoundCatalogueTest, TheDrawIsRandomBelowForCountsItReaches)
{
    for (const std::int32_t count : {0, 1, 2, 5, 36, 1000, 32766, 32767}) {
        for (const std::int32_t seed : {1, 42, 2147483646}) {
            SeedRandom(seed);
            const std::int32_t below = RandomBelow(static_cast<std::int16_t>(count));
            const std::int32_t after = g_seed;
            g_soundCount = count;
            SeedRandom(seed);
            EXPECT_EQ(DrawSoundIndex(), below) << count << " entries, seed " << seed;
            EXPECT_EQ(g_seed, after);
            g_soundCount = 0;
        }
    }
}

// In a folder of more files than a 16-bit draw reaches, every file can play.
TEST_F(SoundCatalogueTest, AFolderOfMoreThan32767FilesPlaysWhole)
{
    constexpr int kFiles = 40000;
    // Names for one file, which is quicker to make than 40,000 files.
    fs::create_directory(Sounds());
    Touch(Sounds() / "f0.wav");
    for (int i = 1; i < kFiles; ++i)
        ASSERT_EQ(link((Sounds() / "f0.wav").c_str(), (Sounds() / ("f" + std::to_string(i) + ".wav")).c_str()), 0);
    Scan();
    ASSERT_EQ(g_soundCount, kFiles);
    SeedRandom(7);
    int beyond = 0;
    for (int press = 0; press < 2000; ++press) {
        const std::int32_t index = DrawSoundIndex();
        ASSERT_GE(index, 0);
        ASSERT_LT(index, g_soundCount);
        beyond += index >= 32767;
    }
    // 7,233 of 40,000 files lie beyond: about 18 % of the draws.
    EXPECT_GT(beyond, 250);
    EXPECT_LT(beyond, 480);
}

TEST_F(SoundCatalogueTest, StopsGrowingAtItsLimit)
{
    SetSoundLimit(100);
    // Distinct folders, so no scan is skipped: three of 40 files would be 120 entries.
    for (int folder = 0; folder < 3; ++folder) {
        const fs::path room = m_root / ("room" + std::to_string(folder));
        MakeFiles(room / "sounds", Numbered(40));
        ASSERT_EQ(chdir(room.c_str()), 0);
        Scan();
    }
    SetSoundLimit(0);
    EXPECT_EQ(g_soundCount, 100);
    EXPECT_GE(g_soundCapacity, g_soundCount);
    EXPECT_EQ(std::string(g_soundPaths[99]).rfind((m_root / "room2" / "sounds").string() + "/", 0), 0u);
    EXPECT_GT(kMaxSounds, 32767) << "past the 16-bit draw";
}

// Allocation k (counting from 1) fails; every other one is served by realloc.
int g_allocationsLeft = 0;
void* FailingAllocator(void* block, std::size_t bytes)
{
    return --g_allocationsLeft == 0 ? nullptr : std::realloc(block, bytes);
}

TEST_F(SoundCatalogueTest, FailedAllocationKeepsListedEntries)
{
    // Twenty files: the slot array is allocation 1, paths are 2..17, growing to
    // 32 slots is 18, the next paths follow.
    struct AllocationCase {
        int failingAllocation;
        std::int32_t count;
        std::int32_t capacity;
    };
    const AllocationCase cases[] = {{1, 0, 0}, {2, 0, 16}, {5, 3, 16}, {18, 16, 16}, {19, 16, 32}};
    MakeFiles(Sounds(), Numbered(20));
    const std::vector<std::string> order = ListingOrder(Sounds(), Numbered(20));

    for (const AllocationCase& allocationCase : cases) {
        [&] {  // a failing ASSERT ends only this row
            SCOPED_TRACE("failing allocation " + std::to_string(allocationCase.failingAllocation));
            ResetSoundCatalogue();
            g_allocationsLeft = allocationCase.failingAllocation;
            SetSoundAllocator(FailingAllocator);
            Scan();
            SetSoundAllocator(nullptr);

            ASSERT_EQ(g_soundCount, allocationCase.count);
            EXPECT_EQ(g_soundCapacity, allocationCase.capacity);
            for (std::int32_t i = 0; i < g_soundCount; ++i) EXPECT_EQ(g_soundPaths[i], Entry(order[i]));

            Scan();  // a later scan with memory to spare appends the files still missing
            ASSERT_EQ(g_soundCount, 20);
            for (std::int32_t i = 0; i < g_soundCount; ++i) EXPECT_EQ(g_soundPaths[i], Entry(order[i]));
        }();
    }
}

}  // namespace
