// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The play options, one row each: the Options menu's item that turns it on
// and off, where the settings keep it, the command line's switch that sets it
// for one run without storing it, the switch's help and how the child lock's
// start note names it. A new option is a new row (and its menu item).

#include "playoptions.h"

#include <QString>

#include <span>

class CWinApp;

// One named value of a choice option: its radio item in the option's submenu,
// its name on the command line, and how the lock's start note names it
// (nullptr for the default, which the note leaves out).
struct OptionChoice {
    int command;
    const char* value;
    QString (*note)();
};

struct OptionRow {
    int command;             // the menu item's command number
    const char* entry;       // stored under "Options" in the settings: 0 or 1, or a choice's place
    const char* switchName;  // the switch, as typed
    // A yes-or-no option, and what its switch makes it (--silent turns the sound off).
    bool PlayOptions::*flag = nullptr;
    bool switchTurns = true;
    // A counted option ("every N shapes"), off at 0: the count the menu item
    // turns on, and the largest the switch takes (its value, "--switch N").
    int PlayOptions::*count = nullptr;
    int menuCount = 0;
    int maxCount = 0;
    // A counted option's menu item, naming the count in force (%1).
    QString (*menuText)() = nullptr;
    // A choice among named values ("--switch VALUE"), kept as the chosen one's
    // place in `choices`; off at `defaultChoice`. `command` is the item of the
    // value it turns on.
    int PlayOptions::*choice = nullptr;
    std::span<const OptionChoice> choices = {};
    int defaultChoice = 0;
    QString (*help)();  // the switch's description in --help
    // The option named as on in the lock's start note (%1: the count); nullptr
    // when the note says it in a sentence of its own.
    QString (*note)();

    // Whether `command` is one of this option's menu items.
    bool Has(int command) const;
    bool IsChecked(const PlayOptions& options, int command) const;
    // What the menu item `command` does.
    void Pick(PlayOptions& options, int command) const;
    // As stored in the settings, and back; false for a value this program does not write.
    int Stored(const PlayOptions& options) const;
    bool Restore(PlayOptions& options, int stored) const;
    // The note's name for the option as it is in `options` (on).
    QString NoteText(const PlayOptions& options) const;

    bool IsOn(const PlayOptions& options) const;
    // Off, or on as `command`'s item turns it on.
    void Turn(PlayOptions& options, bool on) const;
    // What the switch does; `value` is the count a counted option's switch
    // gave, or the place of the value a choice option's switch named.
    void Switch(PlayOptions& options, int value) const;
    // The menu item's label for these options; null when the item keeps its own.
    QString MenuText(const PlayOptions& options) const;
};

// Every row, in menu order (which is the help's order too).
std::span<const OptionRow> OptionRows();
// nullptr when the command is not an option's (any of a choice option's items is).
const OptionRow* FindOptionRow(int command);

// The stored options; a missing or unreadable value gives the option's default.
PlayOptions ReadStoredOptions(CWinApp& app);
// Stores the one option `row` as it is in `options`.
void StoreOption(CWinApp& app, const OptionRow& row, const PlayOptions& options);

// The options that differ from their defaults, as sentences for the child
// lock's start screen; empty when every option is at its default. safeMode:
// the toy was started again with sounds off after it kept stopping, which the note says.
QString OptionsNote(const PlayOptions& options, bool safeMode = false);
