// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One screen's window while the child lock is on: borderless, full-screen,
// no menu. It reacts exactly like the play view, with a canvas and glyph
// font the size of its own screen, and every key-down draws, Alt, F10,
// Escape, Tab and the accelerator keys included. Close requests are refused.
// Marks (start-screen notice, progress of the way out, a corner mark) sit on
// top as child widgets, so the retained image never holds their pixels.

#include "playengine.h"
#include "pressinput.h"
#include "wnd.h"

#include <QPointer>
#include <QSize>

#include <memory>

class CShortcutInhibitor;
class QScreen;
class OverlayText;
class ProgressMark;

class CLockWindow : public CWnd, public CPlayEngine {
public:
    explicit CLockWindow(QScreen* screen);
    ~CLockWindow() override;

    // Makes the borderless top-level widget on the window's screen.
    bool Create(CWnd* parent) override;
    // A black canvas and a glyph font for a screen of this size in device pixels.
    void SetUp(QSize screenDevicePixels);
    // Covers the whole screen and shows the window, raised and asking for the keyboard focus.
    void CoverScreen();
    // The options its presses and mouse moves follow; a change of background
    // repaints the whole window.
    void ApplyPlayOptions(const PlayOptions& options);
    // Whether something took the window out of the way: hidden, minimized,
    // unmapped (another desktop, "show desktop") or no longer full screen.
    bool IsDisplaced() const;
    // Covers the screen again after IsDisplaced; a window someone else
    // unmapped is shown anew, since the window manager has let go of it.
    void TakeBack();
    // What the window's exposure says: an exposed window losing it was unmapped.
    void OnExposureChanged(bool exposed);
    // The window lost the keyboard on Wayland, where nothing tells whether it
    // is still shown (another workspace hides it without a word): TakeBack
    // shows it anew, which maps it where the user is.
    void LeftBehind() { m_unmapped = true; }

    QScreen* Screen() const { return m_screen; }

    // Asks the compositor to send its shortcuts to this window as plain keys
    // (Wayland), for as long as the window lives. Call once, after Create.
    CShortcutInhibitor& InhibitShortcuts();
    // The request InhibitShortcuts made, or nullptr.
    const CShortcutInhibitor* ShortcutInhibitor() const { return m_shortcutInhibitor.get(); }

    // The start-screen notice (primary screen only); empty text hides it.
    void SetNotice(const QString& text);
    // A small mark in the top-right corner, e.g. that the lock is paused; empty text hides it.
    void SetCornerMark(const QString& text);
    // The reminder of the way out, in the bottom-left corner; empty text hides it.
    void SetWayOutHint(const QString& text);
    const QString& WayOutHint() const;
    // How far the grown-up's chord has got, 0 (hidden) to 1.
    void SetProgress(double fraction);
    // Where in the window the marks above sit, in window pixels: the window's
    // own screen when it covers several; an empty rectangle means the whole window.
    void SetMarkArea(const QRect& area);

    static const CMessageMap* GetThisMessageMap();

protected:
    const CMessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    CWindowSurface* ReactionWindow() override { return DrawingSurface(); }
    bool SetPlayTimer(unsigned timer, std::chrono::milliseconds interval) override;

    void OnPaint();
    void OnPress();
    void OnMouseMove();
    void OnMouseLeave();
    void OnTimer();
    void OnClose();

private:
    CMouseTravel m_travel;
    QPointer<QScreen> m_screen;
    OverlayText* m_notice = nullptr;
    OverlayText* m_cornerMark = nullptr;
    OverlayText* m_wayOutHint = nullptr;
    ProgressMark* m_progress = nullptr;
    std::unique_ptr<CShortcutInhibitor> m_shortcutInhibitor;
    bool m_exposed = false;
    bool m_unmapped = false;  // unmapped by someone else (or left behind) since it was last shown
};
