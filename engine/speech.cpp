// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech.h"

#include "speechprotocol.h"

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

// Handed to posix_spawn so the helper gets this process's environment.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Shared by callers and the helper thread, always under lock; done is notified when finished
// becomes true.
struct SpeechState {
    std::mutex lock;
    std::condition_variable done;
    // One slot per glyph of kSpeechNames, null until its clip is published. Callers hold their own
    // shared_ptr, so clearing a slot does not free a clip still in use.
    std::array<std::shared_ptr<const SoundClip>, kSpeechClipCount> clips;
    std::thread thread;
    int stopEvent = -1;  // signalled to stop the thread; -1 when none runs
    // Not started means no run was asked for. Started but not finished means the thread is still
    // working.
    bool started = false;
    bool finished = false;
    std::string voice;
    // took runs from the start to Finish. first runs from the start to the first published clip
    // and stays zero until then.
    std::chrono::microseconds took{0};
    std::chrono::microseconds first{0};
    std::optional<std::string> dataPath;
    // Left unset, the helper is found by DefaultHelper at start time.
    std::optional<std::string> helper;
    std::chrono::milliseconds limit = kSpeechTimeLimit;
};

// Never destroyed: the exit handler still needs it while the process ends.
SpeechState& g_speech = *new SpeechState;

int ClipIndexOf(char glyph)
{
    // A zero glyph is refused first, since strchr would find the string's terminator. A glyph's
    // position in kSpeechNames is its clip index.
    const char* found = glyph ? std::strchr(kSpeechNames, glyph) : nullptr;
    return found ? static_cast<int>(found - kSpeechNames) : -1;
}

// A RIFF WAV file around 16-bit mono samples.
std::vector<unsigned char> WavFile(const std::vector<std::int16_t>& samples, int rate)
{
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<unsigned char> wav;
    wav.reserve(44 + dataBytes);
    const auto text = [&](const char* four) { wav.insert(wav.end(), four, four + 4); };
    const auto number = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<unsigned char>(value >> (8 * i)));
    };
    text("RIFF");
    // What follows the size field: "WAVE" 4, the 24-byte fmt chunk and the 8-byte data header,
    // plus the samples.
    number(36 + dataBytes, 4);
    text("WAVE");
    text("fmt ");
    number(16, 4);
    number(1, 2);  // PCM
    number(1, 2);  // mono
    number(static_cast<std::uint32_t>(rate), 4);
    // Byte rate: rate times 2 bytes per mono frame.
    number(static_cast<std::uint32_t>(rate) * 2, 4);
    number(2, 2);
    number(16, 2);
    text("data");
    number(dataBytes, 4);
    for (const std::int16_t sample : samples) number(static_cast<std::uint16_t>(sample), 2);
    return wav;
}

// A whole number of at most `digits` digits and nothing else, or -1.
long PlainNumber(const std::string& text, std::size_t digits)
{
    // Empty text, more than `digits` characters, a sign or a space all give -1. Keeping to 7
    // digits bounds the value at 9999999.
    if (text.empty() || text.size() > digits) return -1;
    long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The helper's output as it arrives, checked part by part (speechprotocol.h).
class HelperOutput {
public:
    using ClipTaken = std::function<void(std::size_t index, const std::vector<std::int16_t>& samples, int rate)>;
    explicit HelperOutput(ClipTaken onClip) : m_onClip(std::move(onClip)) {}

    void Take(const char* bytes, std::size_t size)
    {
        // Bytes may be split anywhere between reads. Each call consumes every part now complete
        // and leaves the rest buffered for the next call.
        m_buffer.append(bytes, size);
        while (Step()) {
        }
    }
    // An error line also reaches Done but sets m_error, so it never counts as complete.
    bool Complete() const { return m_stage == Stage::Done && m_error.empty(); }
    bool Broken() const { return m_stage == Stage::Broken; }
    const std::string& Error() const { return m_error; }
    const std::string& Voice() const { return m_voice; }

private:
    // Required order: greeting, then voice (or error), then a clip line and its samples for each
    // name, then "end".
    enum class Stage { Greeting, Voice, ClipLine, Samples, End, Done, Broken };

    // Takes one part from the buffer; false when it needs more bytes or is over.
    bool Step()
    {
        if (m_stage == Stage::Done || m_stage == Stage::Broken) return false;
        if (m_stage == Stage::Samples) return TakeSamples();
        const std::size_t end = m_buffer.find('\n');
        // A line longer than kSpeechMaxLine, or that many bytes with no newline, breaks the parse
        // instead of letting the buffer grow.
        if (end == std::string::npos || end + 1 > kSpeechMaxLine) {
            if (m_buffer.size() >= kSpeechMaxLine) m_stage = Stage::Broken;
            return false;
        }
        const std::string line = m_buffer.substr(0, end);
        m_buffer.erase(0, end + 1);
        m_stage = NextAfter(line);
        return true;
    }

    Stage NextAfter(const std::string& line)
    {
        switch (m_stage) {
        case Stage::Greeting: return line == kSpeechGreeting ? Stage::Voice : Stage::Broken;
        case Stage::Voice: return AfterVoice(line);
        case Stage::ClipLine: return AfterClipLine(line);
        case Stage::End: return line == "end" ? Stage::Done : Stage::Broken;
        default: return Stage::Broken;
        }
    }

    Stage AfterVoice(const std::string& line)
    {
        if (line.starts_with("error ")) {
            m_error = line.substr(6);
            // Shown on a terminal: nothing that could move the cursor or change colours.
            for (char& c : m_error)
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
            // Control bytes are replaced in place. An empty reason is treated as broken output
            // rather than an error.
            return m_error.empty() ? Stage::Broken : Stage::Done;
        }
        const std::size_t space = line.rfind(' ');
        // The rate is the last word and the voice everything between "voice " and it, so voice
        // names may hold spaces. "voice 22050" has its last space at 5 and is refused as having no
        // voice.
        if (!line.starts_with("voice ") || space <= 6) return Stage::Broken;
        m_rate = static_cast<int>(PlainNumber(line.substr(space + 1), 5));
        if (m_rate < kSpeechMinRate || m_rate > kSpeechMaxRate) return Stage::Broken;
        m_voice = line.substr(6, space - 6);
        return Stage::ClipLine;
    }

    Stage AfterClipLine(const std::string& line)
    {
        // Clips must come in kSpeechNames order: the i-th clip line names the i-th glyph, then a
        // space and its sample count.
        const std::string expected = std::string("clip ") + kSpeechNames[m_clip] + ' ';
        if (!line.starts_with(expected)) return Stage::Broken;
        m_samplesWanted = PlainNumber(line.substr(expected.size()), 7);
        // Zero samples is accepted; Publish then leaves that slot empty.
        return m_samplesWanted >= 0 && m_samplesWanted <= kSpeechMaxClipSamples ? Stage::Samples : Stage::Broken;
    }

    bool TakeSamples()
    {
        const auto bytes = static_cast<std::size_t>(m_samplesWanted) * 2;
        // Waits for the whole clip. Samples are little-endian, so bytes 0x34 0x12 give 0x1234.
        if (m_buffer.size() < bytes) return false;
        std::vector<std::int16_t> samples(static_cast<std::size_t>(m_samplesWanted));
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const auto low = static_cast<unsigned char>(m_buffer[2 * i]);
            const auto high = static_cast<unsigned char>(m_buffer[2 * i + 1]);
            samples[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
        }
        m_buffer.erase(0, bytes);
        // Runs on the reader's thread as soon as each clip is complete, so names become playable
        // one by one before the rest arrive.
        m_onClip(m_clip, samples, m_rate);
        m_stage = ++m_clip == kSpeechClipCount ? Stage::End : Stage::ClipLine;
        return true;
    }

    ClipTaken m_onClip;
    std::string m_buffer;
    Stage m_stage = Stage::Greeting;
    std::string m_voice;
    std::string m_error;
    int m_rate = 0;
    std::size_t m_clip = 0;
    long m_samplesWanted = 0;
};

// tapstorm-speech as installed beside the running program: the build places
// it at the same place relative to the program as the installation does.
std::string DefaultHelper()
{
    char self[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    // readlink does not terminate its result, hence the explicit length. When it fails, the
    // relative helper path is returned unchanged.
    if (length <= 0) return TAPSTORM_SPEECH_HELPER_FROM_PROGRAM;
    const std::string program(self, static_cast<std::size_t>(length));
    return program.substr(0, program.rfind('/') + 1) + TAPSTORM_SPEECH_HELPER_FROM_PROGRAM;
}

// The language tags handed to the helper: only what a tag is made of, so no
// argument is ever taken for an option.
std::vector<std::string> LanguageArguments(const QStringList& uiLanguages)
{
    std::vector<std::string> tags;
    for (const QString& tag : uiLanguages) {
        const std::string text = tag.toStdString();
        // A tag must begin with a letter or digit, so none can start with "-". It may hold only
        // letters, digits, "-" and "_", up to 35 characters.
        const bool plain = !text.empty() && text.size() <= 35 && std::isalnum(static_cast<unsigned char>(text[0])) &&
                           std::all_of(text.begin(), text.end(), [](char c) {
                               return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
                           });
        // Unfit tags are skipped, not trimmed, and tags past the sixteenth are dropped.
        if (plain && tags.size() < 16) tags.push_back(text);
    }
    return tags;
}

// Copied out of g_speech under its lock, so the thread reads no shared settings while it runs.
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
    std::vector<std::string> arguments{run.helper};
    if (run.dataPath) arguments.insert(arguments.end(), {"--data", *run.dataPath});
    arguments.insert(arguments.end(), run.languages.begin(), run.languages.end());
    std::vector<char*> argv;
    // argv points into `arguments`, which must outlive posix_spawn. The order is program, optional
    // "--data" and path, then the tags.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // espeak-ng's own complaints would be lines of their own: the one line is the toy's.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // Every descriptor above stderr is closed in the child, including both pipe ends once output
    // is on stdout.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t mask;
    sigemptyset(&mask);
    posix_spawnattr_setsigmask(&attributes, &mask);
    sigfillset(&mask);
    posix_spawnattr_setsigdefault(&attributes, &mask);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    // Only a failure to start is returned here; the helper's exit is read later by EndHelper.
    const int error = posix_spawn(&pid, run.helper.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

// Output covers an output that ended, broke or failed to read. TimeLimit means the deadline
// passed, and Stopped means the stop event fired.
enum class Ending { Output, TimeLimit, Stopped };

// Reads the helper's output until it ends, the time limit passes or the toy stops it.
Ending ReadHelper(const HelperRun& run, int output, HelperOutput& parsed)
{
    // Counted from run.start, taken in StartSpeech, so spawning time is included.
    const Clock::time_point deadline = run.start + run.limit;
    char buffer[65536];
    for (;;) {
        // Rounded up, so a deadline 0.3 ms away still polls for 1 ms instead of ending early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return Ending::TimeLimit;
        pollfd watched[2] = {{output, POLLIN, 0}, {run.stopEvent, POLLIN, 0}};
        const int ready = ::poll(watched, 2, static_cast<int>(std::min<long long>(left, INT_MAX)));
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) return Ending::Output;
        // A stop wins over data arriving at the same moment.
        if (watched[1].revents) return Ending::Stopped;
        if (!watched[0].revents) continue;
        const ssize_t count = ::read(output, buffer, sizeof buffer);
        if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (count <= 0) return Ending::Output;
        parsed.Take(buffer, static_cast<std::size_t>(count));
        // Broken output ends reading at once rather than waiting for the helper.
        if (parsed.Broken()) return Ending::Output;
    }
}

// Kills the helper unless it ended, then collects it. Waits a moment at most:
// a helper stuck in the kernel (a dead network mount) cannot die at once, and
// the toy does not wait for it; the system collects it later.
std::optional<int> EndHelper(pid_t pid, bool mayEndByItself)
{
    int status = 0;
    const auto collected = [&](std::chrono::milliseconds within) {
        const Clock::time_point until = Clock::now() + within;
        for (;;) {
            const pid_t ended = ::waitpid(pid, &status, WNOHANG);
            // Polls every 2 ms. An error other than EINTR, such as no such child, ends the wait as
            // not collected.
            if (ended == pid || (ended < 0 && errno != EINTR)) return ended == pid;
            if (Clock::now() >= until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    };
    // Only when the output ended does the helper get 500 ms to exit on its own. After a time limit
    // or a stop it is killed at once.
    if (mayEndByItself && collected(std::chrono::milliseconds(500))) return status;
    ::kill(pid, SIGKILL);
    if (collected(std::chrono::milliseconds(100))) return status;
    // nullopt means the status is unknown; Why then leaves the status out.
    return std::nullopt;
}

std::string Why(Ending ending, const HelperOutput& parsed, std::optional<int> status, std::chrono::milliseconds limit)
{
    if (ending == Ending::TimeLimit) {
        char seconds[32];
        // %g drops trailing zeros: a 2500 ms limit reads "2.5 seconds".
        std::snprintf(seconds, sizeof seconds, "%g", static_cast<double>(limit.count()) / 1000.0);
        return std::string("espeak-ng did not finish within ") + seconds + " seconds";
    }
    // Reasons are checked in order: the helper's own error, a signal, unreadable output, then the
    // exit status.
    if (!parsed.Error().empty()) return parsed.Error();
    if (status && WIFSIGNALED(*status)) {
        // The abbreviation comes without "SIG", for example "SEGV". When it is null, the signal
        // number is shown instead.
        const char* name = sigabbrev_np(WTERMSIG(*status));
        return "espeak-ng crashed (signal " + (name ? "SIG" + std::string(name) : std::to_string(WTERMSIG(*status))) + ")";
    }
    if (parsed.Broken()) return "the speech helper's output was not understood";
    if (status && WIFEXITED(*status))
        return "the speech helper ended without the names (exit status " + std::to_string(WEXITSTATUS(*status)) + ")";
    return "the speech helper ended without the names";
}

void Report(const std::string& why)
{
    std::fprintf(stderr, "tapstorm: cannot speak: %s; playing sounds instead\n", why.c_str());
    std::fflush(stderr);
}

void Publish(std::size_t index, const std::vector<std::int16_t>& samples, int rate, Clock::time_point start)
{
    // An empty clip leaves its slot null, so SpokenName finds nothing for that glyph.
    if (samples.empty()) return;
    auto clip = std::make_shared<SoundClip>();
    clip->name = std::string("speech:") + kSpeechNames[index];
    clip->wav = WavFile(samples, rate);
    const std::lock_guard lock(g_speech.lock);
    g_speech.clips[index] = std::move(clip);
    // Zero marks "not yet", so only the first published clip sets it.
    if (g_speech.first == std::chrono::microseconds::zero())
        g_speech.first = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
}

void Finish(bool made, const std::string& voice, Clock::time_point start)
{
    const std::lock_guard lock(g_speech.lock);
    // On failure, clips already published are dropped, so a partial set is never left playable.
    if (!made) g_speech.clips = {};
    g_speech.voice = made ? voice : std::string();
    g_speech.took = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    g_speech.finished = true;
    g_speech.done.notify_all();
}

// The thread that runs the helper and takes its clips.
void MakeClips(HelperRun run)
{
    pthread_setname_np(pthread_self(), "tapstorm-speech");
    HelperOutput parsed([&](std::size_t index, const std::vector<std::int16_t>& samples, int rate) {
        Publish(index, samples, rate, run.start);
    });
    int output[2];
    pid_t pid = -1;
    // The write end is closed here right after spawning, so the read end sees end of file once the
    // helper exits. On spawn failure the read end is closed too.
    int error = ::pipe2(output, O_CLOEXEC) == 0 ? 0 : errno;
    if (error == 0) {
        error = SpawnHelper(run, output[1], pid);
        ::close(output[1]);
        if (error != 0) ::close(output[0]);
    }
    if (error != 0) {
        Report("the speech helper " + run.helper + " cannot start (" + std::strerror(error) + ")");
        Finish(false, {}, run.start);
        return;
    }
    const Ending ending = ReadHelper(run, output[0], parsed);
    ::close(output[0]);
    const std::optional<int> status = EndHelper(pid, ending == Ending::Output);
    // Only a complete parse of output that ended counts. Stopped or timed-out output fails even if
    // all clips arrived.
    const bool made = ending == Ending::Output && parsed.Complete();
    // A stop asked for by the toy is not reported.
    if (!made && ending != Ending::Stopped) Report(Why(ending, parsed, status, run.limit));
    Finish(made, parsed.Voice(), run.start);
}

}  // namespace

void StartSpeech(const QStringList& uiLanguages)
{
    const std::lock_guard lock(g_speech.lock);
    // Starts at most once until ResetSpeech.
    if (g_speech.started) return;
    const int stop = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (stop < 0) {
        Report(std::string("no event for the speech helper (") + std::strerror(errno) + ")");
        // Both flags are set, so WaitForSpeech returns at once and no clip ever appears.
        g_speech.started = g_speech.finished = true;
        return;
    }
    g_speech.started = true;
    g_speech.finished = false;
    g_speech.stopEvent = stop;
    // Helper, data path, tags and limit are fixed here. Later setters only affect a run after
    // ResetSpeech.
    HelperRun run{g_speech.helper.value_or(DefaultHelper()), g_speech.dataPath, LanguageArguments(uiLanguages),
                  g_speech.limit, stop, Clock::now()};
    g_speech.thread = std::thread(MakeClips, std::move(run));
    // The static registers StopSpeech with atexit just once, so the thread is stopped and joined
    // as the process ends.
    static const bool stopsAtExit = std::atexit(StopSpeech) == 0;
    (void)stopsAtExit;
}

void StopSpeech()
{
    std::thread thread;
    int stop = -1;
    {
        const std::lock_guard lock(g_speech.lock);
        thread = std::move(g_speech.thread);
        // Taken under the lock but used outside it, because Publish and Finish lock it on the
        // thread being joined. The exchange also makes a second call a no-op.
        stop = std::exchange(g_speech.stopEvent, -1);
    }
    // Wakes the poll in ReadHelper, which returns Stopped.
    if (stop >= 0) ::eventfd_write(stop, 1);
    if (thread.joinable()) thread.join();
    // Closed only after the join, so the thread never polls a closed descriptor.
    if (stop >= 0) ::close(stop);
}

std::shared_ptr<const SoundClip> SpokenName(char glyph)
{
    const int index = ClipIndexOf(glyph);
    if (index < 0) return nullptr;
    const std::lock_guard lock(g_speech.lock);
    // Null until that glyph's clip is published, and again after a failed run or ResetSpeech.
    return g_speech.clips[static_cast<std::size_t>(index)];
}

bool WaitForSpeech(std::chrono::milliseconds limit)
{
    std::unique_lock lock(g_speech.lock);
    // True at once when no run was started; false when the limit passes first.
    return g_speech.done.wait_for(lock, limit, [] { return !g_speech.started || g_speech.finished; });
}

std::string SpeechVoice()
{
    const std::lock_guard lock(g_speech.lock);
    return g_speech.voice;
}

std::chrono::microseconds SpeechSynthesisTime()
{
    const std::lock_guard lock(g_speech.lock);
    return g_speech.took;
}

std::chrono::microseconds SpeechFirstNameTime()
{
    const std::lock_guard lock(g_speech.lock);
    return g_speech.first;
}

void ResetSpeech()
{
    // The thread is stopped first, so it cannot publish into the cleared state.
    StopSpeech();
    const std::lock_guard lock(g_speech.lock);
    g_speech.clips = {};
    g_speech.started = false;
    g_speech.finished = false;
    g_speech.voice.clear();
    g_speech.took = {};
    g_speech.first = {};
}

void SetSpeechDataPath(const char* path)
{
    const std::lock_guard lock(g_speech.lock);
    g_speech.dataPath = path ? std::optional<std::string>(path) : std::nullopt;
}

void SetSpeechHelper(const char* path)
{
    const std::lock_guard lock(g_speech.lock);
    g_speech.helper = path ? std::optional<std::string>(path) : std::nullopt;
}

void SetSpeechTimeLimit(std::chrono::milliseconds limit)
{
    const std::lock_guard lock(g_speech.lock);
    // A zero or negative limit restores kSpeechTimeLimit.
    g_speech.limit = limit > std::chrono::milliseconds::zero() ? limit : kSpeechTimeLimit;
}
