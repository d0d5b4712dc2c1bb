// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundfolder.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

constexpr char kWorkingFolder[] = "sounds";
constexpr char kDataSubfolder[] = "/tapstorm/sounds";
constexpr char kDefaultDataDirs[] = "/usr/local/share:/usr/share";

bool IsFolder(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// An unset variable reads as empty, so unset and empty are treated alike.
std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool IsAbsolute(std::string_view path)
{
    return !path.empty() && path.front() == '/';
}

// A relative XDG_DATA_HOME is ignored; with no absolute HOME either, there is no user folder.
std::string UserDataHome()
{
    const std::string configured = Variable("XDG_DATA_HOME");
    if (IsAbsolute(configured)) return configured;
    const std::string home = Variable("HOME");
    return IsAbsolute(home) ? home + "/.local/share" : "";
}

std::vector<std::string> SystemDataDirs()
{
    std::string list = Variable("XDG_DATA_DIRS");
    if (list.empty()) list = kDefaultDataDirs;
    std::vector<std::string> dirs;
    std::string_view rest = list;
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view entry = rest.substr(0, colon);
        // Relative and empty entries are skipped; a list holding only such entries yields no
        // folders, and the defaults are not used then.
        if (IsAbsolute(entry)) dirs.emplace_back(entry);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return dirs;
}

std::vector<std::string> DataFolders()
{
    std::vector<std::string> folders;
    // The user's folder comes before the system ones, which keep their listed order.
    if (const std::string home = UserDataHome(); !home.empty()) folders.push_back(home + kDataSubfolder);
    for (const std::string& dir : SystemDataDirs()) folders.push_back(dir + kDataSubfolder);
    return folders;
}

}  // namespace

std::string SoundFolder()
{
    if (IsFolder(kWorkingFolder)) return kWorkingFolder;
    for (const std::string& folder : DataFolders()) {
        if (IsFolder(folder)) return folder;
    }
    // When no candidate is a folder, the relative name is returned anyway.
    return kWorkingFolder;
}
