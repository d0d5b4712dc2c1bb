// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources.h"

namespace {

// Several commands have two keys: Undo is Ctrl+Z or Alt+Backspace, Cut is Ctrl+X or Shift+Delete,
// Copy is Ctrl+C or Ctrl+Insert, and Paste is Ctrl+V or Shift+Insert.
constexpr AcceleratorResource kMainAccelerators[] = {
    {FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW},
    {FVIRTKEY | FCONTROL, 'O', ID_FILE_OPEN},
    {FVIRTKEY | FCONTROL, 'S', ID_FILE_SAVE},
    {FVIRTKEY | FCONTROL, 'Z', ID_EDIT_UNDO},
    {FVIRTKEY | FCONTROL, 'X', ID_EDIT_CUT},
    {FVIRTKEY | FCONTROL, 'C', ID_EDIT_COPY},
    {FVIRTKEY | FCONTROL, 'V', ID_EDIT_PASTE},
    {FVIRTKEY | FALT, VK_BACK, ID_EDIT_UNDO},
    {FVIRTKEY | FSHIFT, VK_DELETE, ID_EDIT_CUT},
    {FVIRTKEY | FCONTROL, VK_INSERT, ID_EDIT_COPY},
    {FVIRTKEY | FSHIFT, VK_INSERT, ID_EDIT_PASTE},
    {FVIRTKEY, VK_F6, ID_NEXT_PANE},
    {FVIRTKEY | FSHIFT, VK_F6, ID_PREV_PANE},
};

constexpr std::uint16_t VK_F1 = 0x70;
constexpr std::uint16_t VK_F24 = 0x87;

Qt::Key QtKeyOf(std::uint16_t key)
{
    // Qt's codes for letters and digits are their upper-case character codes too.
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
        return static_cast<Qt::Key>(key);
    // Both the virtual-key codes and Qt's F-key codes are consecutive, so the offset carries over:
    // VK_F6 (0x75) gives Key_F1 + 5, which is Key_F6.
    if (key >= VK_F1 && key <= VK_F24)
        return static_cast<Qt::Key>(Qt::Key_F1 + (key - VK_F1));
    // Keys not matched above, and not named here, give Key_unknown.
    switch (key) {
    case VK_BACK: return Qt::Key_Backspace;
    case VK_INSERT: return Qt::Key_Insert;
    case VK_DELETE: return Qt::Key_Delete;
    default: return Qt::Key_unknown;
    }
}

}  // namespace

std::span<const AcceleratorResource> LoadAcceleratorResource(int id)
{
    if (id == IDR_MAINFRAME)
        return kMainAccelerators;
    return {};
}

QKeyCombination KeyCombinationOf(const AcceleratorResource& accelerator)
{
    // FVIRTKEY has no Qt counterpart and is ignored. For example, FVIRTKEY | FSHIFT with VK_F6
    // gives Shift+F6.
    Qt::KeyboardModifiers modifiers;
    if (accelerator.flags & FSHIFT)
        modifiers |= Qt::ShiftModifier;
    if (accelerator.flags & FCONTROL)
        modifiers |= Qt::ControlModifier;
    if (accelerator.flags & FALT)
        modifiers |= Qt::AltModifier;
    return QKeyCombination(modifiers, QtKeyOf(accelerator.key));
}
