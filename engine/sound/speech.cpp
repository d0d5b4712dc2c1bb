// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech.h"

#include "report.h"
#include "speechoutput.h"
#include "speechprotocol.h"
#include "wavheader.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

// Passed to posix_spawn, so the helper runs with the toy's own environment.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

// Shared between the threads calling Speech's methods and the MakeClips thread. Every field is
// read and written under `lock`. `clips` is indexed like kSpeechNames.
struct Speech::State {
    std::mutex lock;
    std::condition_variable done;
    std::array<std::shared_ptr<const SoundClip>, kSpeechClipCount> clips;
    std::thread thread;
    int stopEvent = -1;  // signalled to stop the thread; -1 when none runs
    // Set once by Start and never cleared, so a second Start does nothing.
    bool started = false;
    bool finished = false;
    std::string voice;
    std::chrono::microseconds took{0};
    // Zero until the first clip is published; Publish sets it only while it is still zero.
    std::chrono::microseconds first{0};
    std::optional<std::string> dataPath;
    std::optional<std::string> helper;
    std::chrono::milliseconds limit = kSpeechTimeLimit;
};

namespace {

using State = Speech::State;

// The NUL glyph is excluded because strchr would match the string's terminator. For example, 'C'
// gives 2, '0' gives 26, and 'a' gives -1.
int ClipIndexOf(char glyph)
{
    const char* found = glyph ? std::strchr(kSpeechNames, glyph) : nullptr;
    return found ? static_cast<int>(found - kSpeechNames) : -1;
}

// tapstorm-speech as installed beside the running program: the build places
// it at the same place relative to the program as the installation does.
std::string DefaultHelper()
{
    // readlink does not terminate the buffer, so the string is built from `length`. If readlink
    // fails, the relative path is returned unchanged.
    char self[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return TAPSTORM_SPEECH_HELPER_FROM_PROGRAM;
    const std::string program(self, static_cast<std::size_t>(length));
    return program.substr(0, program.rfind('/') + 1) + TAPSTORM_SPEECH_HELPER_FROM_PROGRAM;
}

// The language tags handed to the helper: only what a tag is made of, so no
// argument is ever taken for an option.
std::vector<std::string> LanguageArguments(const QStringList& uiLanguages)
{
    // A tag is kept only when it has 1 to 35 characters, starts with a letter or digit, and uses
    // only letters, digits, '-' and '_'. At most 16 tags are kept, so "-x" is dropped and "en_GB"
    // is kept.
    std::vector<std::string> tags;
    for (const QString& tag : uiLanguages) {
        const std::string text = tag.toStdString();
        const bool plain = !text.empty() && text.size() <= 35 && std::isalnum(static_cast<unsigned char>(text[0])) &&
                           std::all_of(text.begin(), text.end(), [](char c) {
                               return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
                           });
        if (plain && tags.size() < 16) tags.push_back(text);
    }
    return tags;
}

// Settings copied from State under its lock in Start, so the thread never reads them from State.
// Later SetHelper, SetDataPath or SetTimeLimit calls do not change a run already started.
struct HelperRun {
    std::string helper;
    std::optional<std::string> dataPath;
    std::vector<std::string> languages;
    std::chrono::milliseconds limit;
    int stopEvent;
    Clock::time_point start;
};

// The helper with its standard output on `output`, its input and errors on
// /dev/null, no other descriptor of ours, and signals as a fresh program has them (the
// toy ignores SIGPIPE). 0 or the error number.
int SpawnHelper(const HelperRun& run, int output, pid_t& pid)
{
    // `argv` points into these strings, so `arguments` must stay alive until posix_spawn returns.
    std::vector<std::string> arguments{run.helper};
    if (run.dataPath) arguments.insert(arguments.end(), {"--data", *run.dataPath});
    arguments.insert(arguments.end(), run.languages.begin(), run.languages.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // espeak-ng's own complaints would be lines of their own: the one line is the toy's.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // Closes every descriptor above stderr in the child, the pipe's original ends and the stop
    // event among them.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t mask;
    // An empty mask unblocks every signal. The full set passed to setsigdefault resets every
    // signal to its default action, so SIGPIPE is no longer ignored in the helper.
    sigemptyset(&mask);
    posix_spawnattr_setsigmask(&attributes, &mask);
    sigfillset(&mask);
    posix_spawnattr_setsigdefault(&attributes, &mask);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    const int error = posix_spawn(&pid, run.helper.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

enum class Ending { Output, TimeLimit, Stopped };

// Reads the helper's output until it ends, the time limit passes or the toy stops it.
Ending ReadHelper(const HelperRun& run, int output, SpeechOutput& parsed)
{
    // The deadline counts from Start's time, so spawning the helper uses up part of the limit.
    const Clock::time_point deadline = run.start + run.limit;
    char buffer[65536];
    for (;;) {
        // Rounding up means 0.3 ms left becomes a 1 ms poll rather than a zero timeout that would
        // spin.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return Ending::TimeLimit;
        pollfd watched[2] = {{output, POLLIN, 0}, {run.stopEvent, POLLIN, 0}};
        const int ready = ::poll(watched, 2, static_cast<int>(std::min<long long>(left, INT_MAX)));
        if (ready < 0 && errno == EINTR) continue;
        // Any other poll failure ends reading as if the output ended, and Why then explains from
        // the exit status.
        if (ready < 0) return Ending::Output;
        // The stop event is checked before the output, so Stop wins even while data is waiting.
        if (watched[1].revents) return Ending::Stopped;
        if (!watched[0].revents) continue;
        const ssize_t count = ::read(output, buffer, sizeof buffer);
        if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        // A read of 0 means the helper closed its output.
        if (count <= 0) return Ending::Output;
        parsed.Take(buffer, static_cast<std::size_t>(count));
        if (parsed.Broken()) return Ending::Output;
    }
}

// Kills the helper unless it ended, then collects it. Waits a moment at most:
// a helper stuck in the kernel (a dead network mount) cannot die at once, and
// the toy does not wait for it; the system collects it later.
std::optional<int> EndHelper(pid_t pid, bool mayEndByItself)
{
    // `collected` polls waitpid every 2 ms until the deadline. It is true only when this pid was
    // reaped, and it gives up at once on an error other than EINTR. Only an Output ending gets the
    // 500 ms grace period; a time limit or a stop goes straight to SIGKILL.
    int status = 0;
    const auto collected = [&](std::chrono::milliseconds within) {
        const Clock::time_point until = Clock::now() + within;
        for (;;) {
            const pid_t ended = ::waitpid(pid, &status, WNOHANG);
            if (ended == pid || (ended < 0 && errno != EINTR)) return ended == pid;
            if (Clock::now() >= until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    };
    if (mayEndByItself && collected(std::chrono::milliseconds(500))) return status;
    ::kill(pid, SIGKILL);
    if (collected(std::chrono::milliseconds(100))) return status;
    return std::nullopt;
}

std::string Why(Ending ending, const SpeechOutput& parsed, std::optional<int> status, std::chrono::milliseconds limit)
{
    // Reasons are chosen in order: time limit, the helper's own error line, a crash signal,
    // unreadable output, exit status. A 2500 ms limit prints as "2.5 seconds".
    if (ending == Ending::TimeLimit) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%g", static_cast<double>(limit.count()) / 1000.0);
        return std::string("espeak-ng did not finish within ") + seconds + " seconds";
    }
    if (!parsed.Error().empty()) return parsed.Error();
    if (status && WIFSIGNALED(*status)) {
        // sigabbrev_np can return null for a signal it has no name for, and the number is printed
        // instead.
        const char* name = sigabbrev_np(WTERMSIG(*status));
        return "espeak-ng crashed (signal " + (name ? "SIG" + std::string(name) : std::to_string(WTERMSIG(*status))) + ")";
    }
    if (parsed.Broken()) return "the speech helper's output was not understood";
    if (status && WIFEXITED(*status))
        return "the speech helper ended without the names (exit status " + std::to_string(WEXITSTATUS(*status)) + ")";
    return "the speech helper ended without the names";
}

void SayCannotSpeak(const std::string& why)
{
    Report("cannot speak: " + why + "; playing sounds instead");
}

void Publish(State& speech, std::size_t index, const std::vector<std::int16_t>& samples, int rate, Clock::time_point start)
{
    // An empty clip is not published, so SpokenName keeps returning nullptr for that glyph.
    if (samples.empty()) return;
    auto clip = std::make_shared<SoundClip>();
    clip->name = std::string("speech:") + kSpeechNames[index];
    clip->wav = WavFile(samples, rate);
    // For example, 22050 samples at 22050 Hz gives 1,000,000 µs.
    clip->length = std::chrono::microseconds(static_cast<long long>(samples.size()) * 1000000 / std::max(rate, 1));
    const std::lock_guard lock(speech.lock);
    speech.clips[index] = std::move(clip);
    if (speech.first == std::chrono::microseconds::zero())
        speech.first = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
}

void Finish(State& speech, bool made, const std::string& voice, Clock::time_point start)
{
    const std::lock_guard lock(speech.lock);
    // On failure every clip published so far is dropped, so SpokenName returns nullptr for every
    // glyph.
    if (!made) speech.clips = {};
    speech.voice = made ? voice : std::string();
    speech.took = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    speech.finished = true;
    // Wakes any Wait caller; its predicate then sees `finished`.
    speech.done.notify_all();
}

// The thread that runs the helper and takes its clips.
void MakeClips(State& speech, HelperRun run)
{
    pthread_setname_np(pthread_self(), "tapstorm-speech");
    // Runs on this thread from inside parsed.Take; Publish takes the lock itself.
    SpeechOutput parsed([&](std::size_t index, const std::vector<std::int16_t>& samples, int rate) {
        Publish(speech, index, samples, rate, run.start);
    });
    int output[2];
    pid_t pid = -1;
    // O_CLOEXEC keeps both ends out of any other program the process starts. The child gets the
    // write end through the dup2 file action.
    int error = ::pipe2(output, O_CLOEXEC) == 0 ? 0 : errno;
    if (error == 0) {
        error = SpawnHelper(run, output[1], pid);
        ::close(output[1]);
        if (error != 0) ::close(output[0]);
    }
    if (error != 0) {
        SayCannotSpeak("the speech helper " + run.helper + " cannot start (" + std::strerror(error) + ")");
        Finish(speech, false, {}, run.start);
        return;
    }
    const Ending ending = ReadHelper(run, output[0], parsed);
    ::close(output[0]);
    // Only an Output ending lets the helper exit by itself; a time limit or a stop kills it at
    // once.
    const std::optional<int> status = EndHelper(pid, ending == Ending::Output);
    const bool made = ending == Ending::Output && parsed.Complete();
    // A stop says nothing, as Stop promises.
    if (!made && ending != Ending::Stopped) SayCannotSpeak(Why(ending, parsed, status, run.limit));
    Finish(speech, made, parsed.Voice(), run.start);
}

}  // namespace

Speech::Speech() : m_state(std::make_unique<State>()) {}

Speech::~Speech()
{
    Stop();
}

void Speech::Start(const QStringList& uiLanguages)
{
    State& speech = *m_state;
    // The lock is held throughout, so concurrent Start calls start at most one thread.
    const std::lock_guard lock(speech.lock);
    if (speech.started) return;
    const int stop = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (stop < 0) {
        SayCannotSpeak(std::string("no event for the speech helper (") + std::strerror(errno) + ")");
        // Both flags are set so Wait returns true at once and Start is never tried again.
        speech.started = speech.finished = true;
        return;
    }
    speech.started = true;
    speech.finished = false;
    speech.stopEvent = stop;
    HelperRun run{speech.helper.value_or(DefaultHelper()), speech.dataPath, LanguageArguments(uiLanguages),
                  speech.limit, stop, Clock::now()};
    // std::ref passes the State itself. It outlives the thread because the destructor calls Stop,
    // which joins.
    speech.thread = std::thread(MakeClips, std::ref(speech), std::move(run));
}

void Speech::Stop()
{
    State& speech = *m_state;
    std::thread thread;
    int stop = -1;
    {
        const std::lock_guard lock(speech.lock);
        // The thread is moved out under the lock but joined outside it. Publish and Finish take
        // the same lock, so joining while holding it would deadlock.
        thread = std::move(speech.thread);
        stop = std::exchange(speech.stopEvent, -1);
    }
    // The eventfd write wakes ReadHelper's poll, which ends Stopped and has the helper killed. A
    // second Stop finds -1 and no joinable thread, and does nothing.
    if (stop >= 0) ::eventfd_write(stop, 1);
    if (thread.joinable()) thread.join();
    // Closed only after the join, so the thread never polls a closed descriptor.
    if (stop >= 0) ::close(stop);
}

std::shared_ptr<const SoundClip> Speech::SpokenName(char glyph) const
{
    const int index = ClipIndexOf(glyph);
    if (index < 0) return nullptr;
    const std::lock_guard lock(m_state->lock);
    // The caller gets its own reference, so the clip stays valid even if Finish clears the array
    // afterwards.
    return m_state->clips[static_cast<std::size_t>(index)];
}

bool Speech::Wait(std::chrono::milliseconds limit) const
{
    State& speech = *m_state;
    std::unique_lock lock(speech.lock);
    // True when Start never ran or the thread finished; false when `limit` passes first.
    return speech.done.wait_for(lock, limit, [&] { return !speech.started || speech.finished; });
}

std::string Speech::Voice() const
{
    const std::lock_guard lock(m_state->lock);
    return m_state->voice;
}

std::chrono::microseconds Speech::SynthesisTime() const
{
    const std::lock_guard lock(m_state->lock);
    return m_state->took;
}

std::chrono::microseconds Speech::FirstNameTime() const
{
    const std::lock_guard lock(m_state->lock);
    return m_state->first;
}

void Speech::SetDataPath(const char* path)
{
    const std::lock_guard lock(m_state->lock);
    m_state->dataPath = path ? std::optional<std::string>(path) : std::nullopt;
}

void Speech::SetHelper(const char* path)
{
    const std::lock_guard lock(m_state->lock);
    m_state->helper = path ? std::optional<std::string>(path) : std::nullopt;
}

void Speech::SetTimeLimit(std::chrono::milliseconds limit)
{
    const std::lock_guard lock(m_state->lock);
    // Negative limits restore the default too.
    m_state->limit = limit > std::chrono::milliseconds::zero() ? limit : kSpeechTimeLimit;
}
