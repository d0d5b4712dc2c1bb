// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundcatalogue.h"

#include "audiooutput.h"
#include "random.h"
#include "soundfolder.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

std::int32_t g_soundCapacity = 0;
std::int32_t g_soundCount = 0;
char** g_soundPaths = nullptr;

namespace {

constexpr std::int32_t kSlotStep = 16;

SoundAllocator g_allocate = std::realloc;
std::int32_t g_limit = kMaxSounds;

// The folders scanned so far, by canonical path, each with the names it
// added: views into the entries' own path buffers, which live as long as the
// catalogue does.
using FolderNames = std::unordered_set<std::string_view>;
std::unordered_map<std::string, FolderNames>& KnownFolders()
{
    static auto& folders = *new std::unordered_map<std::string, FolderNames>;
    return folders;
}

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

// Names are copied as bytes, never converted, into a buffer that fits them whole.
char* MakePath(const std::string& folder, const char* name)
{
    const std::size_t nameLength = std::strlen(name);
    char* path = static_cast<char*>(g_allocate(nullptr, folder.size() + 1 + nameLength + 1));
    if (!path) return nullptr;
    std::memcpy(path, folder.data(), folder.size());
    path[folder.size()] = '/';
    std::memcpy(path + folder.size() + 1, name, nameLength + 1);
    return path;
}

// False when the catalogue cannot take another entry (full, or out of memory).
bool AppendEntry(const std::string& folder, const char* name)
{
    if (g_soundCount >= g_limit || !EnsureFreeSlot()) return false;
    char* path = MakePath(folder, name);
    if (!path) return false;
    g_soundPaths[g_soundCount++] = path;
    return true;
}

// The key a folder is remembered by: its canonical path, so "sounds" and the
// absolute path of the same folder, or a link to it, are one folder.
std::string CanonicalFolder(const std::string& folder)
{
    std::unique_ptr<char, decltype(&std::free)> real(realpath(folder.c_str(), nullptr), &std::free);
    return real ? std::string(real.get()) : folder;
}

// Appends the folder's names that `names` lacks, recording each one added.
void AppendNewNames(DIR* folder, const std::string& scanned, FolderNames& names)
{
    const int folderFd = dirfd(folder);
    while (const dirent* entry = readdir(folder)) {
        if (IsDotsEntry(entry->d_name) || names.contains(entry->d_name) || IsFolder(folderFd, entry)) continue;
        if (!AppendEntry(scanned, entry->d_name)) return;
        const char* added = g_soundPaths[g_soundCount - 1] + scanned.size() + 1;
        names.insert(std::string_view(added, std::strlen(added)));
    }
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
    try {
        AppendNewNames(folder, ScannedFolder(folderPath), KnownFolders()[CanonicalFolder(folderPath)]);
    } catch (const std::bad_alloc&) {
        // Out of memory for the record of names: the scan stops, as it does for the entries.
    }
    closedir(folder);
}

// The product is taken in double precision and truncated, as RandomBelow
// takes it, but with the whole count instead of its low 16 bits.
std::int32_t DrawSoundIndex()
{
    return static_cast<std::int32_t>(RandomUnit() * g_soundCount);
}

void PlayRandomSound()
{
    const std::int32_t index = DrawSoundIndex();
    if (index < 0 || index >= g_soundCount) return;
    PlaySoundA(g_soundPaths[index], nullptr, SND_ASYNC);
}

void SkipRandomSound()
{
    DrawSoundIndex();
}

void SetSoundAllocator(SoundAllocator allocator)
{
    g_allocate = allocator ? allocator : std::realloc;
}

void SetSoundLimit(std::int32_t limit)
{
    g_limit = limit > 0 && limit < kMaxSounds ? limit : kMaxSounds;
}

void ResetSoundCatalogue()
{
    KnownFolders().clear();
    for (std::int32_t i = 0; i < g_soundCount; ++i) std::free(g_soundPaths[i]);
    std::free(g_soundPaths);
    g_soundPaths = nullptr;
    g_soundCount = 0;
    g_soundCapacity = 0;
}
