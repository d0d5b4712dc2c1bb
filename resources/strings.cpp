// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources.h"

#include <QtGlobal>

#include <algorithm>

namespace {

// Sorted by id; a test checks the order, which the binary search relies on.
constexpr StringResource kStrings[] = {
    // Names, not words: they stay as they are (the settings file is named by the title).
    {IDR_MAINFRAME, "Tapstorm\n\nTapsto\n\n\nTapstorm.Document\nTapsto Document"},
    {ID_OPTIONS_SHOW_KEY, "Draw the letter or digit of the key pressed\nShow the Key"},
    {ID_OPTIONS_SPEAK, "Say the name of each letter and digit drawn\nSpeak"},
    {ID_OPTIONS_SOUND, "Play a sound for every press\nSounds"},
    {ID_OPTIONS_DRAW_ON_MOVE, "Draw a shape as the mouse moves\nDraw on Move"},
    {ID_OPTIONS_CLEAR, "Wipe the screen after every 30 shapes\nClear"},
    {ID_OPTIONS_BOLD, "Make faint colours and thin shapes stand out\nBold"},
    {ID_OPTIONS_FADE, "Let every shape fade into the background\nFade"},
    {ID_OPTIONS_BEDTIME, "A dark background, dimmed colours and quieter sounds\nBedtime"},
    {AFX_IDS_APP_TITLE, "Tapstorm"},
    {AFX_IDS_IDLEMESSAGE, QT_TRANSLATE_NOOP("StringTable", "Ready")},
    // Command prompts and tooltips: no status bar or toolbar shows them.
    {ID_FILE_NEW, QT_TRANSLATE_NOOP("StringTable", "Start a new picture\nNew")},
    {ID_FILE_OPEN, QT_TRANSLATE_NOOP("StringTable", "Open an existing document\nOpen")},
    {ID_FILE_CLOSE, QT_TRANSLATE_NOOP("StringTable", "Close the document\nClose")},
    {ID_FILE_SAVE, QT_TRANSLATE_NOOP("StringTable", "Save the document\nSave")},
    {ID_FILE_SAVE_AS, QT_TRANSLATE_NOOP("StringTable", "Save the document under a new name\nSave As")},
    {ID_FILE_MRU_FILE1, QT_TRANSLATE_NOOP("StringTable", "Open this document")},
    {ID_FILE_MRU_FILE2, QT_TRANSLATE_NOOP("StringTable", "Open this document")},
    {ID_FILE_MRU_FILE3, QT_TRANSLATE_NOOP("StringTable", "Open this document")},
    {ID_FILE_MRU_FILE4, QT_TRANSLATE_NOOP("StringTable", "Open this document")},
    {ID_EDIT_COPY, QT_TRANSLATE_NOOP("StringTable", "Copy the selection to the clipboard\nCopy")},
    {ID_EDIT_CUT, QT_TRANSLATE_NOOP("StringTable", "Move the selection to the clipboard\nCut")},
    {ID_EDIT_PASTE, QT_TRANSLATE_NOOP("StringTable", "Insert the clipboard contents\nPaste")},
    {ID_EDIT_UNDO, QT_TRANSLATE_NOOP("StringTable", "Undo the last action\nUndo")},
    {ID_APP_ABOUT, QT_TRANSLATE_NOOP("StringTable", "Show the program's name and version\nAbout")},
    {ID_APP_EXIT, QT_TRANSLATE_NOOP("StringTable", "Quit Tapstorm\nExit")},
    {ID_NEXT_PANE, QT_TRANSLATE_NOOP("StringTable", "Switch to the next pane\nNext Pane")},
    {ID_PREV_PANE, QT_TRANSLATE_NOOP("StringTable", "Switch to the previous pane\nPrevious Pane")},
    // The framework's own texts, shown by the File commands.
    {AFX_IDS_OPENFILE, QT_TRANSLATE_NOOP("StringTable", "Open")},
    {AFX_IDS_SAVEFILE, QT_TRANSLATE_NOOP("StringTable", "Save As")},
    {AFX_IDS_ALLFILTER, QT_TRANSLATE_NOOP("StringTable", "All Files (*.*)")},
    {AFX_IDS_UNTITLED, QT_TRANSLATE_NOOP("StringTable", "Untitled")},
    {AFX_IDP_ASK_TO_SAVE, QT_TRANSLATE_NOOP("StringTable", "Save changes to %1?")},
    {AFX_IDP_FILE_REPLACE, QT_TRANSLATE_NOOP("StringTable", "%1 already exists.\nDo you want to replace it?")},
    {AFX_IDP_FAILED_TO_OPEN_DOC, QT_TRANSLATE_NOOP("StringTable", "Failed to open document.")},
    {AFX_IDP_FAILED_TO_SAVE_DOC, QT_TRANSLATE_NOOP("StringTable", "Failed to save document.")},
    {AFX_IDP_FAILED_TO_CREATE_DOC, QT_TRANSLATE_NOOP("StringTable", "Failed to create empty document.")},
    {AFX_IDP_RESOURCE_UNAVAILABLE,
     QT_TRANSLATE_NOOP("StringTable", "A required resource was unavailable.")},
    {AFX_IDP_COMMAND_FAILURE, QT_TRANSLATE_NOOP("StringTable", "The command could not be carried out.")},
    {AFX_IDP_FILE_GENERIC, QT_TRANSLATE_NOOP("StringTable", "An unexpected error occurred while accessing %1.")},
    {AFX_IDP_FILE_NOT_FOUND, QT_TRANSLATE_NOOP("StringTable", "%1 was not found.")},
    {AFX_IDP_FILE_BAD_PATH, QT_TRANSLATE_NOOP("StringTable", "%1 contains an invalid path.")},
    {AFX_IDP_FILE_TOO_MANY_OPEN,
     QT_TRANSLATE_NOOP("StringTable", "%1 could not be opened because there are too many open files.")},
    {AFX_IDP_FILE_ACCESS_DENIED, QT_TRANSLATE_NOOP("StringTable", "Access to %1 was denied.")},
    {AFX_IDP_FILE_SHARING, QT_TRANSLATE_NOOP("StringTable", "A sharing violation occurred while accessing %1.")},
    {AFX_IDP_FILE_DISK_FULL, QT_TRANSLATE_NOOP("StringTable", "The disk is full, so %1 could not be written.")},
    {AFX_IDP_FILE_IS_DIRECTORY, QT_TRANSLATE_NOOP("StringTable", "%1 is a folder, not a file.")},
    {AFX_IDP_FILE_NOT_REGULAR, QT_TRANSLATE_NOOP("StringTable", "%1 is not a regular file.")},
};

}  // namespace

// Gives callers a view of the whole table in id order, e.g. for a check that walks every entry.
std::span<const StringResource> StringTable()
{
    // The array is a constexpr object with static storage, so the span over all its entries stays
    // valid for the program's life.
    return kStrings;
}

const char* LoadStringResource(int id)
{
    // lower_bound, projected onto id, finds the first entry whose id is not below the one asked
    // for, in logarithmic time; this holds only while the table stays sorted ascending by id.
    const auto found = std::ranges::lower_bound(kStrings, id, {}, &StringResource::id);
    // For an absent id, lower_bound lands on the next larger id or the end, so both tests are
    // needed; unknown ids give nullptr. The text is the source string, because QT_TRANSLATE_NOOP
    // only marks it for extraction and any translation is left to the caller.
    return found != std::end(kStrings) && found->id == id ? found->text : nullptr;
}

// Fields are split by '\n' and counted from 0; for the IDR_MAINFRAME text, field 0 is "Tapstorm",
// 2 is "Tapsto", 5 is "Tapstorm.Document", 6 is "Tapsto Document", and 1, 3 and 4 are empty.
std::string_view DocStringField(std::string_view templateString, DocStringIndex index)
{
    // Each pass drops one field and its newline; a template with fewer fields than index returns
    // an empty view, which looks the same as an empty field.
    for (int field = 0; field < static_cast<int>(index); ++field) {
        const auto newline = templateString.find('\n');
        if (newline == std::string_view::npos)
            return {};
        templateString.remove_prefix(newline + 1);
    }
    // The last field has no newline after it, so find gives npos and substr keeps the rest; the
    // result points into the caller's string and lives only as long as it does.
    return templateString.substr(0, templateString.find('\n'));
}

// Replaces %1 to %9 with arguments[0] to arguments[8]; e.g. "Save changes to %1?" with {"cat.tap"}
// gives "Save changes to cat.tap?".
std::string FormatMessageText(std::string_view pattern, std::span<const std::string_view> arguments)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Only '%' followed by a digit 1 to 9 is an insert: "%0", a trailing '%' and the first '%'
        // of "%%1" are copied as they are.
        const bool isInsert = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1'
                              && pattern[i + 1] <= '9';
        if (!isInsert) {
            text += pattern[i];
            continue;
        }
        // The pre-increment steps past the digit, so the loop resumes after it; digit minus '1'
        // maps '1' to index 0. Only one digit is read: "%12" is insert 1 followed by a literal
        // '2'.
        const auto argument = static_cast<std::size_t>(pattern[++i] - '1');
        // An insert with no matching argument adds nothing: "%3" with two arguments simply
        // vanishes.
        if (argument < arguments.size())
            text += arguments[argument];
    }
    return text;
}
