// SPDX-License-Identifier: GPL-3.0-or-later
#include "lockscreens.h"

#include "devicepixels.h"
#include "lockwindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

CLockScreens::CLockScreens(QObject* watcher, std::function<void(CLockWindow&)> added, std::function<void()> removed)
    : m_watcher(watcher), m_added(std::move(added)), m_removed(std::move(removed))
{
}

CLockScreens::~CLockScreens() = default;

void CLockScreens::Clear()
{
    m_windows.clear();
}

void CLockScreens::Cover(bool ownSession)
{
    // The connections made here last as long as this object. In the own session each screen change
    // rebuilds the one window; otherwise each screen gets and loses its own window.
    m_ownSession = ownSession;
    if (ownSession) {
        CoverLayout();
        // Queued: the layout has settled by the time the window is made anew.
        connect(qApp, &QGuiApplication::screenAdded, this, &CLockScreens::CoverLayout, Qt::QueuedConnection);
        connect(qApp, &QGuiApplication::screenRemoved, this, &CLockScreens::CoverLayout, Qt::QueuedConnection);
        return;
    }
    const auto screens = QGuiApplication::screens();
    for (QScreen* screen : screens) Add(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, &CLockScreens::Add);
    connect(qApp, &QGuiApplication::screenRemoved, this, &CLockScreens::Remove);
}

void CLockScreens::CoverLayout()
{
    // After Stop a layout change rebuilds nothing, and the windows already made stay.
    if (m_stopped) return;
    // The old window is destroyed before the new one is made; m_removed is not run here, only
    // Remove runs it.
    m_windows.clear();
    Add(QGuiApplication::primaryScreen());
}

void CLockScreens::Add(QScreen* screen)
{
    if (!screen) return;
    auto window = std::make_unique<CLockWindow>(screen);
    // A window whose Create fails is dropped at once: it is not stored and m_added does not run
    // for it.
    if (!window->Create(nullptr)) return;
    // The own session's one window spans the whole layout, and so does its
    // canvas; its notes keep to the first screen, never across a join.
    const QSize covered = m_ownSession ? screen->virtualSize() : screen->size();
    window->SetUp(DeviceSizeOf(covered, screen->devicePixelRatio()));
    // Example: virtual geometry at (0,0) and the primary screen at (1920,0,1920,1080) gives a mark
    // area of (1920,0,1920,1080) in window pixels, so the marks stay on the primary screen.
    if (m_ownSession && screen->virtualSize() != screen->size())
        window->SetMarkArea(screen->geometry().translated(-screen->virtualGeometry().topLeft()));
    // These come from SetPlayOptions, which is why it must be called before Cover.
    window->ApplyPlayOptions(m_options);
    window->SetSpeech(m_speech);
    window->SetPlayTime(m_playTime);
    QWidget* widget = window->Widget();
    // The watcher is put on both the widget and its QWindow, so it sees events that reach either.
    widget->installEventFilter(m_watcher);
    widget->windowHandle()->installEventFilter(m_watcher);
    window->CoverScreen();
    m_windows.push_back(std::move(window));
    // m_added runs only after the window covers its screen and sits in m_windows, so the reference
    // it gets stays valid while the window is kept.
    m_added(*m_windows.back());
}

void CLockScreens::Remove(QScreen* screen)
{
    // Windows whose screen pointer has already gone null are dropped too; m_removed runs even when
    // nothing was erased.
    std::erase_if(m_windows, [screen](const auto& window) { return !window->Screen() || window->Screen() == screen; });
    m_removed();
}

CLockWindow* CLockScreens::Primary() const
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (const auto& window : m_windows)
        if (window->Screen() == primary) return window.get();
    // When no window sits on the primary screen, the first one made stands in for it.
    return m_windows.empty() ? nullptr : m_windows.front().get();
}

QWindow* CLockScreens::PrimaryHandle() const
{
    CLockWindow* primary = Primary();
    return primary && primary->Widget() ? primary->Widget()->windowHandle() : nullptr;
}

CLockWindow* CLockScreens::Find(const QWindow* window) const
{
    if (!window) return nullptr;
    for (const auto& lockWindow : m_windows)
        if (lockWindow->Widget() && lockWindow->Widget()->windowHandle() == window) return lockWindow.get();
    return nullptr;
}

bool CLockScreens::AnyAsksForShortcuts() const
{
    return std::ranges::any_of(m_windows, [](const auto& w) { return w->ShortcutInhibitor() != nullptr; });
}

void CLockScreens::ShowNotice(const QString& text) const
{
    const CLockWindow* primary = Primary();
    // Every other window gets empty text, so a notice never lingers on a window that is no longer
    // primary.
    for (const auto& window : m_windows) window->SetNotice(window.get() == primary ? text : QString());
}

void CLockScreens::ShowWayOutHint(const QString& text) const
{
    const CLockWindow* primary = Primary();
    for (const auto& window : m_windows) window->SetWayOutHint(window.get() == primary ? text : QString());
}

void CLockScreens::SetProgress(double fraction) const
{
    for (const auto& window : m_windows) window->SetProgress(fraction);
}

bool CLockScreens::PutBackDisplaced() const
{
    bool putBack = false;
    // Every displaced window is put back, not just the first one found.
    for (const auto& window : m_windows) {
        if (!window->IsDisplaced()) continue;
        window->TakeBack();
        putBack = true;
    }
    return putBack;
}
