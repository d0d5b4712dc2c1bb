// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's resources as plain data, loaded by number the way the old
// resource loader did: strings, menu, accelerators, the About dialog template,
// icons and the version block. The shell turns these tables into Qt objects;
// nothing here knows about widgets.
//
// Every Load... function returns an empty result (empty span, nullptr, empty
// list) for a number that names no resource of its kind.

#include <QImage>
#include <QKeyCombination>
#include <QList>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// ---- Resource numbers --------------------------------------------------------

inline constexpr int IDR_MAINFRAME = 128;    // menu, accelerators, icon and template string
inline constexpr int IDR_TAPSTOTYPE = 129;   // the document icon; nothing loads it
inline constexpr int IDD_ABOUTBOX = 100;

// ---- Command numbers (the framework's standard ones) --------------------------

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDC_STATIC = -1;

inline constexpr int ID_FILE_NEW = 57600;
inline constexpr int ID_FILE_OPEN = 57601;
inline constexpr int ID_FILE_CLOSE = 57602;
inline constexpr int ID_FILE_SAVE = 57603;
inline constexpr int ID_FILE_SAVE_AS = 57604;
inline constexpr int ID_FILE_MRU_FILE1 = 57616;
inline constexpr int ID_FILE_MRU_FILE2 = 57617;
inline constexpr int ID_FILE_MRU_FILE3 = 57618;
inline constexpr int ID_FILE_MRU_FILE4 = 57619;
inline constexpr int ID_EDIT_COPY = 57634;
inline constexpr int ID_EDIT_CUT = 57635;
inline constexpr int ID_EDIT_PASTE = 57637;
inline constexpr int ID_EDIT_UNDO = 57643;
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_APP_EXIT = 57665;
inline constexpr int ID_NEXT_PANE = 57680;
inline constexpr int ID_PREV_PANE = 57681;

// ---- The program's own command numbers ------------------------------------------

inline constexpr int ID_FILE_CHILD_LOCK = 32771;
// The Options menu, numbered apart from every other menu's commands.
inline constexpr int ID_OPTIONS_SHOW_KEY = 32800;
inline constexpr int ID_OPTIONS_SPEAK = 32801;
inline constexpr int ID_OPTIONS_SOUND = 32802;
inline constexpr int ID_OPTIONS_DRAW_ON_MOVE = 32803;
inline constexpr int ID_OPTIONS_CLEAR = 32804;
inline constexpr int ID_OPTIONS_BOLD = 32810;
inline constexpr int ID_OPTIONS_FADE = 32811;
inline constexpr int ID_OPTIONS_BEDTIME = 32812;
// The Volume submenu's items, one command per value, in the option's order.
inline constexpr int ID_OPTIONS_VOLUME_QUIET = 32820;
inline constexpr int ID_OPTIONS_VOLUME_NORMAL = 32821;
inline constexpr int ID_OPTIONS_VOLUME_LOUD = 32822;
// The Play Time submenu's items, likewise.
inline constexpr int ID_OPTIONS_PLAY_TIME_NONE = 32830;
inline constexpr int ID_OPTIONS_PLAY_TIME_10 = 32831;
inline constexpr int ID_OPTIONS_PLAY_TIME_20 = 32832;
inline constexpr int ID_OPTIONS_PLAY_TIME_30 = 32833;

// ---- String numbers ------------------------------------------------------------
// 128 is IDR_MAINFRAME, the document template string. The others follow the
// framework's numbering: application strings from 0xE000, its own prompts and
// messages from 0xF000.

inline constexpr int AFX_IDS_APP_TITLE = 57344;
inline constexpr int AFX_IDS_IDLEMESSAGE = 57345;

inline constexpr int AFX_IDS_OPENFILE = 61440;            // "Open"
inline constexpr int AFX_IDS_SAVEFILE = 61441;            // "Save As"
inline constexpr int AFX_IDS_ALLFILTER = 61442;           // "All Files (*.*)"
inline constexpr int AFX_IDS_UNTITLED = 61443;            // "Untitled"
inline constexpr int AFX_IDP_ASK_TO_SAVE = 61444;         // "Save changes to %1?"
inline constexpr int AFX_IDP_FILE_REPLACE = 61445;        // Save As replace prompt, %1 = path
inline constexpr int AFX_IDP_FAILED_TO_OPEN_DOC = 61446;  // "Failed to open document."
inline constexpr int AFX_IDP_FAILED_TO_SAVE_DOC = 61447;  // "Failed to save document."
inline constexpr int AFX_IDP_FAILED_TO_CREATE_DOC = 61448;
inline constexpr int AFX_IDP_RESOURCE_UNAVAILABLE = 61449;  // "A required resource was unavailable."
inline constexpr int AFX_IDP_COMMAND_FAILURE = 61450;
// File-error texts, %1 = the file's full path.
inline constexpr int AFX_IDP_FILE_GENERIC = 61456;         // an unexpected error
inline constexpr int AFX_IDP_FILE_NOT_FOUND = 61457;
inline constexpr int AFX_IDP_FILE_BAD_PATH = 61458;
inline constexpr int AFX_IDP_FILE_TOO_MANY_OPEN = 61459;
inline constexpr int AFX_IDP_FILE_ACCESS_DENIED = 61460;
inline constexpr int AFX_IDP_FILE_SHARING = 61461;
inline constexpr int AFX_IDP_FILE_DISK_FULL = 61462;
inline constexpr int AFX_IDP_FILE_IS_DIRECTORY = 61463;
inline constexpr int AFX_IDP_FILE_NOT_REGULAR = 61464;     // a pipe, device or socket

// The contexts the tables' texts are translated under; the tables mark their
// texts with the same names (QT_TRANSLATE_NOOP needs them spelled out).
inline constexpr char kStringTableContext[] = "StringTable";
inline constexpr char kMenuContext[] = "Menu";
inline constexpr char kDialogContext[] = "Dialog";

struct StringResource {
    int id;
    const char* text;
};

// The whole string table, sorted by id.
std::span<const StringResource> StringTable();

// LoadString: the text of string `id`, or nullptr when the table has none.
const char* LoadStringResource(int id);

// Fields of the document template string (CDocTemplate::GetDocString indexes).
enum class DocStringIndex {
    WindowTitle = 0,
    DocName = 1,
    FileNewName = 2,
    FilterName = 3,
    FilterExt = 4,
    RegFileTypeId = 5,
    RegFileTypeName = 6,
};

// Field `index` of a "\n"-separated template string; empty when it has fewer fields.
std::string_view DocStringField(std::string_view templateString, DocStringIndex index);

// "%1" (and "%2" ...) replaced the way the framework's message formatter does;
// a "%" not followed by a digit 1..9 stays as it is.
std::string FormatMessageText(std::string_view pattern, std::span<const std::string_view> arguments);

// ---- Menu ----------------------------------------------------------------------

struct MenuItemResource {
    const char* text;  // nullptr for a separator; "\t" separates the shortcut text
    int command;       // 0 for a separator, and for a submenu
    bool grayed;
    // A submenu's items, shown as radio items: one of them is checked at a time.
    std::span<const MenuItemResource> choices = {};
    bool IsSeparator() const { return text == nullptr; }
};

struct PopupResource {
    const char* text;
    std::span<const MenuItemResource> items;
};

// The menu bar `id`, popups left to right.
std::span<const PopupResource> LoadMenuResource(int id);

// ---- Accelerators --------------------------------------------------------------

inline constexpr std::uint8_t FVIRTKEY = 0x01;
inline constexpr std::uint8_t FSHIFT = 0x04;
inline constexpr std::uint8_t FCONTROL = 0x08;
inline constexpr std::uint8_t FALT = 0x10;

inline constexpr std::uint16_t VK_BACK = 0x08;
inline constexpr std::uint16_t VK_INSERT = 0x2D;
inline constexpr std::uint16_t VK_DELETE = 0x2E;
inline constexpr std::uint16_t VK_F6 = 0x75;
// Letter keys are their upper-case character codes ('N', 'O', ...).

struct AcceleratorResource {
    std::uint8_t flags;  // FVIRTKEY always; FSHIFT, FCONTROL, FALT as needed
    std::uint16_t key;   // virtual-key code
    int command;
};

std::span<const AcceleratorResource> LoadAcceleratorResource(int id);

// The Qt key and modifiers for an accelerator entry. Keys outside the ones the
// table uses (letters, digits, Backspace, Insert, Delete, F1..F24) give Qt::Key_unknown.
QKeyCombination KeyCombinationOf(const AcceleratorResource& accelerator);

// ---- Dialogs -------------------------------------------------------------------

inline constexpr std::uint32_t WS_POPUP = 0x80000000;
inline constexpr std::uint32_t WS_CAPTION = 0x00C00000;
inline constexpr std::uint32_t WS_SYSMENU = 0x00080000;
inline constexpr std::uint32_t DS_MODALFRAME = 0x00000080;
inline constexpr std::uint32_t DS_SETFONT = 0x00000040;

enum class DialogControlKind { Icon, StaticText, DefaultPushButton };

// Positions and sizes in dialog units.
struct DialogControlResource {
    DialogControlKind kind;
    int id;            // IDC_STATIC for the icon and texts
    const char* text;  // nullptr for the icon
    int iconId;        // the icon shown by an icon control, otherwise 0
    int x, y, cx, cy;
    bool group;        // starts a group
    bool tabStop;
};

struct DialogResource {
    const char* caption;
    int x, y, cx, cy;  // dialog units; (0, 0) means "centre over the owner"
    std::uint32_t style;
    int pointSize;
    const char* faceName;
    std::span<const DialogControlResource> controls;
};

// nullptr when there is no dialog `id`.
const DialogResource* LoadDialogResource(int id);

struct DialogRect {
    int x, y, cx, cy;
    friend bool operator==(const DialogRect&, const DialogRect&) = default;
};

// The text whose extent, halved per letter, gives the horizontal base unit.
inline constexpr std::string_view kDialogBaseText = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// The dialog font's average character width from the pixel width of
// kDialogBaseText, rounded the way the dialog manager does: (width / 26 + 1) / 2.
int DialogBaseUnitX(int widthOfBaseText);

// MapDialogRect: dialog units to pixels, x and cx by baseX / 4, y and cy by
// baseY / 8 (baseY is the font's height), each rounded to the nearest pixel.
DialogRect MapDialogRect(const DialogRect& units, int baseX, int baseY);

// ---- Icons ---------------------------------------------------------------------

// The images of icon `id`, 32 x 32 first, then 16 x 16, in ARGB32 with a
// transparent background. Empty for an unknown id.
QList<QImage> LoadIconImages(int id);

// The application id, the base name of the desktop entry, the metainfo and the
// theme icon: desktops match the program's windows to its entry by it.
inline constexpr char kApplicationId[] = "org.tapstorm.Tapstorm";

// The organisation the settings are stored under (the registry key); the
// application's title names the settings file within it.
inline constexpr char kSettingsOrganisation[] = "Local AppWizard-Generated Applications";

// The sizes in pixels the application icon is rendered at for the icon theme,
// smallest first: the build's one list of them.
std::span<const int> ApplicationIconSizes();

// The images of the program's window and desktop icon, one design at every
// ApplicationIconSizes size, smallest first; the About box keeps icon 128.
QList<QImage> LoadApplicationIconImages();

// ---- Version block -------------------------------------------------------------

inline constexpr std::uint32_t VOS__WINDOWS32 = 0x00000004;
inline constexpr std::uint32_t VFT_APP = 0x00000001;

struct VersionStringResource {
    const char* key;
    const char* value;
};

struct VersionResource {
    std::array<std::uint16_t, 4> fileVersion;
    std::array<std::uint16_t, 4> productVersion;
    std::uint32_t fileFlagsMask;
    std::uint32_t fileFlags;
    std::uint32_t fileOs;
    std::uint32_t fileType;
    const char* stringBlock;  // language and code page, "040904b0"
    std::span<const VersionStringResource> strings;
};

const VersionResource& VersionInfo();

// A value of the string block by key ("ProductName", ...), or nullptr.
const char* VersionString(std::string_view key);

// "1.0.0.1" for {1, 0, 0, 1}.
std::string VersionText(const std::array<std::uint16_t, 4>& version);
