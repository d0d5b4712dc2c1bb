// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Options menu: which command turns which play option on and off, where
// each is stored in the settings, and the command line's switches that turn
// them on for one run without storing them.

#include "framework/commandline.h"
#include "playoptions.h"

#include <QString>
#include <QStringList>

#include <span>

class CWinApp;

struct OptionItem {
    int command;        // the menu item's command number
    const char* entry;  // stored as 0 or 1 under "Options" in the settings
    bool (*isOn)(const PlayOptions& options);
    void (*turn)(PlayOptions& options, bool on);
};

// Every item, in menu order.
std::span<const OptionItem> OptionItems();
// nullptr when the command is not an option's.
const OptionItem* FindOptionItem(int command);

// The stored options; a missing or unreadable value gives the option's default.
PlayOptions ReadStoredOptions(CWinApp& app);
// Stores the one option `item` as it is in `options`.
void StoreOption(CWinApp& app, const OptionItem& item, const PlayOptions& options);

// `options` with the command line's switches turned on.
PlayOptions WithCommandLine(PlayOptions options, const CCommandLineInfo& commandLine);

// The options that differ from their defaults, as sentences for the child
// lock's start screen; empty when every option is at its default. safeMode:
// the toy was started again with sounds off after it kept stopping, which the note says.
QString OptionsNote(const PlayOptions& options, bool safeMode = false);
