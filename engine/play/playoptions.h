// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a parent can change about a press. The defaults are the toy as it
// always was: every option below leaves the random stream alone, so the same
// seed and presses give the same picture whichever are on (Show the Key
// takes the draws a glyph press takes, in the same order).

// How loud every sound plays (PlayOptions::volume); Normal is the toy as it always was.
inline constexpr int kVolumeQuiet = 0;
inline constexpr int kVolumeNormal = 1;
inline constexpr int kVolumeLoud = 2;

// How long play lasts (PlayOptions::playTime), as places in kPlayTimeMinutes;
// no limit is the toy as it always was.
inline constexpr int kPlayTimeNone = 0;
inline constexpr int kPlayTime10 = 1;
inline constexpr int kPlayTime20 = 2;
inline constexpr int kPlayTime30 = 3;
inline constexpr int kPlayTimeMinutes[] = {0, 10, 20, 30};

struct PlayOptions {
    // A key typing A-Z or 0-9 always draws that character as its glyph.
    bool showKey = false;
    // A drawn letter or digit says its name instead of playing a sound file.
    bool speak = false;
    // Off: nothing plays at all, not even the alert sound.
    bool sound = true;
    // Moving the mouse draws, once per tenth of the screen's shorter side.
    bool drawOnMove = false;
    // Above 0: after every this many shapes the window is wiped to the
    // background before the next one. Counted from each set-up of the canvas.
    int clearEvery = 0;
    // A colour that would show too near the background is pushed away from
    // it, and no box or ellipse is thinner than a twentieth of the client
    // area's shorter side.
    bool bold = false;
    // One of the kVolume values above.
    int volume = kVolumeNormal;
    // Every shape fades into the background within about 15 seconds.
    bool fade = false;
    // A calm evening: a dark night-blue background, dimmed colours, and every
    // sound 12 dB quieter than the volume gives.
    bool bedtime = false;
    // One of the kPlayTime places above. When that many minutes have passed
    // since the limit was set, presses stop drawing and sounding, a soft tone
    // plays and the window fades to its background over a minute.
    int playTime = kPlayTimeNone;

    friend bool operator==(const PlayOptions&, const PlayOptions&) = default;
};

// The number of shapes the menu's clearing item clears after.
inline constexpr int kMenuClearEvery = 30;
