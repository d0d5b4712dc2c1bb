// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The way out, timed: the chord (exitchord.h) fed with the lock windows'
// input and with the keys the display says are down, polled while a hold
// runs, and the keys still down when it ends silenced afterwards.

#include "exitchord.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class CWaylandKeysDown;
class QEvent;

class CChordWatch : public QObject {
public:
    static constexpr int kPollMs = 40;

    // completed runs once the chord has been held long enough; progress
    // with the bar's fraction at every poll before that.
    CChordWatch(ExitChord::Clock clock, std::int64_t holdMs, std::function<void()> completed,
                std::function<void(double)> progress);
    ~CChordWatch() override;

    // On a Wayland session the keys down come from the keyboard's enter events.
    void Start(bool wayland, bool carriesOver);
    // From now on every key comes here, its release included: what is down now counts.
    void LearnKeysDown();
    // The keyboard came back to a lock window.
    void KeyboardBack();
    // The keyboard went elsewhere.
    void ForgetKeys() { m_chord.ForgetKeys(); }
    // Feeds one event of a lock window's widget; whether it was input.
    // eaten: a key press that must draw nothing.
    bool OnInput(const QEvent* event, bool& eaten);
    // Times the chord only while it can complete or needs a release settled.
    void Settle();
    void Poll();
    void Stop();
    // The keys still down repeat into whatever comes back: eaten until let go.
    void SilenceKeysStillDown(QObject* owner) const;
    const ExitChord::Clock& Clock() const { return m_clock; }

private:
    // The keys down now, as the display says: the X server's keymap, or on
    // Wayland the keys down when a lock window last gained the keyboard.
    std::vector<std::uint32_t> KeysDownOnDisplay() const;
    void TimeIfNeeded();

    ExitChord::Clock m_clock;
    ExitChord m_chord;
    std::function<void()> m_completed;
    std::function<void(double)> m_progress;
    std::unique_ptr<CWaylandKeysDown> m_waylandKeys;
    QTimer m_timer;
    bool m_carriesOver = false;  // restarted: a chord already held counts from the start
    bool m_stopped = false;
};
