// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources.h"

#include <QKeySequence>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One menu row with the text of its owner; the defaulted equality lets whole vectors be compared,
// so an extra, missing or reordered item fails.
struct FlatItem {
    std::string popup;
    std::string text;  // "" for a separator
    int command;
    bool grayed;
    friend bool operator==(const FlatItem&, const FlatItem&) = default;
};

// Lets gtest print mismatched rows readably instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const FlatItem& item)
{
    return out << item.popup << " / " << item.text << " / " << item.command << (item.grayed ? " grayed" : "");
}

// A submenu's items follow it, under its own name.
std::vector<FlatItem> Flatten(std::span<const PopupResource> menu)
{
    // Only one level of nesting is flattened: a submenu's choices follow their parent item, under
    // the parent's text as popup, and choices of choices are not visited. For example "&Options /
    // &Volume / 0" is followed by "&Volume / &Quiet / 32820".
    std::vector<FlatItem> items;
    for (const auto& popup : menu)
        for (const auto& item : popup.items) {
            // A separator gets "" as its text regardless of what its text field holds.
            items.push_back({popup.text, item.IsSeparator() ? "" : item.text, item.command, item.grayed});
            for (const auto& choice : item.choices)
                items.push_back({item.text, choice.text, choice.command, choice.grayed});
        }
    return items;
}

}  // namespace

TEST(MainMenu, HasTheExactItemsAndCommands)
{
    const std::vector<FlatItem> expected = {
        {"&File", "&New\tCtrl+N", 57600, false},
        {"&File", "&Open...\tCtrl+O", 57601, false},
        {"&File", "&Save\tCtrl+S", 57603, false},
        {"&File", "Save &As...", 57604, false},
        {"&File", "", 0, false},
        {"&File", "Recent File", 57616, true},
        {"&File", "", 0, false},
        {"&File", "Child &Lock", 32771, false},
        {"&File", "E&xit", 57665, false},
        {"&Edit", "&Undo\tCtrl+Z", 57643, false},
        {"&Edit", "", 0, false},
        {"&Edit", "Cu&t\tCtrl+X", 57635, false},
        {"&Edit", "&Copy\tCtrl+C", 57634, false},
        {"&Edit", "&Paste\tCtrl+V", 57637, false},
        {"&Options", "Show the &Key Pressed", 32800, false},
        {"&Options", "&Speak Letters and Digits", 32801, false},
        {"&Options", "Play &Sounds", 32802, false},
        {"&Options", "&Draw When the Mouse Moves", 32803, false},
        {"&Options", "&Clear the Screen Every 30 Shapes", 32804, false},
        {"&Options", "&Bold Colours and Shapes", 32810, false},
        {"&Options", "&Fade Old Shapes", 32811, false},
        {"&Options", "Bed&time", 32812, false},
        {"&Options", "&Volume", 0, false},
        {"&Volume", "&Quiet", 32820, false},
        {"&Volume", "&Normal", 32821, false},
        {"&Volume", "&Loud", 32822, false},
        {"&Options", "&Play Time", 0, false},
        {"&Play Time", "&No Limit", 32830, false},
        {"&Play Time", "&10 Minutes", 32831, false},
        {"&Play Time", "&20 Minutes", 32832, false},
        {"&Play Time", "&30 Minutes", 32833, false},
        {"&Help", "&About Tapstorm...", 57664, false},
    };
    EXPECT_EQ(Flatten(LoadMenuResource(128)), expected);
}

TEST(MainMenu, UnknownMenuIsEmpty)
{
    EXPECT_TRUE(LoadMenuResource(129).empty());
    EXPECT_TRUE(LoadMenuResource(0).empty());
}

TEST(MainAccelerators, HasTheThirteenEntriesInOrder)
{
    // Two keys may run one command: 57643 is reached both by Ctrl+Z and by Alt+Backspace, and
    // likewise for cut, copy and paste.
    const struct {
        QKeyCombination keys;
        int command;
    } expected[] = {
        {Qt::CTRL | Qt::Key_N, 57600},
        {Qt::CTRL | Qt::Key_O, 57601},
        {Qt::CTRL | Qt::Key_S, 57603},
        {Qt::CTRL | Qt::Key_Z, 57643},
        {Qt::CTRL | Qt::Key_X, 57635},
        {Qt::CTRL | Qt::Key_C, 57634},
        {Qt::CTRL | Qt::Key_V, 57637},
        {Qt::ALT | Qt::Key_Backspace, 57643},
        {Qt::SHIFT | Qt::Key_Delete, 57635},
        {Qt::CTRL | Qt::Key_Insert, 57634},
        {Qt::SHIFT | Qt::Key_Insert, 57637},
        {QKeyCombination(Qt::Key_F6), 57680},
        {Qt::SHIFT | Qt::Key_F6, 57681},
    };
    const auto table = LoadAcceleratorResource(128);
    ASSERT_EQ(table.size(), std::size(expected));
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(i);
        // Every entry must carry FVIRTKEY, so its key field is read as a virtual key code.
        EXPECT_TRUE(table[i].flags & FVIRTKEY);
        EXPECT_EQ(KeyCombinationOf(table[i]), expected[i].keys);
        EXPECT_EQ(table[i].command, expected[i].command);
    }
}

TEST(MainAccelerators, RawEntriesUseVirtualKeyCodes)
{
    const auto table = LoadAcceleratorResource(128);
    ASSERT_EQ(table.size(), 13u);
    const std::uint8_t ctrl = FVIRTKEY | FCONTROL;
    EXPECT_EQ(table[0].flags, ctrl);
    // Letters are stored as their upper-case character codes.
    EXPECT_EQ(table[0].key, 'N');
    EXPECT_EQ(table[7].flags, FVIRTKEY | FALT);
    EXPECT_EQ(table[7].key, 0x08);
    EXPECT_EQ(table[8].key, 0x2E);
    EXPECT_EQ(table[9].key, 0x2D);
    EXPECT_EQ(table[11].flags, FVIRTKEY);
    EXPECT_EQ(table[11].key, 0x75);
    EXPECT_TRUE(LoadAcceleratorResource(129).empty());
}

TEST(KeyCombinationOf, MapsKeysOutsideTheTableSensibly)
{
    const struct {
        std::uint16_t key;
        Qt::Key qtKey;
    } cases[] = {
        {'A', Qt::Key_A}, {'0', Qt::Key_0}, {'9', Qt::Key_9}, {0x70, Qt::Key_F1}, {0x87, Qt::Key_F24},
        {0x88, Qt::Key_unknown}, {0x10, Qt::Key_unknown}, {'a', Qt::Key_unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyCombinationOf({FVIRTKEY, c.key, 0}), QKeyCombination(c.qtKey)) << c.key;
    // All three modifier flags combine into one combination alongside the key.
    EXPECT_EQ(KeyCombinationOf({FVIRTKEY | FSHIFT | FCONTROL | FALT, 'Q', 0}),
              Qt::SHIFT | Qt::CTRL | Qt::ALT | Qt::Key_Q);
}

// The shortcut shown after a menu item's tab must be the key that really runs it.
TEST(MainMenu, ShortcutTextsMatchTheAccelerators)
{
    int checked = 0;
    // Only items directly under a popup are scanned, not the choices of the Volume and Play Time
    // submenus.
    for (const auto& popup : LoadMenuResource(128)) {
        for (const auto& item : popup.items) {
            const std::string text = item.IsSeparator() ? "" : item.text;
            const auto tab = text.find('\t');
            if (tab == std::string::npos)
                continue;
            const auto& table = LoadAcceleratorResource(128);
            // The projection finds the first entry for the command, so Undo is matched with Ctrl+Z
            // rather than the later Alt+Backspace; this relies on the Ctrl entries leading the
            // table.
            const auto first = std::ranges::find(table, item.command, &AcceleratorResource::command);
            EXPECT_NE(first, table.end()) << text;
            if (first == table.end()) continue;
            // QKeySequence::toString defaults to portable text such as "Ctrl+N", which is the form
            // written after the tab.
            EXPECT_EQ(QKeySequence(KeyCombinationOf(*first)).toString().toStdString(), text.substr(tab + 1));
            ++checked;
        }
    }
    // Seven items have a tab, and each of them must have been matched.
    EXPECT_EQ(checked, 7);
}
