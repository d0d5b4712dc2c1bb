#include "audiooutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr char kThemeBell[] = "/usr/share/sounds/freedesktop/stereo/bell.oga";
constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkFrames = 1024;  // about 23 ms, so a press is heard at once

enum class Device { Untried, Open, Missing };

Device g_device = Device::Untried;
Mix_Music* g_playing = nullptr;
std::string g_startedPath;
std::string g_alertPath = kThemeBell;
std::function<void()> g_displayBell;

// The sound libraries under SDL (ALSA above all) print their own complaints
// while a missing device is probed; the program says it once, in one line.
class CQuietStderr {
public:
    CQuietStderr() : m_saved(dup(STDERR_FILENO))
    {
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (m_saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~CQuietStderr()
    {
        if (m_saved < 0) return;
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
    }
    CQuietStderr(const CQuietStderr&) = delete;
    CQuietStderr& operator=(const CQuietStderr&) = delete;

private:
    int m_saved;
};

bool TryOpenDevice()
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    CQuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);
    return Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkFrames) == 0;
}

bool OpenDevice()
{
    if (TryOpenDevice()) return true;
    std::fprintf(stderr, "tapstorm: no audio device (%s); playing silently\n", SDL_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

bool EnsureDevice()
{
    if (g_device == Device::Untried) {
        g_device = OpenDevice() ? Device::Open : Device::Missing;
        static const bool closesAtExit = std::atexit(CloseAudioOutput) == 0;
        (void)closesAtExit;
    }
    return g_device == Device::Open;
}

void StopPlaying()
{
    if (g_playing) {
        Mix_HaltMusic();
        Mix_FreeMusic(g_playing);
        g_playing = nullptr;
    }
    g_startedPath.clear();
}

// The streamed formats announce themselves in their first bytes.
bool HasStreamSignature(const unsigned char* head, ssize_t length)
{
    static constexpr const char* kSignatures[] = {"RIFF", "RIFX", "FORM", "OggS", "fLaC", "MThd", "ID3"};
    for (const char* signature : kSignatures) {
        const auto size = static_cast<ssize_t>(std::strlen(signature));
        if (length >= size && std::memcmp(head, signature, static_cast<std::size_t>(size)) == 0) return true;
    }
    return length >= 2 && head[0] == 0xff && (head[1] & 0xe0) == 0xe0;  // an MPEG audio frame
}

// Anything else can only be a tracker module, which the mixer reads whole
// before playing; past this size such a file is not worth stalling a press for.
bool WorthOpening(int fd, const struct stat& info)
{
    constexpr off_t kLargestModule = 4 << 20;
    if (info.st_size <= kLargestModule) return true;
    unsigned char head[4];
    return HasStreamSignature(head, pread(fd, head, sizeof head, 0));
}

// Only regular files are opened, and without blocking: a named pipe or a
// device node swapped in after the check cannot hang the window either.
Mix_Music* OpenStream(const char* path)
{
    struct stat info;
    if (stat(path, &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    const bool playable = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && WorthOpening(fd, info);
    FILE* file = playable ? fdopen(fd, "rb") : nullptr;
    if (!file) {
        close(fd);
        return nullptr;
    }
    SDL_RWops* source = SDL_RWFromFP(file, SDL_TRUE);
    if (!source) {
        std::fclose(file);
        return nullptr;
    }
    // The music stream decodes as it plays, so even a huge file starts at once.
    return Mix_LoadMUS_RW(source, 1);
}

bool Start(const char* path)
{
    Mix_Music* music = OpenStream(path);
    if (!music) return false;
    if (Mix_PlayMusic(music, 0) != 0) {
        Mix_FreeMusic(music);
        return false;
    }
    g_playing = music;
    g_startedPath = path;
    return true;
}

void SoundAlert()
{
    if (Start(g_alertPath.c_str())) return;
    if (g_displayBell) g_displayBell();
}

}  // namespace

bool PlaySoundA(const char* path, void* /*module*/, unsigned /*flags*/)
{
    if (!EnsureDevice()) return false;
    StopPlaying();
    if (!path) return false;
    if (Start(path)) return true;
    SoundAlert();
    return false;
}

void SetDisplayBell(std::function<void()> bell)
{
    g_displayBell = std::move(bell);
}

void CloseAudioOutput()
{
    if (g_device == Device::Open) {
        StopPlaying();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Audio is all the program uses SDL for; this releases SDL's own state as well.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    g_device = Device::Untried;
    g_startedPath.clear();
}

std::string StartedSoundPath()
{
    return g_startedPath;
}

void SetAlertSoundPath(const char* path)
{
    g_alertPath = path ? path : kThemeBell;
}
