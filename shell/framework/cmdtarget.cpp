// SPDX-License-Identifier: GPL-3.0-or-later
#include "cmdtarget.h"

const CMessageMap* CCmdTarget::GetThisMessageMap()
{
    static const CMessageMap map{nullptr, {}};
    return &map;
}

const CMessageMapEntry* CCmdTarget::FindEntry(EntryKind kind, UINT id) const
{
    // Walks from the most derived class's map up through each base; the first match wins, so a
    // derived class's entry hides a base's entry of the same kind and number.
    for (const CMessageMap* map = GetMessageMap(); map; map = map->base ? map->base() : nullptr) {
        for (const CMessageMapEntry& entry : map->entries) {
            if (entry.kind == kind && entry.id == id) return &entry;
        }
    }
    return nullptr;
}

bool CCmdTarget::OnCmdMsg(UINT id, CCmdUI* ui)
{
    if (ui) {
        // An update handler fills in ui itself, while a plain handler only marks the command
        // enabled, leaving it uncheckable with its own text.
        if (const CMessageMapEntry* update = FindEntry(EntryKind::UpdateCommand, id)) {
            (this->*update->update)(ui);
            return true;
        }
        if (FindEntry(EntryKind::Command, id)) {
            ui->Enable(true);
            return true;
        }
        return false;
    }
    if (const CMessageMapEntry* command = FindEntry(EntryKind::Command, id)) {
        // Saved and restored so that a handler running another command inside itself still reads
        // its own number from CurrentCommand afterwards.
        const UINT outer = m_currentCommand;
        m_currentCommand = id;
        (this->*command->handler)();
        m_currentCommand = outer;
        return true;
    }
    return false;
}
