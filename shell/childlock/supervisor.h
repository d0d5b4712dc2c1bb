// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps the child lock up when the locked toy dies or stops answering. The
// toy runs in a child process that talks to its watcher over a socket pair
// (the link): it hands over its display connection as soon as it has one,
// beats while its event loop runs, and says when its lock holds.
//
// No moment without a holder: the watcher keeps a copy of the child's
// display connection, so a child that dies leaves its windows, its X11 grabs
// or its Wayland focus and shortcut inhibitor where they were: the display
// server does not see the client go while the watcher holds it. The copy is
// closed once the next child's lock holds (on X11 the new child asks for it
// while it bridges the input itself, see x11grab.h).
//
// The watcher never gives up while the display lives: a child that crashed or
// stopped answering is started again, at once the first time in a minute and
// then after a growing pause (CRestartPolicy), from the third crash within a
// minute in a safe mode without sounds. It ends with the child's status when
// the child exits with 0 (the grown-up's chord), when the display no longer
// accepts a connection, and when the first child exits with a non-zero status
// before its lock was ever up (it could not start, and said why).
//
// SIGTERM, SIGINT and SIGHUP sent to the watcher end the child once: a child
// that listens on the link is asked over it (its own copy of a signal sent to
// the whole group is the same request), any other is passed the signal. A
// child that does not end in time is killed. A watcher killed outright takes
// the child with it (SIGTERM).
//
// The watcher's own code is plain POSIX (and a test connection to the X
// server). The watching process is not free of Qt: before it forks it has
// made the application object, set Qt's attributes and parsed the command
// line, and what those set up stays in it. While it watches it calls no Qt,
// plays no sound and opens no window, so the faults it guards against (in
// the toy's event loop, drawing, sound and display code) happen in the child.

#include <chrono>
#include <deque>
#include <functional>

// Messages on the link, one byte each (the hello has a second byte: the platform).
namespace WatcherMessage {
// Child to watcher.
constexpr char kHello = 'H';     // with the display connection's descriptor, when there is one
constexpr char kBeat = 'B';      // the event loop runs
constexpr char kLocked = 'L';    // the lock holds: the watcher may let go of what it holds
constexpr char kRelease = 'R';   // let go of what you hold now (X11: the child bridges the input meanwhile)
// Watcher to child.
constexpr char kReleased = 'r';  // answer to kRelease
constexpr char kEnd = 'E';       // end in order, as on SIGTERM
}  // namespace WatcherMessage

// The hello's platform byte.
namespace WatcherPlatform {
constexpr char kX11 = 'X';
constexpr char kWayland = 'W';
constexpr char kOther = '-';
}  // namespace WatcherPlatform

// What a supervised child knows about itself; set in the child before its work runs.
struct SupervisedChild {
    int linkFd = -1;
    int restarts = 0;            // how many children ran before this one
    bool safeMode = false;       // sounds off: the toy kept stopping
    bool holderHolding = false;  // a dead child's display connection holds the screen and input
};

// The running child's facts, or nullptr outside a supervised child.
const SupervisedChild* ThisSupervisedChild();

// Sends one message to the watcher, with a descriptor (fd >= 0) and a second
// byte (extra != 0) when given. False when there is no watcher or it is gone.
bool SendToWatcher(char message, int fd = -1, char extra = 0);

// When a crashed child is started again, and in which mode. Never gives up.
class CRestartPolicy {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kWindow = std::chrono::minutes(1);
    // From this many crashes within kWindow on, children start in safe mode.
    static constexpr int kSafeModeCrashes = 3;

    CRestartPolicy(int basePauseMs = 250, int maxPauseMs = 3000) : m_basePauseMs(basePauseMs), m_maxPauseMs(maxPauseMs) {}

    // A crash at `now`: returns the pause before the next start, in ms: none
    // for the first crash within kWindow, then basePauseMs doubling up to maxPauseMs.
    int OnCrash(Clock::time_point now);
    // Sticks once reached.
    bool SafeMode() const { return m_safeMode; }

private:
    std::deque<Clock::time_point> m_crashes;
    int m_basePauseMs;
    int m_maxPauseMs;
    bool m_safeMode = false;
};

struct SupervisorSetup {
    // The child's whole work; its result is the child's exit status. Runs in
    // a forked process with the supervisor's signal handling undone;
    // ThisSupervisedChild() tells it about itself.
    std::function<int()> runChild;
    // When the child ended; a test gives its own clock.
    std::function<CRestartPolicy::Clock::time_point()> clock = &CRestartPolicy::Clock::now;
    // Whether the display the child shows on still accepts a connection;
    // platform: the hello's byte, or 0 when the child never said. The default
    // tries one (X11 or Wayland as the child or the environment says).
    std::function<bool(char platform)> displayAlive;
    // How long a child has to end after an end signal before it is killed.
    int endGraceMs = 5000;
    // A child that beat once and then stays silent this long is killed and started again.
    int silenceMs = 4000;
    // A child that never beat (its event loop never ran) is given this long.
    int startMs = 30000;
    // The pause between restarts (CRestartPolicy).
    int basePauseMs = 250;
    int maxPauseMs = 3000;
};

// Whether the display named by the environment accepts a connection now.
bool DisplayAcceptsConnection(char platform);

// Runs the child until it ends for good; returns the supervisor's exit status:
// the last child's status, or 128 plus the signal that killed it. Returns only
// in the supervising process.
int Supervise(const SupervisorSetup& setup);
