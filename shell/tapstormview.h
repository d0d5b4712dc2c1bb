// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The play view: the window the child types and clicks into. Every key-down
// (auto-repeats included) and every left or right button press draws one
// shape and plays one sound; a repaint wipes to the background (light blue,
// or night blue at bedtime). With the option on, moving the mouse over the
// view draws too.

#include "playengine.h"
#include "pressinput.h"
#include "runtimeclass.h"
#include "view.h"

class CTapstormView : public CView, public CPlayEngine {
public:
    CTapstormView() = default;

    // Makes a screen-sized black canvas and a screen-tall glyph font, reseeds
    // the random source from the clock and scans the sounds folder again.
    void OnInitialUpdate() override;
    // Fills the painted part of the client area with the background; the canvas is not used.
    void OnDraw(CDC* dc) override;
    // The options the next presses and moves follow; a change of background
    // repaints the whole view.
    void ApplyPlayOptions(const PlayOptions& options);

    static const CMessageMap* GetThisMessageMap();
    static const CRuntimeClass* RuntimeClass();

protected:
    const CMessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
    CWindowSurface* ReactionWindow() override { return DrawingSurface(); }
    bool SetPlayTimer(unsigned timer, std::chrono::milliseconds interval) override;

    void OnPress();
    void OnMouseMove();
    void OnMouseLeave();
    void OnTimer();

private:
    CMouseTravel m_travel;
};
