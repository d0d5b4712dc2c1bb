// SPDX-License-Identifier: GPL-3.0-or-later
#include "shortcutinhibitor.h"

#include "qwayland-keyboard-shortcuts-inhibit-unstable-v1.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWaylandClientExtensionTemplate>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <functional>

namespace {

// The compositor's global; one per process, bound on first use. It is never
// destroyed: the connection it lives on ends with the process.
class ShortcutsInhibitManager : public QWaylandClientExtensionTemplate<ShortcutsInhibitManager>,
                                public QtWayland::zwp_keyboard_shortcuts_inhibit_manager_v1 {
    Q_OBJECT
public:
    ShortcutsInhibitManager() : QWaylandClientExtensionTemplate(1)
    {
        // The globals are known since the connection's first round trip, so
        // binding now answers "offered?" at once instead of a turn later.
        initialize();
    }
};

bool IsNativeWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

ShortcutsInhibitManager* Manager()
{
    // Constructing the extension off Wayland would treat another platform's
    // integration as a Wayland one.
    static ShortcutsInhibitManager* manager = IsNativeWayland() ? new ShortcutsInhibitManager : nullptr;
    return manager;
}

void* NativeResource(const char* name, QWindow* window)
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (!native) return nullptr;
    if (!window) return native->nativeResourceForIntegration(name);
    return window->handle() ? native->nativeResourceForWindow(name, window) : nullptr;
}

}  // namespace

// One inhibitor object on the wire; destroying it gives the shortcuts back.
class ShortcutsInhibitorProxy : public QtWayland::zwp_keyboard_shortcuts_inhibitor_v1 {
public:
    ShortcutsInhibitorProxy(::zwp_keyboard_shortcuts_inhibitor_v1* object, std::function<void()> onActive,
                            std::function<void()> onInactive)
        : QtWayland::zwp_keyboard_shortcuts_inhibitor_v1(object),
          m_onActive(std::move(onActive)),
          m_onInactive(std::move(onInactive))
    {
    }
    ~ShortcutsInhibitorProxy() override
    {
        if (object()) destroy();
    }

protected:
    void zwp_keyboard_shortcuts_inhibitor_v1_active() override { m_onActive(); }
    void zwp_keyboard_shortcuts_inhibitor_v1_inactive() override { m_onInactive(); }

private:
    std::function<void()> m_onActive;
    std::function<void()> m_onInactive;
};

CShortcutInhibitor::CShortcutInhibitor(QWindow* window, QObject* parent) : QObject(parent), m_window(window)
{
    m_askAgain.setSingleShot(true);
    m_askAgain.setInterval(kAskAgainMs);
    connect(&m_askAgain, &QTimer::timeout, this, [this] {
        Drop();
        Ask();
    });
    if (!IsOffered() || !m_window) return;
    m_state = State::Requested;
    m_window->installEventFilter(this);
    Ask();
}

CShortcutInhibitor::~CShortcutInhibitor()
{
    Drop();
}

bool CShortcutInhibitor::IsOffered()
{
    ShortcutsInhibitManager* manager = Manager();
    return manager && manager->isActive();
}

bool CShortcutInhibitor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window) return false;
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Expose:
        // A window shown anew gets a new surface; ask for that one.
        Ask();
        break;
    case QEvent::Hide:
        // A hidden window has no surface, and nothing is inhibited for it.
        Drop();
        SetState(State::Requested);
        break;
    case QEvent::PlatformSurface:
        if (static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
            QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
            Drop();
        break;
    default:
        break;
    }
    return false;
}

void CShortcutInhibitor::Ask()
{
    if (m_askAgain.isActive()) return;
    auto* surface = static_cast<wl_surface*>(NativeResource("surface", m_window));
    auto* seat = static_cast<wl_seat*>(NativeResource("wl_seat", nullptr));
    if (!surface || !seat) return;
    if (m_proxy && surface == m_surface) return;
    Drop();
    m_proxy = std::make_unique<ShortcutsInhibitorProxy>(
        Manager()->inhibit_shortcuts(surface, seat), [this] { OnActive(); }, [this] { OnInactive(); });
    m_surface = surface;
    SetState(State::Requested);
}

void CShortcutInhibitor::Drop()
{
    m_proxy.reset();
    m_surface = nullptr;
}

void CShortcutInhibitor::OnActive()
{
    m_askAgain.stop();
    m_wasActive = true;
    SetState(State::Active);
}

void CShortcutInhibitor::OnInactive()
{
    // Destroying and making a new inhibitor is the protocol's way to ask again.
    SetState(State::Inactive);
    m_askAgain.start();
}

void CShortcutInhibitor::SetState(State state)
{
    if (m_state == state) return;
    m_state = state;
    emit StateChanged(state);
}

#include "shortcutinhibitor.moc"
