// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the play view does with a press: draw one random shape straight onto
// the window or through the off-screen canvas, then play a random sound.
// The play view derives from this; the engine sees only its window surface.

#include "drawingcontext.h"
#include "fader.h"
#include "namebeingsaid.h"
#include "playoptions.h"
#include "playtime.h"

#include <chrono>
#include <functional>

class CWindowSurface;
class Speech;

// The characters a glyph press draws from: A to Z, then 0 to 9.
extern const char g_glyphs[37];

// The colour a play window is wiped to on every repaint: light blue.
inline constexpr COLORREF kBackgroundColour = 0x00FF8080;
// The background at bedtime: a dark night blue, far enough from black that
// dimmed dark shapes still show on it, and with every channel below 128 so
// that a dimmed shape ORed onto it stays dim (BedtimeColour).
inline constexpr COLORREF kBedtimeBackgroundColour = RGB(16, 24, 64);

// The colour the play window is wiped to, on a repaint and by clearing.
COLORREF PlayBackground(const PlayOptions& options);
// A drawn colour dimmed for bedtime: every channel halved. Drawn straight or
// ORed onto the night blue, no channel of it shows above 127 (unless Bold
// then pushes it away from the background).
COLORREF BedtimeColour(COLORREF drawn);

// Makes `font` the glyph font with a character cell `height` pixels tall:
// Helvetica, or the nearest sans-serif face, at normal weight. False when the
// font cannot be made (see CFont::CreateFontA).
bool CreateGlyphFont(CFont& font, int height);

// What a press draws, numbered as the random draw picks it.
enum class ShapeKind { Glyph, Box, Ellipse };

// A press's random draws, for callers that predict one. A press draws its
// kind, then its route (through the canvas one time in three), then, for a
// box or an ellipse, its rectangle.
ShapeKind RandomShapeKind();
bool RandomCanvasRoute();
// At least 16 x 16; for a client area over 16 pixels it ends a pixel short of the far edges.
RECT RandomBox(int width, int height);

class CPlayEngine {
public:
    // Releases the canvas, as ReleaseCanvas does, so no subclass has to. A
    // subclass that lists CPlayEngine after its window base has the canvas
    // released before the window goes.
    virtual ~CPlayEngine();

    // One complete reaction to one press (kind, route, shape, composite, sound).
    void ReactToPress();
    // The same for a press that typed `typed` (0 for a click or a move). With
    // Show the Key on and `typed` one of A-Z or 0-9, the kind drawn is set
    // aside for a glyph, and the glyph's index draw for that character.
    void ReactToPress(char typed);

    // The options every later press follows. Turning Fade Old Shapes on
    // fades what the window shows already too; a play time limit starts the
    // window's checks.
    void SetPlayOptions(const PlayOptions& options);
    const PlayOptions& GetPlayOptions() const { return m_options; }
    // Where a glyph press finds its spoken name; without one (nullptr) it plays a random sound.
    // The speech belongs to the caller and must outlive the engine's use of it.
    void SetSpeech(const Speech* speech) { m_speech = speech; }
    const Speech* GetSpeech() const { return m_speech; }
    // The program's play time, whose limit the caller sets; without one
    // (nullptr) play never ends. It belongs to the caller, as the speech does.
    void SetPlayTime(PlayTime* playTime) { m_playTime = playTime; }
    // The clock that tells whether a spoken name is still playing and whether play time is up; for tests.
    void SetClock(std::function<NameBeingSaid::Clock::time_point()> now) { m_now = std::move(now); }

    // Whether play time is over. Once it is, the window fades away and
    // presses draw and sound nothing; the one window that sees it run out
    // plays the end tone (unless sounds are off). Presses check it; with a
    // limit set, the window checks it on a timer too, so the end comes
    // without a press. When a parent sets another limit, play starts again.
    bool CheckPlayTime();
    // How often the window checks, while a limit is set.
    static constexpr std::chrono::milliseconds kPlayTimeCheck{1000};
    // How long the window takes to fade away when play time is over.
    static constexpr std::chrono::seconds kPlayTimeFade{60};

    // The window timers the engine asks for (SetPlayTimer): fading's ticks
    // and play time's checks.
    static constexpr unsigned kFadeTimer = 1;
    static constexpr unsigned kPlayTimeTimer = 2;
    // What the window's timer `timer` does; false when the window should stop it.
    bool OnPlayTimer(unsigned timer);

    // Draws one shape of the given kind straight onto target, after filling the
    // client area black when clearFirst. A value outside the enumeration draws nothing.
    // The canvas is drawn on by ReactToPress alone, which keeps track of its ink.
    void DrawShape(CDC& target, ShapeKind kind, bool clearFirst);

    // From now on the whole window fades to the background within `over`
    // (faster where Fade Old Shapes fades faster), and so does anything drawn later.
    void FadeAway(std::chrono::milliseconds over);
    // Ends that: what is left fades only as Fade Old Shapes fades it, if on.
    void StopFadingAway() { m_fadeAwayRate = 0; }
    // One tick of fading, for the window's timer (kFadeTimer). False
    // when nothing is left to fade: the window stops the ticks then.
    bool FadeTick();

    // Draws every canvas-route press by clearing and compositing the whole
    // client area instead of only what can differ from black. For comparisons.
    void SetFullCanvasComposite(bool full) { m_fullCanvasComposite = full; }

protected:
    // The window whose client area the reaction reads and draws on.
    virtual CWindowSurface* ReactionWindow() = 0;
    // Asks the window to send OnPlayTimer `timer` every `interval` from now on,
    // replacing any earlier period, or to stop it (zero); false when it
    // cannot. A window without timers leaves the ticks and checks to its owner.
    virtual bool SetPlayTimer(unsigned /*timer*/, std::chrono::milliseconds /*interval*/) { return false; }

    // Releases any earlier canvas (context, then bitmap, then font), then makes a
    // black width x height canvas compatible with windowDC, with the stock black
    // brush selected, and the glyph font of that height, whose glyphs start
    // being prepared at once so that presses seldom wait for one.
    void MakeCanvas(CDC& windowDC, int width, int height);
    // Releases the font, the canvas context, then its bitmap.
    void ReleaseCanvas();

    CDC m_canvasDC;
    CBitmap m_canvasBitmap;
    CFont m_glyphFont;

private:
    // A canvas-route press only needs to clear what earlier shapes left inside
    // the client area and to composite the new shape's bounds: everywhere else
    // the canvas is black and ORing black changes nothing.
    void ClearCanvas(const RECT& client);
    // Wipes the window to the background when the clearing option's count is reached.
    void ClearWindowIfDue(CDC& windowDC, const RECT& client);
    // The random sound, the drawn glyph's name, or (sound off) nothing; the
    // sound index is drawn in every case. A repeat of the key whose name is
    // still playing lets that name finish.
    void PlayPressSound();
    // Clears the canvas, draws one shape on it and records what it drew.
    void DrawShapeOnCanvas(ShapeKind kind);
    // Draws the shape on target and returns the rectangle it changed. `ored`:
    // target is the canvas, whose shapes are ORed onto the window.
    RECT PaintShape(CDC& target, ShapeKind kind, const RECT& client, bool ored);
    // A shape's random colour and box, made bold when that option is on; the
    // colour dimmed first at bedtime, so Bold still sets it apart from the night blue.
    COLORREF ShapeColour(bool ored) const;
    RECT ShapeBox(int width, int height) const;
    // The colour fading ends at.
    COLORREF FadeBackground() const;
    // 1/256ths of a level per fading pass; 0 when nothing fades.
    int FadeRate() const;
    // Makes sure the window ticks at the pace this window size needs, while anything fades.
    void RequestFadeTicks();

    RECT m_canvasInk{};    // bounds of the latest shapes on the canvas since its last clear
    RECT m_canvasStale{};  // bounds of ink left outside the client area at earlier clears
    RECT m_canvasShape{};  // what the latest DrawShape drew on the canvas
    bool m_fullCanvasComposite = false;
    PlayOptions m_options;
    const Speech* m_speech = nullptr;
    std::function<NameBeingSaid::Clock::time_point()> m_now = NameBeingSaid::Clock::now;
    NameBeingSaid m_nameBeingSaid;
    PlayTime* m_playTime = nullptr;
    bool m_fadingAway = false;  // since play time was seen over
    char m_typed = 0;  // the key of the press being reacted to, or 0
    int m_shapesSinceClear = 0;  // since the canvas was set up or the window last wiped
    char m_keyGlyph = 0;    // the glyph this press must draw, or 0 for the drawn one
    char m_drawnGlyph = 0;  // the glyph this press drew, or 0 for a box or an ellipse
    Fader m_fader;
    int m_fadeAwayRate = 0;  // set by FadeAway
    std::chrono::milliseconds m_fadeTicks{0};  // the period the window ticks at; 0 when it does not
};
