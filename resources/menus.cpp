#include "resources.h"

namespace {

constexpr MenuItemResource kFileItems[] = {
    {"&New\tCtrl+N", ID_FILE_NEW, false},
    {"&Open...\tCtrl+O", ID_FILE_OPEN, false},
    {"&Save\tCtrl+S", ID_FILE_SAVE, false},
    {"Save &As...", ID_FILE_SAVE_AS, false},
    {nullptr, 0, false},
    // Placeholder: the recent-file list takes its place while it holds names.
    {"Recent File", ID_FILE_MRU_FILE1, true},
    {nullptr, 0, false},
    {"Child &Lock", ID_FILE_CHILD_LOCK, false},
    {"E&xit", ID_APP_EXIT, false},
};

constexpr MenuItemResource kEditItems[] = {
    {"&Undo\tCtrl+Z", ID_EDIT_UNDO, false},
    {nullptr, 0, false},
    {"Cu&t\tCtrl+X", ID_EDIT_CUT, false},
    {"&Copy\tCtrl+C", ID_EDIT_COPY, false},
    {"&Paste\tCtrl+V", ID_EDIT_PASTE, false},
};

// Each item shows a check mark while its option is on.
constexpr MenuItemResource kOptionsItems[] = {
    {"Show the &Key Pressed", ID_OPTIONS_SHOW_KEY, false},
    {"&Speak Letters and Digits", ID_OPTIONS_SPEAK, false},
    {"Play &Sounds", ID_OPTIONS_SOUND, false},
    {"&Draw When the Mouse Moves", ID_OPTIONS_DRAW_ON_MOVE, false},
    {"&Clear the Screen Every 30 Shapes", ID_OPTIONS_CLEAR, false},
};

constexpr MenuItemResource kHelpItems[] = {
    {"&About Tapstorm...", ID_APP_ABOUT, false},
};

constexpr PopupResource kMainMenu[] = {
    {"&File", kFileItems},
    {"&Edit", kEditItems},
    {"&Options", kOptionsItems},
    {"&Help", kHelpItems},
};

}  // namespace

std::span<const PopupResource> LoadMenuResource(int id)
{
    if (id == IDR_MAINFRAME)
        return kMainMenu;
    return {};
}
