// SPDX-License-Identifier: GPL-3.0-or-later
// Closing the audio output when the sound thread does not come back: in a
// process without a QCoreApplication, where the display bell rings on the
// sound thread itself, a bell that does not return holds the thread as a file
// stuck in a read would.

#include "audiooutput.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

using namespace std::chrono_literals;

namespace {

// A bell that holds whichever thread rings it until Release.
class HeldBell {
public:
    void Ring()
    {
        std::unique_lock lock(m_lock);
        m_ringing = true;
        m_changed.notify_all();
        m_changed.wait_for(lock, 20s, [this] { return m_released; });
        m_ringing = false;
        m_changed.notify_all();
    }

    bool WaitUntilRinging()
    {
        std::unique_lock lock(m_lock);
        return m_changed.wait_for(lock, 10s, [this] { return m_ringing; });
    }

    bool IsRinging()
    {
        const std::lock_guard lock(m_lock);
        return m_ringing;
    }

    // Lets the ringing thread go and waits until it has left the bell.
    bool Release()
    {
        std::unique_lock lock(m_lock);
        m_released = true;
        m_changed.notify_all();
        return m_changed.wait_for(lock, 10s, [this] { return !m_ringing; });
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_ringing = false;
    bool m_released = false;
};

TEST(ClosingAudioOutput, ASoundThreadLeftBehindEndsAllSoundForTheProcess)
{
    static HeldBell bell;  // outlives the test: the thread left behind may ring it at any time
    SetDisplayBell([] { bell.Ring(); });
    SetAlertSoundPath("/nonexistent/bell.oga");
    ASSERT_TRUE(PlaySoundA("/nonexistent/sound.wav", nullptr, SND_ASYNC));
    ASSERT_TRUE(bell.WaitUntilRinging()) << "the alert did not reach the display bell";

    CloseAudioOutput();
    EXPECT_TRUE(bell.IsRinging()) << "closing waited for the stuck thread";
    EXPECT_TRUE(WaitForSoundThread(0ms));
    EXPECT_EQ(StartedSoundPath(), "");

    // No second thread starts, so nothing ever shares the mixer with the one left behind.
    const std::string sound = TAPSTORM_SOURCE_DIR "/sounds/boing.wav";
    EXPECT_FALSE(PlaySoundA(sound.c_str(), nullptr, SND_ASYNC));
    ASSERT_TRUE(bell.Release());
    EXPECT_FALSE(PlaySoundA(sound.c_str(), nullptr, SND_ASYNC));
    EXPECT_TRUE(WaitForSoundThread(0ms));
    EXPECT_EQ(StartedSoundPath(), "");
    CloseAudioOutput();
}

}  // namespace
