// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundcatalogue.h"

#include "audiooutput.h"
#include "random.h"
#include "soundfolder.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

std::int32_t g_soundCapacity = 0;
std::int32_t g_soundCount = 0;
char** g_soundPaths = nullptr;

namespace {

constexpr std::int32_t kSlotStep = 16;
constexpr std::size_t kPathBufferSize = 256;

SoundAllocator g_allocate = std::realloc;

// A link to a folder counts as a folder, so links are followed; a dangling
// link is not a folder and is taken like any other file.
bool IsFolder(int folderFd, const dirent* entry)
{
    if (entry->d_type == DT_DIR) return true;
    if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN) return false;
    struct stat info;
    return fstatat(folderFd, entry->d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
}

bool IsDotsEntry(const char* name)
{
    return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

bool EnsureFreeSlot()
{
    if (g_soundCount < g_soundCapacity) return true;
    const std::int32_t capacity = g_soundCapacity + kSlotStep;
    void* slots = g_allocate(g_soundPaths, sizeof(char*) * static_cast<std::size_t>(capacity));
    if (!slots) return false;
    g_soundPaths = static_cast<char**>(slots);
    g_soundCapacity = capacity;
    return true;
}

// The folder as the scan found it, made absolute with the working directory of
// that moment, so that an entry keeps naming its file after the working
// directory moves on (File Open and Save As change it). Kept as bytes; when
// the working directory has no name (removed), the entries stay relative as a
// last resort.
std::string ScannedFolder(const std::string& folder)
{
    if (folder.front() == '/') return folder;
    std::unique_ptr<char, decltype(&std::free)> directory(getcwd(nullptr, 0), &std::free);
    if (!directory || directory.get()[0] != '/') return folder;
    std::string scanned = directory.get();
    if (scanned.back() != '/') scanned += '/';
    return scanned + folder;
}

// Names are copied as bytes, never converted; a long name gets a buffer that fits it whole.
char* MakePath(const std::string& folder, const char* name)
{
    const std::size_t nameLength = std::strlen(name);
    const std::size_t size = std::max(kPathBufferSize, folder.size() + 1 + nameLength + 1);
    char* path = static_cast<char*>(g_allocate(nullptr, size));
    if (!path) return nullptr;
    std::memcpy(path, folder.data(), folder.size());
    path[folder.size()] = '/';
    std::memcpy(path + folder.size() + 1, name, nameLength + 1);
    return path;
}

// False when the catalogue cannot take another entry (full, or out of memory).
bool AppendEntry(const std::string& folder, const char* name)
{
    if (g_soundCount >= kMaxSounds || !EnsureFreeSlot()) return false;
    char* path = MakePath(folder, name);
    if (!path) return false;
    g_soundPaths[g_soundCount++] = path;
    return true;
}

}  // namespace

void LoadSounds()
{
    // Listing the relative folder, instead of entering it, leaves the working
    // directory alone even when `sounds` is a link to somewhere else. A folder
    // that could not be entered adds nothing, even if its names can be read.
    const std::string folderPath = SoundFolder();
    if (access(folderPath.c_str(), X_OK) != 0) return;
    DIR* folder = opendir(folderPath.c_str());
    if (!folder) return;
    const int folderFd = dirfd(folder);
    const std::string scanned = ScannedFolder(folderPath);
    while (const dirent* entry = readdir(folder)) {
        if (IsDotsEntry(entry->d_name) || IsFolder(folderFd, entry)) continue;
        if (!AppendEntry(scanned, entry->d_name)) break;
    }
    closedir(folder);
}

void PlayRandomSound()
{
    const std::int32_t index = RandomBelow(static_cast<std::int16_t>(g_soundCount));
    if (index < 0 || index >= g_soundCount) return;
    PlaySoundA(g_soundPaths[index], nullptr, SND_ASYNC);
}

void SkipRandomSound()
{
    RandomBelow(static_cast<std::int16_t>(g_soundCount));
}

void SetSoundAllocator(SoundAllocator allocator)
{
    g_allocate = allocator ? allocator : std::realloc;
}

void ResetSoundCatalogue()
{
    for (std::int32_t i = 0; i < g_soundCount; ++i) std::free(g_soundPaths[i]);
    std::free(g_soundPaths);
    g_soundPaths = nullptr;
    g_soundCount = 0;
    g_soundCapacity = 0;
}
