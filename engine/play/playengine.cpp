// SPDX-License-Identifier: GPL-3.0-or-later
#include "playengine.h"

#include "boldshapes.h"
#include "endtone.h"
#include "random.h"
#include "soundcatalogue.h"
#include "speech.h"
#include "windowsurface.h"

#include <algorithm>
#include <cstring>
#include <limits>

// Turns a press into one random shape and a sound or spoken glyph name. The shape goes straight
// onto the reaction window, or first onto a black off-screen canvas that is then ORed onto the
// window. Every random choice goes through Draw in a fixed order: kind, route, the shape's own
// draws, then the sound. That is why options that change what is shown still take the same draws.
// Play time is checked at each press and on a timer; once it is over, presses stop and a fade
// starts, and m_fader steps recorded areas back to the background on fade ticks. The canvas tracks
// which of its rectangles may still hold ink, so a press clears and composites only those.
const char g_glyphs[37] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

namespace {

// Bounds are passed as plain ints; only their low 16 bits count.
int Draw(long long bound)
{
    return RandomBelow(static_cast<std::int16_t>(bound));
}

COLORREF RandomColour()
{
    const int red = Draw(256);
    const int green = Draw(256);
    const int blue = Draw(256);
    return RGB(red, green, blue);
}

// The bounding box of what lies in `area` but outside `client`.
RECT BoundsOutside(const RECT& area, const RECT& client)
{
    // Example: area {0,50,100,100} and client {0,0,100,80} meet in {0,50,100,80}, leaving only the
    // strip below the client, so the result is {0,80,100,100}. The side strips span only the
    // overlap's rows, since the top and bottom strips already cover the corners.
    const RECT inside = RectIntersection(area, client);
    if (IsRectEmpty(inside)) return area;
    RECT outside{};
    if (area.top < inside.top) outside = RectUnion(outside, RECT{area.left, area.top, area.right, inside.top});
    if (inside.bottom < area.bottom) outside = RectUnion(outside, RECT{area.left, inside.bottom, area.right, area.bottom});
    if (area.left < inside.left) outside = RectUnion(outside, RECT{area.left, inside.top, inside.left, inside.bottom});
    if (inside.right < area.right) outside = RectUnion(outside, RECT{inside.right, inside.top, area.right, inside.bottom});
    return outside;
}

RECT ClientOf(const CWindowSurface* window)
{
    return window ? window->ClientRect() : RECT{};
}

// The glyph a typed character shows: A-Z (upper-cased) and 0-9, else 0.
char GlyphOfTyped(char typed)
{
    if (typed >= 'a' && typed <= 'z') typed = static_cast<char>(typed - 'a' + 'A');
    // The zero test matters: std::strchr finds the terminator when asked for 0, which would make
    // every click a glyph press.
    return typed && std::strchr(g_glyphs, typed) ? typed : 0;
}

}  // namespace

bool CreateGlyphFont(CFont& font, int height)
{
    return font.CreateFontA(height, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0x22, "Helvetica");
}

ShapeKind RandomShapeKind()
{
    return static_cast<ShapeKind>(Draw(3));
}

bool RandomCanvasRoute()
{
    return Draw(3) == 0;
}

COLORREF PlayBackground(const PlayOptions& options)
{
    return options.bedtime ? kBedtimeBackgroundColour : kBackgroundColour;
}

COLORREF BedtimeColour(COLORREF drawn)
{
    // Shifting the packed 0x00BBGGRR value halves all three channels at once. The mask drops the
    // bit each channel's low bit pushes into the one below: green 101 over red 200 shifts red to
    // 228, and the mask brings it back to 100.
    return drawn >> 1 & 0x007F7F7F;
}

RECT RandomBox(int width, int height)
{
    // Each bound keeps 16 pixels spare, and the extra width and height are drawn against what is
    // left after left and top. Example: width 100 draws left against 84; with left 30, the extra
    // width is drawn against 54.
    const int left = Draw(width - 16);
    const int top = Draw(height - 16);
    const int w = Draw(static_cast<long long>(width) - left - 16);
    const int h = Draw(static_cast<long long>(height) - top - 16);
    return RECT{left, top, left + w + 16, top + h + 16};
}

CPlayEngine::~CPlayEngine()
{
    ReleaseCanvas();
}

void CPlayEngine::ReactToPress()
{
    ReactToPress(0);
}

bool CPlayEngine::CheckPlayTime()
{
    if (!m_playTime) return false;
    // EndsNow runs first so that IsOver reflects this moment; it returns true only to the call
    // that sees the end, which alone may play the tone.
    const bool endsNow = m_playTime->EndsNow(m_now());
    if (!m_playTime->IsOver()) {
        // Not over, for instance because a new limit restarted play: a fade-away begun at the end
        // is stopped and the press goes on.
        if (m_fadingAway) StopFadingAway();
        m_fadingAway = false;
        return false;
    }
    if (!m_fadingAway) {
        // The fade starts only on the first check that finds play over. Cutting the name means
        // that once play restarts, the same key says its name afresh.
        FadeAway(kPlayTimeFade);
        m_fadingAway = true;
        m_nameBeingSaid.Cut();
    }
    if (endsNow && m_options.sound) PlaySoundClip(EndTone());
    return true;
}

void CPlayEngine::ReactToPress(char typed)
{
    if (CheckPlayTime()) return;
    m_typed = typed;
    m_keyGlyph = m_options.showKey ? GlyphOfTyped(typed) : 0;
    // Cleared so that a box or an ellipse leaves 0 here and PlayPressSound plays a random sound
    // instead of a name.
    m_drawnGlyph = 0;
    // A press ended by a resource failure must not leave its key to a later DrawShape.
    struct KeyGlyphReset {
        char& glyph;
        ~KeyGlyphReset() { glyph = 0; }
    } keyGlyphReset{m_keyGlyph};
    // Drawn even when the key decides the kind, so the stream takes the same draws as with Show
    // the Key off.
    const ShapeKind drawnKind = RandomShapeKind();
    const ShapeKind kind = m_keyGlyph ? ShapeKind::Glyph : drawnKind;
    CWindowSurface* window = ReactionWindow();
    CClientDC windowDC(window);
    const RECT client = window->ClientRect();
    // A due wipe happens before this press's shape, so the new shape lands on the fresh
    // background.
    ClearWindowIfDue(windowDC, client);
    RECT changed{};
    if (!RandomCanvasRoute()) {
        changed = PaintShape(windowDC, kind, client, false);
    } else {
        DrawShapeOnCanvas(kind);
        // SRCPAINT ORs the canvas onto the window, and the canvas is black wherever it has no ink,
        // so only the shape's bounds need compositing.
        changed = m_fullCanvasComposite ? client : RectIntersection(m_canvasShape, client);
        windowDC.BitBlt(changed.left, changed.top, changed.right - changed.left, changed.bottom - changed.top,
                        &m_canvasDC, changed.left, changed.top, SRCPAINT);
    }
    // Drawn areas are recorded only while something fades.
    if (FadeRate() > 0) {
        m_fader.Drawn(changed);
        RequestFadeTicks();
    }
    PlayPressSound();
}

void CPlayEngine::SetPlayOptions(const PlayOptions& options)
{
    // Compared before m_options is replaced, since it needs the old setting.
    const bool fadeStarts = options.fade && !m_options.fade;
    m_options = options;
    SetPlayTimer(kPlayTimeTimer,
                 options.playTime != kPlayTimeNone ? kPlayTimeCheck : std::chrono::milliseconds::zero());
    if (fadeStarts) {
        // The whole window is marked, because shapes drawn while fading was off were never
        // recorded.
        m_fader.Everything();
        RequestFadeTicks();
    }
}

void CPlayEngine::FadeAway(std::chrono::milliseconds over)
{
    m_fadeAwayRate = Fader::RateToFadeWithin(over);
    m_fader.Everything();
    RequestFadeTicks();
}

COLORREF CPlayEngine::FadeBackground() const
{
    return PlayBackground(m_options);
}

int CPlayEngine::FadeRate() const
{
    // The faster of the two rates wins.
    return std::max(m_options.fade ? Fader::kOldShapesRate : 0, m_fadeAwayRate);
}

void CPlayEngine::RequestFadeTicks()
{
    CWindowSurface* window = ReactionWindow();
    if (!window || FadeRate() == 0) return;
    const std::chrono::milliseconds interval = Fader::TickInterval(window->ClientRect());
    // The timer is reset only when the pace changes, for instance after a resize. A failed request
    // records 0, so the next call asks again.
    if (interval != m_fadeTicks)
        m_fadeTicks = SetPlayTimer(kFadeTimer, interval) ? interval : std::chrono::milliseconds(0);
}

bool CPlayEngine::OnPlayTimer(unsigned timer)
{
    // Only the fade timer can be stopped here; the play-time timer and any other timer keep
    // running.
    if (timer == kFadeTimer) return FadeTick();
    if (timer == kPlayTimeTimer) CheckPlayTime();
    return true;
}

bool CPlayEngine::FadeTick()
{
    CWindowSurface* window = ReactionWindow();
    const int rate = FadeRate();
    if (window && rate > 0 && m_fader.Tick(*window, FadeBackground(), rate)) {
        // The window may have changed size, and with it the pace.
        RequestFadeTicks();
        return true;
    }
    // Recording 0 lets the next RequestFadeTicks re-arm the timer even at the same interval, since
    // the window stops it now.
    m_fadeTicks = std::chrono::milliseconds(0);
    return false;
}

void CPlayEngine::ClearWindowIfDue(CDC& windowDC, const RECT& client)
{
    const int every = m_options.clearEvery;
    // With clearEvery 30: thirty presses raise the count to 30; the thirty-first wipes, resets to
    // 0, then counts itself as 1.
    if (every > 0 && m_shapesSinceClear >= every) {
        windowDC.FillSolidRect(client, PlayBackground(m_options));
        m_shapesSinceClear = 0;
    }
    if (m_shapesSinceClear < std::numeric_limits<int>::max()) ++m_shapesSinceClear;
}

void CPlayEngine::PlayPressSound()
{
    if (!m_options.sound) {
        // The sound index is still drawn, keeping the stream the same with sound off.
        SkipRandomSound();
        return;
    }
    if (m_options.speak && m_drawnGlyph) {
        if (auto clip = m_speech ? m_speech->SpokenName(m_drawnGlyph) : nullptr) {
            // Skipped before the still-playing check, so even a repeat that plays nothing takes
            // its draw.
            SkipRandomSound();
            const auto now = m_now();
            if (m_nameBeingSaid.StillPlaying(m_typed, m_drawnGlyph, now)) return;
            m_nameBeingSaid.Started(m_typed, m_drawnGlyph, clip->length, now);
            PlaySoundClip(std::move(clip));
            return;
        }
    }
    // A random sound cuts any name, so the next press of that key starts its name again.
    m_nameBeingSaid.Cut();
    PlayRandomSound();
}

void CPlayEngine::ClearCanvas(const RECT& client)
{
    if (m_fullCanvasComposite) {
        m_canvasDC.FillSolidRect(client, 0);
    } else {
        // Only the ink and stale rectangles can hold colour, and only their parts inside the
        // client area are wiped.
        m_canvasDC.FillSolidRect(RectIntersection(m_canvasInk, client), 0);
        m_canvasDC.FillSolidRect(RectIntersection(m_canvasStale, client), 0);
    }
    // Ink outside the client area, such as ink left after the window shrank, is not wiped now. Its
    // bounds stay stale so that a later clear wipes it once it lies inside again.
    m_canvasStale = RectUnion(BoundsOutside(m_canvasStale, client), BoundsOutside(m_canvasInk, client));
    m_canvasInk = RECT{};
}

void CPlayEngine::DrawShape(CDC& target, ShapeKind kind, bool clearFirst)
{
    const RECT client = ClientOf(ReactionWindow());
    if (clearFirst) target.FillSolidRect(client, 0);
    PaintShape(target, kind, client, false);
}

void CPlayEngine::DrawShapeOnCanvas(ShapeKind kind)
{
    const RECT client = ClientOf(ReactionWindow());
    ClearCanvas(client);
    m_canvasShape = PaintShape(m_canvasDC, kind, client, true);
    // Ink gathers the shape's bounds for the next ClearCanvas.
    m_canvasInk = RectUnion(m_canvasInk, m_canvasShape);
}

COLORREF CPlayEngine::ShapeColour(bool ored) const
{
    COLORREF colour = RandomColour();
    if (m_options.bedtime) colour = BedtimeColour(colour);
    return m_options.bold ? BoldColour(colour, PlayBackground(m_options), ored) : colour;
}

RECT CPlayEngine::ShapeBox(int width, int height) const
{
    const RECT drawn = RandomBox(width, height);
    return m_options.bold ? BoldBox(drawn, width, height) : drawn;
}

RECT CPlayEngine::PaintShape(CDC& target, ShapeKind kind, const RECT& client, bool ored)
{
    // Resetting the accumulated bounds makes the rectangle read at the end cover only this shape.
    target.GetBoundsRect(nullptr, DCB_RESET);
    const int width = client.right;
    const int height = client.bottom;
    switch (kind) {
    case ShapeKind::Glyph: {
        // Glyph draws come in the order x, y, colour, index. 2LL keeps 2 * width from overflowing
        // int before the division.
        const int x = Draw(2LL * width / 3);
        const int y = Draw(height / 6);
        const COLORREF colour = ShapeColour(ored);
        // Drawn even when a key glyph replaces it, so the stream is the same either way.
        const int index = Draw(36);
        m_drawnGlyph = m_keyGlyph ? m_keyGlyph : g_glyphs[index];
        // Colour, font and mode are restored afterwards so the context is left as found.
        const COLORREF oldColour = target.SetTextColor(colour);
        CFont* oldFont = target.SelectObject(&m_glyphFont);
        const int oldMode = target.SetBkMode(TRANSPARENT);
        target.TextOut(x, y, &m_drawnGlyph, 1);
        target.SetTextColor(oldColour);
        target.SelectObject(oldFont);
        target.SetBkMode(oldMode);
        break;
    }
    case ShapeKind::Box: {
        // The box's draws come before the colour's, for boxes and ellipses alike.
        const RECT box = ShapeBox(width, height);
        target.FillSolidRect(box, ShapeColour(ored));
        break;
    }
    case ShapeKind::Ellipse: {
        const RECT box = ShapeBox(width, height);
        const COLORREF colour = ShapeColour(ored);
        CPen pen(PS_SOLID, 1, colour);
        CBrush brush(colour);
        CPen* oldPen = target.SelectObject(&pen);
        CBrush* oldBrush = target.SelectObject(&brush);
        target.Ellipse(box.left, box.top, box.right, box.bottom);
        // The old objects go back in before DeleteObject, since GDI does not delete an object
        // still selected into a context.
        target.SelectObject(oldPen);
        target.SelectObject(oldBrush);
        brush.DeleteObject();
        pen.DeleteObject();
        break;
    }
    }
    // A kind outside the enumeration draws nothing, so the bounds read here stay empty.
    RECT drawn{};
    target.GetBoundsRect(&drawn, DCB_RESET);
    return drawn;
}

void CPlayEngine::MakeCanvas(CDC& windowDC, int width, int height)
{
    m_canvasDC.DeleteDC();
    m_canvasBitmap.DeleteObject();
    m_glyphFont.DeleteObject();
    m_canvasInk = m_canvasStale = m_canvasShape = RECT{};
    // A new canvas is all black, so no ink, stale area or clearing count carries over.
    m_shapesSinceClear = 0;
    m_canvasDC.CreateCompatibleDC(&windowDC);
    m_canvasBitmap.CreateCompatibleBitmap(&windowDC, width, height);
    m_canvasDC.SelectObject(&m_canvasBitmap);
    m_canvasDC.SelectStockObject(BLACK_BRUSH);
    // A fresh compatible bitmap's contents are undefined, so PATCOPY with the black brush fills it
    // black.
    m_canvasDC.PatBlt(0, 0, width, height, PATCOPY);
    CreateGlyphFont(m_glyphFont, height);
    m_glyphFont.PrepareGlyphs(g_glyphs);
    // Reset last, so the black fill does not count towards the first shape's bounds.
    m_canvasDC.GetBoundsRect(nullptr, DCB_RESET);
}

void CPlayEngine::ReleaseCanvas()
{
    m_glyphFont.DeleteObject();
    m_canvasDC.DeleteDC();
    m_canvasBitmap.DeleteObject();
    m_canvasInk = m_canvasStale = m_canvasShape = RECT{};
}
