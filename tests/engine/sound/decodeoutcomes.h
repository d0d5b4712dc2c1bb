// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Running the sounddecode helper on files and reading back how each ended.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// A file to decode, and how it was made (for the report of a failing case).
struct Case {
    std::filesystem::path file;
    std::string recipe;
};

// Runs the helper on a batch of files; its outcome lines are added to `outcomes`.
inline void DecodeBatch(const std::string& helper, const std::vector<Case>& batch,
                        std::map<std::string, std::string>& outcomes)
{
    std::vector<std::string> arguments{helper};
    for (const Case& c : batch) arguments.push_back(c.file.string());
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    pid_t child = -1;
    const bool spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    FILE* output = fdopen(pipeEnds[0], "r");
    char line[4096];
    while (output && std::fgets(line, sizeof line, output)) {
        std::string text(line);
        if (!text.empty() && text.back() == '\n') text.pop_back();
        const std::size_t space = text.find(' ');
        if (space != std::string::npos) outcomes[text.substr(space + 1)] = text.substr(0, space);
    }
    if (output) std::fclose(output);
    if (spawned) waitpid(child, nullptr, 0);
}

// Each file's outcome by its path, as the helper at `helper` reports it ("played",
// "refused", "signal:<n>", ...); a file the helper never reported is absent.
inline std::map<std::string, std::string> DecodeAll(const std::string& helper, const std::vector<Case>& cases)
{
    constexpr std::size_t kBatch = 500;  // keeps each command line far below the system's limit
    std::map<std::string, std::string> outcomes;
    for (std::size_t first = 0; first < cases.size(); first += kBatch) {
        const auto end = cases.begin() + static_cast<std::ptrdiff_t>(std::min(cases.size(), first + kBatch));
        DecodeBatch(helper, std::vector<Case>(cases.begin() + static_cast<std::ptrdiff_t>(first), end), outcomes);
    }
    return outcomes;
}
