// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources.h"

#include <QtGlobal>

namespace {

// An entry with nullptr text is a separator. The shortcut text after "\t" only labels the item:
// the keys themselves are in kMainAccelerators, so changing one means changing the other.
constexpr MenuItemResource kFileItems[] = {
    {QT_TRANSLATE_NOOP("Menu", "&New\tCtrl+N"), ID_FILE_NEW, false},
    {QT_TRANSLATE_NOOP("Menu", "&Open...\tCtrl+O"), ID_FILE_OPEN, false},
    {QT_TRANSLATE_NOOP("Menu", "&Save\tCtrl+S"), ID_FILE_SAVE, false},
    {QT_TRANSLATE_NOOP("Menu", "Save &As..."), ID_FILE_SAVE_AS, false},
    {nullptr, 0, false},
    // Placeholder: the recent-file list takes its place while it holds names.
    {QT_TRANSLATE_NOOP("Menu", "Recent File"), ID_FILE_MRU_FILE1, true},
    {nullptr, 0, false},
    {QT_TRANSLATE_NOOP("Menu", "Child &Lock"), ID_FILE_CHILD_LOCK, false},
    {QT_TRANSLATE_NOOP("Menu", "E&xit"), ID_APP_EXIT, false},
};

// Undo gets its own group, and the clipboard commands follow after a separator.
constexpr MenuItemResource kEditItems[] = {
    {QT_TRANSLATE_NOOP("Menu", "&Undo\tCtrl+Z"), ID_EDIT_UNDO, false},
    {nullptr, 0, false},
    {QT_TRANSLATE_NOOP("Menu", "Cu&t\tCtrl+X"), ID_EDIT_CUT, false},
    {QT_TRANSLATE_NOOP("Menu", "&Copy\tCtrl+C"), ID_EDIT_COPY, false},
    {QT_TRANSLATE_NOOP("Menu", "&Paste\tCtrl+V"), ID_EDIT_PASTE, false},
};

// The Volume submenu's choices, in the order of their ID_OPTIONS_VOLUME_* numbers. They are shown
// as radio items with one checked at a time.
constexpr MenuItemResource kVolumeItems[] = {
    {QT_TRANSLATE_NOOP("Menu", "&Quiet"), ID_OPTIONS_VOLUME_QUIET, false},
    {QT_TRANSLATE_NOOP("Menu", "&Normal"), ID_OPTIONS_VOLUME_NORMAL, false},
    {QT_TRANSLATE_NOOP("Menu", "&Loud"), ID_OPTIONS_VOLUME_LOUD, false},
};

// The Play Time choices, numbered from 32830 like Volume's from 32820, so their order here matches
// their command numbers.
constexpr MenuItemResource kPlayTimeItems[] = {
    {QT_TRANSLATE_NOOP("Menu", "&No Limit"), ID_OPTIONS_PLAY_TIME_NONE, false},
    {QT_TRANSLATE_NOOP("Menu", "&10 Minutes"), ID_OPTIONS_PLAY_TIME_10, false},
    {QT_TRANSLATE_NOOP("Menu", "&20 Minutes"), ID_OPTIONS_PLAY_TIME_20, false},
    {QT_TRANSLATE_NOOP("Menu", "&30 Minutes"), ID_OPTIONS_PLAY_TIME_30, false},
};

// Each item shows a check mark while its option is on.
constexpr MenuItemResource kOptionsItems[] = {
    {QT_TRANSLATE_NOOP("Menu", "Show the &Key Pressed"), ID_OPTIONS_SHOW_KEY, false},
    {QT_TRANSLATE_NOOP("Menu", "&Speak Letters and Digits"), ID_OPTIONS_SPEAK, false},
    {QT_TRANSLATE_NOOP("Menu", "Play &Sounds"), ID_OPTIONS_SOUND, false},
    {QT_TRANSLATE_NOOP("Menu", "&Draw When the Mouse Moves"), ID_OPTIONS_DRAW_ON_MOVE, false},
    {QT_TRANSLATE_NOOP("Menu", "&Clear the Screen Every 30 Shapes"), ID_OPTIONS_CLEAR, false},
    {QT_TRANSLATE_NOOP("Menu", "&Bold Colours and Shapes"), ID_OPTIONS_BOLD, false},
    {QT_TRANSLATE_NOOP("Menu", "&Fade Old Shapes"), ID_OPTIONS_FADE, false},
    {QT_TRANSLATE_NOOP("Menu", "Bed&time"), ID_OPTIONS_BEDTIME, false},
    {QT_TRANSLATE_NOOP("Menu", "&Volume"), 0, false, kVolumeItems},
    {QT_TRANSLATE_NOOP("Menu", "&Play Time"), 0, false, kPlayTimeItems},
};

// Help holds only the About command, which opens IDD_ABOUTBOX.
constexpr MenuItemResource kHelpItems[] = {
    {QT_TRANSLATE_NOOP("Menu", "&About Tapstorm..."), ID_APP_ABOUT, false},
};

// The popups in menu-bar order. The Volume and Play Time entries under Options have command 0 and
// a choices span, which marks them as submenus.
constexpr PopupResource kMainMenu[] = {
    {QT_TRANSLATE_NOOP("Menu", "&File"), kFileItems},
    {QT_TRANSLATE_NOOP("Menu", "&Edit"), kEditItems},
    {QT_TRANSLATE_NOOP("Menu", "&Options"), kOptionsItems},
    {QT_TRANSLATE_NOOP("Menu", "&Help"), kHelpItems},
};

}  // namespace

// Only IDR_MAINFRAME has a menu bar; any other id gives an empty span.
std::span<const PopupResource> LoadMenuResource(int id)
{
    if (id == IDR_MAINFRAME)
        return kMainMenu;
    return {};
}
