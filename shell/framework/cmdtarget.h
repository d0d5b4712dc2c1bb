// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Message maps and command targets. Every class that handles events or
// commands has a static table of {kind, number, member function}; a lookup
// searches the class's own table first, then its base's, and so on up.

#include "messages.h"

#include <QString>

#include <span>

class CCmdTarget;

// Asks whether a command is available. An update handler may disable it,
// and may give it a check mark (which makes its menu item checkable); a
// command with a handler but no update handler is enabled and unchecked.
class CCmdUI {
public:
    explicit CCmdUI(UINT id) : m_id(id) {}
    UINT Id() const { return m_id; }
    void Enable(bool enabled = true) { m_enabled = enabled; }
    bool IsEnabled() const { return m_enabled; }
    void SetCheck(bool checked) { m_check = checked ? Check::Checked : Check::Unchecked; }
    bool IsCheckable() const { return m_check != Check::None; }
    bool IsChecked() const { return m_check == Check::Checked; }
    // A label that says something only known now; null keeps the item's own.
    void SetText(const QString& text) { m_text = text; }
    const QString& Text() const { return m_text; }

private:
    enum class Check { None, Unchecked, Checked };
    UINT m_id;
    bool m_enabled = true;
    Check m_check = Check::None;
    QString m_text;
};

using AFX_PMSG = void (CCmdTarget::*)();
using AFX_PUPDATE = void (CCmdTarget::*)(CCmdUI*);

enum class EntryKind { Message, Command, UpdateCommand };

struct CMessageMapEntry {
    EntryKind kind;
    UINT id;
    AFX_PMSG handler;
    AFX_PUPDATE update;
};

struct CMessageMap {
    const CMessageMap* (*base)();  // nullptr at the root
    std::span<const CMessageMapEntry> entries;
};

// Table entries. The handler's class must derive from CCmdTarget.
template <class T>
constexpr CMessageMapEntry OnMessageEntry(UINT message, void (T::*handler)())
{
    return {EntryKind::Message, message, static_cast<AFX_PMSG>(handler), nullptr};
}

template <class T>
constexpr CMessageMapEntry OnCommandEntry(UINT command, void (T::*handler)())
{
    return {EntryKind::Command, command, static_cast<AFX_PMSG>(handler), nullptr};
}

template <class T>
constexpr CMessageMapEntry OnUpdateCommandEntry(UINT command, void (T::*update)(CCmdUI*))
{
    return {EntryKind::UpdateCommand, command, nullptr, static_cast<AFX_PUPDATE>(update)};
}

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;

    // Routes command `id`. With ui == nullptr the command's handler runs;
    // otherwise ui is filled in and nothing runs. True when this target (or
    // one it routes to) knows the command.
    virtual bool OnCmdMsg(UINT id, CCmdUI* ui);

    static const CMessageMap* GetThisMessageMap();

protected:
    virtual const CMessageMap* GetMessageMap() const { return GetThisMessageMap(); }
    // The command whose handler is running (for handlers bound to several numbers).
    UINT CurrentCommand() const { return m_currentCommand; }

    // The first entry of this kind and number in the class chain, or nullptr.
    const CMessageMapEntry* FindEntry(EntryKind kind, UINT id) const;

private:
    UINT m_currentCommand = 0;
};
