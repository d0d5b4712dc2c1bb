#include "audiooutput.h"

#include "soundfile.h"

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
#include <cstdio>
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

bool TryOpenDevice()
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    QuietStderr quiet;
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

// What the callers and the sound thread share, under m_lock. It is never
// destroyed: a sound thread left stuck in a file at exit may still touch it.
struct Shared {
    std::mutex lock;
    std::condition_variable wake;    // for the sound thread: a request, or the end
    std::condition_variable caughtUp;  // for the waiters: no request left, or the thread ended
    std::optional<Request> pending;
    bool busy = false;
    std::uint64_t requests = 0;
    // The newest request's number, read by a file being opened to learn that it is no longer wanted.
    std::atomic<std::uint64_t> latest{0};
    std::uint64_t epoch = 0;  // a sound thread whose epoch is no longer this one ends
    bool threadEnded = true;
    std::string startedPath;
    std::string alertPath = kThemeBell;
    std::function<void()> displayBell;
    SoundSink sink;
};

Shared& g_shared = *new Shared;
std::mutex g_lifecycle;  // serialises starting and ending the sound thread
std::thread* g_thread = nullptr;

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

void RunSoundThread(std::uint64_t epoch)
{
    pthread_setname_np(pthread_self(), "tapstorm-sound");
    SoundPlayer player;
    std::unique_lock lock(g_shared.lock);
    for (;;) {
        g_shared.wake.wait(lock, [&] { return g_shared.pending || g_shared.epoch != epoch; });
        if (g_shared.epoch != epoch) break;
        const Request request = std::move(*g_shared.pending);
        g_shared.pending.reset();
        g_shared.busy = true;
        const std::string alertPath = g_shared.alertPath;
        lock.unlock();

        const auto abandoned = [number = request.number] { return g_shared.latest.load() != number; };
        const bool ringBell = player.Play(request, alertPath, abandoned);
        if (ringBell) RingDisplayBell();

        lock.lock();
        if (g_shared.epoch != epoch) break;
        g_shared.startedPath = player.Started();
        g_shared.busy = false;
        if (!g_shared.pending) g_shared.caughtUp.notify_all();
    }
    // A thread that CloseAudioOutput stopped waiting for leaves the device to
    // whichever thread came after it, and SDL to the process's end.
    if (g_shared.epoch != epoch + 1) return;
    lock.unlock();
    player.Close();
    SDL_TLSCleanup();  // SDL's per-thread error text, kept for threads it did not make
    lock.lock();
    if (g_shared.epoch != epoch + 1) return;
    g_shared.startedPath.clear();
    g_shared.threadEnded = true;
    g_shared.caughtUp.notify_all();
}

void EnsureSoundThread()
{
    const std::lock_guard lifecycle(g_lifecycle);
    if (g_thread) return;
    {
        const std::lock_guard lock(g_shared.lock);
        g_shared.threadEnded = false;
        g_shared.busy = false;
        g_thread = new std::thread(RunSoundThread, g_shared.epoch);
    }
    static const bool closesAtExit = std::atexit(CloseAudioOutput) == 0;
    (void)closesAtExit;
    // The thread posts to the application object, so it must end before that object does.
    static bool closesWithApplication = false;
    if (!closesWithApplication && QCoreApplication::instance() &&
        QThread::currentThread() == QCoreApplication::instance()->thread()) {
        qAddPostRoutine(CloseAudioOutput);
        closesWithApplication = true;
    }
}

}  // namespace

namespace {

void HandToSoundThread(const char* path, const std::shared_ptr<const SoundClip>& clip)
{
    SoundSink sink;
    {
        const std::lock_guard lock(g_shared.lock);
        sink = g_shared.sink;
    }
    if (sink) {
        sink(path, clip);
        return;
    }
    EnsureSoundThread();
    {
        const std::lock_guard lock(g_shared.lock);
        const std::uint64_t number = ++g_shared.requests;
        g_shared.pending = Request{number, path ? std::optional<std::string>(path) : std::nullopt, clip};
        g_shared.latest = number;
    }
    g_shared.wake.notify_one();
}

}  // namespace

bool PlaySoundA(const char* path, void* /*module*/, unsigned /*flags*/)
{
    HandToSoundThread(path, nullptr);
    return path != nullptr;
}

bool PlaySoundClip(std::shared_ptr<const SoundClip> clip)
{
    if (!clip) return false;
    HandToSoundThread(nullptr, clip);
    return true;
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
    const std::lock_guard lifecycle(g_lifecycle);
    if (!g_thread) return;
    std::unique_lock lock(g_shared.lock);
    ++g_shared.epoch;
    g_shared.pending.reset();
    g_shared.latest = ++g_shared.requests;  // a file being opened gives up at its next read
    g_shared.wake.notify_all();
    const bool ended = g_shared.caughtUp.wait_for(lock, kLongestShutdown, [] { return g_shared.threadEnded; });
    lock.unlock();
    if (ended) {
        g_thread->join();
        delete g_thread;
    } else {
        // Stuck in a read the kernel does not give back; exiting must not wait for it.
        g_thread->detach();
        delete g_thread;
        lock.lock();
        ++g_shared.epoch;
        g_shared.startedPath.clear();
        g_shared.busy = false;
        g_shared.threadEnded = true;
    }
    g_thread = nullptr;
}

bool WaitForSoundThread(std::chrono::milliseconds limit)
{
    bool caughtUp = false;
    {
        std::unique_lock lock(g_shared.lock);
        caughtUp = g_shared.caughtUp.wait_for(lock, limit, [] {
            return g_shared.threadEnded || (!g_shared.pending && !g_shared.busy);
        });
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
