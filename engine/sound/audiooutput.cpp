// SPDX-License-Identifier: GPL-3.0-or-later
#include "audiooutput.h"

#include "report.h"
#include "soundfile.h"
#include "soundvolume.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkFrames = 1024;  // about 23 ms, so a press is heard at once
constexpr auto kLongestShutdown = std::chrono::seconds(2);

// The sound libraries under SDL (ALSA above all) print their own complaints
// while a missing device is probed; the program says it once, in one line.
class QuietStderr {
public:
    QuietStderr() : m_saved(dup(STDERR_FILENO))
    {
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (m_saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr()
    {
        if (m_saved < 0) return;
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int m_saved;
};

// The device was opened for signed 16-bit samples in the machine's byte order.
void ScaleMix(void* /*data*/, Uint8* stream, int bytes)
{
    const SoundVolume volume = CurrentSoundVolume();
    const bool bedtime = CurrentSoundBedtime();
    if (volume == SoundVolume::Normal && !bedtime) return;
    ScaleSamples({reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / 2}, volume, bedtime);
}

bool TryOpenDevice()
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkFrames) != 0) return false;
    // Files and clips alike play as streams, so the one place every sound passes is the finished mix.
    Mix_SetPostMix(ScaleMix, nullptr);
    return true;
}

bool OpenDevice()
{
    if (TryOpenDevice()) return true;
    Report(std::string("no audio device (") + SDL_GetError() + "); playing silently");
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

struct Request {
    std::uint64_t number;
    std::optional<std::string> path;  // none and no clip: only stop
    std::shared_ptr<const SoundClip> clip;
};

// The device and the sound playing: touched by the sound thread alone.
class SoundPlayer {
public:
    // Stops the current sound and starts the request's file, or the alert file
    // when it cannot be played. Returns whether the display bell should ring.
    bool Play(const Request& request, const std::string& alertPath, const std::function<bool()>& abandoned)
    {
        if (!EnsureDevice()) return false;
        StopPlaying();
        if (request.clip) {
            if (StartClip(request.clip)) return false;
        } else if (!request.path || Start(*request.path, abandoned)) {
            return false;
        }
        // A newer request brings its own sound; an alert for this one would only delay it.
        if (abandoned() || Start(alertPath, abandoned)) return false;
        return !abandoned();
    }

    const std::string& Started() const { return m_started; }

    void Close()
    {
        if (m_device == Device::Open) {
            StopPlaying();
            Mix_CloseAudio();
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        // Audio is all the program uses SDL for; this releases SDL's own state as well.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
        m_device = Device::Untried;
    }

private:
    enum class Device { Untried, Open, Missing };

    bool EnsureDevice()
    {
        if (m_device == Device::Untried) m_device = OpenDevice() ? Device::Open : Device::Missing;
        return m_device == Device::Open;
    }

    void StopPlaying()
    {
        if (m_playing) {
            Mix_HaltMusic();
            Mix_FreeMusic(m_playing);
            m_playing = nullptr;
        }
        m_playingClip.reset();
        m_started.clear();
    }

    // The mixer reads the clip's bytes while it plays, so the clip is kept until it stops.
    bool StartClip(const std::shared_ptr<const SoundClip>& clip)
    {
        SDL_RWops* bytes = SDL_RWFromConstMem(clip->wav.data(), static_cast<int>(clip->wav.size()));
        Mix_Music* music = bytes ? Mix_LoadMUS_RW(bytes, 1) : nullptr;
        if (!music) return false;
        if (Mix_PlayMusic(music, 0) != 0) {
            Mix_FreeMusic(music);
            return false;
        }
        m_playing = music;
        m_playingClip = clip;
        m_started = clip->name;
        return true;
    }

    bool Start(const std::string& path, const std::function<bool()>& abandoned)
    {
        Mix_Music* music = OpenSoundFile(path.c_str(), abandoned);
        if (!music) return false;
        if (abandoned() || Mix_PlayMusic(music, 0) != 0) {
            Mix_FreeMusic(music);
            return false;
        }
        m_playing = music;
        m_started = path;
        return true;
    }

    Device m_device = Device::Untried;
    Mix_Music* m_playing = nullptr;
    std::shared_ptr<const SoundClip> m_playingClip;
    std::string m_started;
};
// Where the process's one sound thread is in its life, which only runs
// forward: no thread starts after a close, so the device and the mixer never
// have two owners, not even when the last one was left behind.
enum class Life {
    Unborn,      // no request yet: the first one starts the thread
    Running,
    Closing,     // CloseAudioOutput is waiting for the thread to close the device and end
    Closed,      // the thread closed the device and ended; requests are ignored
    LeftBehind,  // closing stopped waiting for a thread stuck in a file; requests are ignored
};

// What the callers and the sound thread share, under `lock`. It is never
// destroyed: a sound thread left behind at exit may still touch it.
struct Shared {
    std::mutex lock;
    std::condition_variable wake;      // for the sound thread: a request, or the end
    std::condition_variable caughtUp;  // for the waiters: no request left, or the thread ended
    Life life = Life::Unborn;
    std::thread thread;  // started by the first request, joined or detached by the close that ends it
    std::optional<Request> pending;
    bool busy = false;
    std::uint64_t requests = 0;
    // The newest request's number, read by a file being opened to learn that it is no longer wanted.
    std::atomic<std::uint64_t> latest{0};
    std::string startedPath;
    std::string alertPath = kThemeBell;
    std::function<void()> displayBell;
    SoundSink sink;
};

Shared& g_shared = *new Shared;

// Under the lock: whether the sound thread has dealt with every request, or there is none to deal with them.
bool CaughtUp()
{
    switch (g_shared.life) {
    case Life::Running: return !g_shared.pending && !g_shared.busy;
    case Life::Closing: return false;
    default: return true;
    }
}

void RingDisplayBellHere()
{
    std::function<void()> bell;
    {
        const std::lock_guard lock(g_shared.lock);
        bell = g_shared.displayBell;
    }
    if (bell) bell();
}

// The bell is a call into the display, which only the application's thread may make.
void RingDisplayBell()
{
    if (QCoreApplication* application = QCoreApplication::instance()) {
        QMetaObject::invokeMethod(application, &RingDisplayBellHere, Qt::QueuedConnection);
    } else {
        RingDisplayBellHere();
    }
}

// Waits for the next request and takes it; nothing once the thread is to end.
std::optional<Request> NextRequest(std::unique_lock<std::mutex>& lock)
{
    g_shared.wake.wait(lock, [] { return g_shared.pending || g_shared.life != Life::Running; });
    if (g_shared.life != Life::Running) return std::nullopt;
    std::optional<Request> request = std::move(g_shared.pending);
    g_shared.pending.reset();
    g_shared.busy = true;
    return request;
}

// A thread left behind leaves the device and SDL as they are, to the process's end.
void EndSoundThread(std::unique_lock<std::mutex>& lock, SoundPlayer& player)
{
    if (g_shared.life == Life::LeftBehind) return;
    lock.unlock();
    player.Close();
    SDL_TLSCleanup();  // SDL's per-thread error text, kept for threads it did not make
    lock.lock();
    if (g_shared.life == Life::LeftBehind) return;
    g_shared.life = Life::Closed;
    g_shared.startedPath.clear();
    g_shared.caughtUp.notify_all();
}

void RunSoundThread()
{
    pthread_setname_np(pthread_self(), "tapstorm-sound");
    SoundPlayer player;
    std::unique_lock lock(g_shared.lock);
    while (const std::optional<Request> request = NextRequest(lock)) {
        const std::string alertPath = g_shared.alertPath;
        lock.unlock();
        const auto abandoned = [number = request->number] { return g_shared.latest.load() != number; };
        const bool ringBell = player.Play(*request, alertPath, abandoned);
        lock.lock();
        if (ringBell && g_shared.life == Life::Running) {
            // Rung before the request counts as dealt with, so a waiter finds the bell posted.
            lock.unlock();
            RingDisplayBell();
            lock.lock();
        }
        if (g_shared.life != Life::Running) break;
        g_shared.startedPath = player.Started();
        g_shared.busy = false;
        if (!g_shared.pending) g_shared.caughtUp.notify_all();
    }
    EndSoundThread(lock, player);
}

// The one teardown, CloseAudioOutput, runs at whichever end comes first: the
// application object's (the thread posts to that object, so it must end
// before it) or the process's exit, which can come from inside the event loop
// with the application object never destroyed.
void CloseAtTheEnd()
{
    std::atexit(CloseAudioOutput);
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        qAddPostRoutine(CloseAudioOutput);
}

// Under the lock: starts the sound thread on the first request. Whether requests are taken.
bool EnsureSoundThread()
{
    if (g_shared.life == Life::Unborn) {
        g_shared.thread = std::thread(RunSoundThread);
        g_shared.life = Life::Running;
        CloseAtTheEnd();
    }
    return g_shared.life == Life::Running;
}

}  // namespace

namespace {

// Whether the request was taken: not once the sound thread has been closed.
bool HandToSoundThread(const char* path, const std::shared_ptr<const SoundClip>& clip)
{
    SoundSink sink;
    {
        const std::lock_guard lock(g_shared.lock);
        sink = g_shared.sink;
    }
    if (sink) {
        sink(path, clip);
        return true;
    }
    {
        const std::lock_guard lock(g_shared.lock);
        if (!EnsureSoundThread()) return false;
        const std::uint64_t number = ++g_shared.requests;
        g_shared.pending = Request{number, path ? std::optional<std::string>(path) : std::nullopt, clip};
        g_shared.latest = number;
    }
    g_shared.wake.notify_one();
    return true;
}

}  // namespace

bool PlaySoundA(const char* path, void* /*module*/, unsigned /*flags*/)
{
    return HandToSoundThread(path, nullptr) && path != nullptr;
}

bool PlaySoundClip(std::shared_ptr<const SoundClip> clip)
{
    return clip && HandToSoundThread(nullptr, clip);
}

void SetSoundSink(SoundSink sink)
{
    const std::lock_guard lock(g_shared.lock);
    g_shared.sink = std::move(sink);
}

void SetDisplayBell(std::function<void()> bell)
{
    const std::lock_guard lock(g_shared.lock);
    g_shared.displayBell = std::move(bell);
}

void CloseAudioOutput()
{
    std::unique_lock lock(g_shared.lock);
    if (g_shared.life == Life::Unborn) g_shared.life = Life::Closed;
    if (g_shared.life != Life::Running) return;
    g_shared.life = Life::Closing;
    g_shared.pending.reset();
    g_shared.latest = ++g_shared.requests;  // a file being opened gives up at its next read
    g_shared.wake.notify_all();
    if (g_shared.caughtUp.wait_for(lock, kLongestShutdown, [] { return g_shared.life == Life::Closed; })) {
        lock.unlock();
        g_shared.thread.join();
        return;
    }
    // Stuck in a read the kernel does not give back; exiting must not wait for it.
    g_shared.life = Life::LeftBehind;
    g_shared.startedPath.clear();
    g_shared.busy = false;
    g_shared.caughtUp.notify_all();
    g_shared.thread.detach();
}

bool WaitForSoundThread(std::chrono::milliseconds limit)
{
    bool caughtUp = false;
    {
        std::unique_lock lock(g_shared.lock);
        caughtUp = g_shared.caughtUp.wait_for(lock, limit, CaughtUp);
    }
    if (QCoreApplication::instance()) QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    return caughtUp;
}

std::string StartedSoundPath()
{
    const std::lock_guard lock(g_shared.lock);
    return g_shared.startedPath;
}

void SetAlertSoundPath(const char* path)
{
    const std::lock_guard lock(g_shared.lock);
    g_shared.alertPath = path ? path : kThemeBell;
}
