// SPDX-License-Identifier: GPL-3.0-or-later
// Decodes sound files the way the toy plays them (OpenSoundFile, then the
// mixer decoding on its audio thread), each file in a child process of its
// own, so that a decoder that crashes ends only that child.
//
// Usage: sounddecode FILE...
// Prints one line per file, in order: "<outcome> <file>", the outcome being
// "played", "refused" (not a sound), "signal:<number>", "exit:<status>" or
// "hung" (killed after kHangSeconds). Exits 0 once every file was tried.
//
// Audio goes to SDL's disk driver writing /dev/null with no delay between
// buffers, so a file decodes as fast as the machine can, not in real time.

#include "soundfile.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

constexpr int kPlayed = 0;
constexpr int kRefused = 3;
constexpr int kNoDevice = 4;
// Long enough for any fuzzed case to decode whole; one that plays on is stopped there.
constexpr auto kLongestPlay = std::chrono::seconds(2);
constexpr auto kHangSeconds = std::chrono::seconds(5);

void Silence(int fd)
{
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, fd);
}

int Decode(const char* path)
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return kNoDevice;
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return kNoDevice;
    Mix_Music* music = OpenSoundFile(path, [] { return false; });
    int outcome = kRefused;
    if (music && Mix_PlayMusic(music, 0) == 0) {
        outcome = kPlayed;
        const auto end = std::chrono::steady_clock::now() + kLongestPlay;
        while (Mix_PlayingMusic() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Mix_HaltMusic();
    }
    if (music) Mix_FreeMusic(music);
    // Closing the device waits out two buffers for nothing a file decides: the process's end does it.
    return outcome;
}

std::string Outcome(pid_t child)
{
    const auto deadline = std::chrono::steady_clock::now() + kHangSeconds;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return "hung";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (WIFSIGNALED(status)) return "signal:" + std::to_string(WTERMSIG(status));
    const int code = WEXITSTATUS(status);
    if (code == kPlayed) return "played";
    if (code == kRefused) return "refused";
    return "exit:" + std::to_string(code);
}

}  // namespace

int main(int argc, char** argv)
{
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    for (int i = 1; i < argc; ++i) {
        std::fflush(stdout);
        const pid_t child = fork();
        if (child < 0) {
            std::perror("sounddecode: fork");
            return 1;
        }
        if (child == 0) {
            const rlimit noCore{0, 0};  // a crash is expected here now and then; its core is not wanted
            setrlimit(RLIMIT_CORE, &noCore);
            Silence(STDERR_FILENO);  // SDL's notice about its disk driver, every time
            _exit(Decode(argv[i]));
        }
        std::printf("%s %s\n", Outcome(child).c_str(), argv[i]);
    }
    return 0;
}
