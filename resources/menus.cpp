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

constexpr MenuItemResource kHelpItems[] = {
    {"&About Tapstorm...", ID_APP_ABOUT, false},
};

constexpr PopupResource kMainMenu[] = {
    {"&File", kFileItems},
    {"&Edit", kEditItems},
    {"&Help", kHelpItems},
};

}  // namespace

std::span<const PopupResource> LoadMenuResource(int id)
{
    if (id == IDR_MAINFRAME)
        return kMainMenu;
    return {};
}
