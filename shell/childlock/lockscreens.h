// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screens the lock covers: a lock window on each, made and dropped as
// monitors come and go. In the toy's own session, where the compositor
// spreads every window over all monitors, one window covers them all and is
// made anew when the layout changes.

#include "playoptions.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class CLockWindow;
class PlayTime;
class QScreen;
class QWindow;
class Speech;

class CLockScreens : public QObject {
public:
    using Windows = std::vector<std::unique_ptr<CLockWindow>>;

    // watcher: sees every event of each window and its widget. added runs
    // for each new window once it covers its screen; removed after windows went.
    CLockScreens(QObject* watcher, std::function<void(CLockWindow&)> added, std::function<void()> removed);
    ~CLockScreens() override;

    // The options every lock window follows, with the program's spoken names
    // and play time (either may be nullptr); call before Cover.
    void SetPlayOptions(const PlayOptions& options, const Speech* speech, PlayTime* playTime)
    {
        m_options = options;
        m_speech = speech;
        m_playTime = playTime;
    }
    // Covers every screen now and whichever comes later.
    void Cover(bool ownSession);
    // No window is made anew for the own session's layout from now on.
    void Stop() { m_stopped = true; }
    void Clear();

    const Windows& All() const { return m_windows; }
    // The window on the primary screen (the start screen's and the keyboard's), or nullptr.
    CLockWindow* Primary() const;
    // The primary window's QWindow, or nullptr.
    QWindow* PrimaryHandle() const;
    // The lock window whose QWindow this is, or nullptr.
    CLockWindow* Find(const QWindow* window) const;
    bool AnyAsksForShortcuts() const;

    void ShowNotice(const QString& text) const;
    void SetProgress(double fraction) const;
    // The reminder of the way out, on the primary window only; empty text hides it.
    void ShowWayOutHint(const QString& text) const;
    // Puts back every window someone hid, moved or took out of full screen;
    // whether any was.
    bool PutBackDisplaced() const;

private:
    void Add(QScreen* screen);
    void Remove(QScreen* screen);
    // The own session's one window, made anew when monitors come or go.
    void CoverLayout();

    QObject* m_watcher;
    std::function<void(CLockWindow&)> m_added;
    std::function<void()> m_removed;
    PlayOptions m_options;
    const Speech* m_speech = nullptr;
    PlayTime* m_playTime = nullptr;
    Windows m_windows;
    bool m_ownSession = false;
    bool m_stopped = false;
};
