#include "resources.h"

#include <algorithm>

namespace {

// Sorted by id; a test checks the order, which the binary search relies on.
constexpr StringResource kStrings[] = {
    {IDR_MAINFRAME, "Tapstorm\n\nTapsto\n\n\nTapstorm.Document\nTapsto Document"},
    {ID_OPTIONS_SHOW_KEY, "Draw the letter or digit of the key pressed\nShow the Key"},
    {ID_OPTIONS_SPEAK, "Say the name of each letter and digit drawn\nSpeak"},
    {ID_OPTIONS_SOUND, "Play a sound for every press\nSounds"},
    {ID_OPTIONS_DRAW_ON_MOVE, "Draw a shape as the mouse moves\nDraw on Move"},
    {ID_OPTIONS_CLEAR, "Wipe the screen after every 30 shapes\nClear"},
    {AFX_IDS_APP_TITLE, "Tapstorm"},
    {AFX_IDS_IDLEMESSAGE, "Ready"},
    // Command prompts and tooltips: no status bar or toolbar shows them.
    {ID_FILE_NEW, "Start a new picture\nNew"},
    {ID_FILE_OPEN, "Open an existing document\nOpen"},
    {ID_FILE_CLOSE, "Close the document\nClose"},
    {ID_FILE_SAVE, "Save the document\nSave"},
    {ID_FILE_SAVE_AS, "Save the document under a new name\nSave As"},
    {ID_FILE_MRU_FILE1, "Open this document"},
    {ID_FILE_MRU_FILE2, "Open this document"},
    {ID_FILE_MRU_FILE3, "Open this document"},
    {ID_FILE_MRU_FILE4, "Open this document"},
    {ID_EDIT_COPY, "Copy the selection to the clipboard\nCopy"},
    {ID_EDIT_CUT, "Move the selection to the clipboard\nCut"},
    {ID_EDIT_PASTE, "Insert the clipboard contents\nPaste"},
    {ID_EDIT_UNDO, "Undo the last action\nUndo"},
    {ID_APP_ABOUT, "Show the program's name and version\nAbout"},
    {ID_APP_EXIT, "Quit Tapstorm\nExit"},
    {ID_NEXT_PANE, "Switch to the next pane\nNext Pane"},
    {ID_PREV_PANE, "Switch to the previous pane\nPrevious Pane"},
    // The framework's own texts, shown by the File commands.
    {AFX_IDS_OPENFILE, "Open"},
    {AFX_IDS_SAVEFILE, "Save As"},
    {AFX_IDS_ALLFILTER, "All Files (*.*)"},
    {AFX_IDS_UNTITLED, "Untitled"},
    {AFX_IDP_ASK_TO_SAVE, "Save changes to %1?"},
    {AFX_IDP_FILE_REPLACE, "%1 already exists.\nDo you want to replace it?"},
    {AFX_IDP_FAILED_TO_OPEN_DOC, "Failed to open document."},
    {AFX_IDP_FAILED_TO_SAVE_DOC, "Failed to save document."},
    {AFX_IDP_FAILED_TO_CREATE_DOC, "Failed to create empty document."},
    {AFX_IDP_RESOURCE_UNAVAILABLE, "A required resource was unavailable."},
    {AFX_IDP_COMMAND_FAILURE, "The command could not be carried out."},
    {AFX_IDP_FILE_GENERIC, "An unexpected error occurred while accessing %1."},
    {AFX_IDP_FILE_NOT_FOUND, "%1 was not found."},
    {AFX_IDP_FILE_BAD_PATH, "%1 contains an invalid path."},
    {AFX_IDP_FILE_TOO_MANY_OPEN, "%1 could not be opened because there are too many open files."},
    {AFX_IDP_FILE_ACCESS_DENIED, "Access to %1 was denied."},
    {AFX_IDP_FILE_SHARING, "A sharing violation occurred while accessing %1."},
    {AFX_IDP_FILE_DISK_FULL, "The disk is full, so %1 could not be written."},
    {AFX_IDP_FILE_IS_DIRECTORY, "%1 is a folder, not a file."},
    {AFX_IDP_FILE_NOT_REGULAR, "%1 is not a regular file."},
};

}  // namespace

std::span<const StringResource> StringTable()
{
    return kStrings;
}

const char* LoadStringResource(int id)
{
    const auto found = std::ranges::lower_bound(kStrings, id, {}, &StringResource::id);
    return found != std::end(kStrings) && found->id == id ? found->text : nullptr;
}

std::string_view DocStringField(std::string_view templateString, DocStringIndex index)
{
    for (int field = 0; field < static_cast<int>(index); ++field) {
        const auto newline = templateString.find('\n');
        if (newline == std::string_view::npos)
            return {};
        templateString.remove_prefix(newline + 1);
    }
    return templateString.substr(0, templateString.find('\n'));
}

std::string FormatMessageText(std::string_view pattern, std::span<const std::string_view> arguments)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool isInsert = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1'
                              && pattern[i + 1] <= '9';
        if (!isInsert) {
            text += pattern[i];
            continue;
        }
        const auto argument = static_cast<std::size_t>(pattern[++i] - '1');
        if (argument < arguments.size())
            text += arguments[argument];
    }
    return text;
}
