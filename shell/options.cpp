// SPDX-License-Identifier: GPL-3.0-or-later
#include "options.h"

#include "childlocktr.h"
#include "commandline.h"
#include "resources.h"
#include "winapp.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {

const QString kSection = QStringLiteral("Options");

// A choice option is stored as its place in this table, so the order of entries is the stored
// value; the assertion below ties each place constant to its menu item.
constexpr OptionChoice kVolumes[] = {
    {ID_OPTIONS_VOLUME_QUIET, "quiet", [] { return ChildLock::tr("Quiet Sounds"); }},
    {ID_OPTIONS_VOLUME_NORMAL, "normal", nullptr},
    {ID_OPTIONS_VOLUME_LOUD, "loud", [] { return ChildLock::tr("Loud Sounds"); }},
};
static_assert(kVolumes[kVolumeQuiet].command == ID_OPTIONS_VOLUME_QUIET &&
              kVolumes[kVolumeNormal].command == ID_OPTIONS_VOLUME_NORMAL &&
              kVolumes[kVolumeLoud].command == ID_OPTIONS_VOLUME_LOUD);

// The assertion below keeps this table as long as kPlayTimeMinutes and each place constant on its
// own item.
constexpr OptionChoice kPlayTimes[] = {
    {ID_OPTIONS_PLAY_TIME_NONE, "none", nullptr},
    {ID_OPTIONS_PLAY_TIME_10, "10", [] { return ChildLock::tr("Play Time of 10 Minutes"); }},
    {ID_OPTIONS_PLAY_TIME_20, "20", [] { return ChildLock::tr("Play Time of 20 Minutes"); }},
    {ID_OPTIONS_PLAY_TIME_30, "30", [] { return ChildLock::tr("Play Time of 30 Minutes"); }},
};
static_assert(std::size(kPlayTimes) == std::size(kPlayTimeMinutes) &&
              kPlayTimes[kPlayTime10].command == ID_OPTIONS_PLAY_TIME_10 &&
              kPlayTimes[kPlayTime20].command == ID_OPTIONS_PLAY_TIME_20 &&
              kPlayTimes[kPlayTime30].command == ID_OPTIONS_PLAY_TIME_30);

// Each row sets exactly one of flag, count or choice, and that field decides how every OptionRow
// method treats it. A choice row's command is the item that Turn turns on, for example loud for
// Volume. Rows with a null note (Sound and the choice rows) add no name of their own to
// OptionsNote.
constexpr OptionRow kRows[] = {
    {.command = ID_OPTIONS_SHOW_KEY, .entry = "ShowKey", .switchName = "--show-key", .flag = &PlayOptions::showKey,
     .help = [] { return CommandLine::tr("a letter or digit key draws its own character"); },
     .note = [] { return ChildLock::tr("Show the Key Pressed"); }},
    {.command = ID_OPTIONS_SPEAK, .entry = "Speak", .switchName = "--speak", .flag = &PlayOptions::speak,
     .help = [] { return CommandLine::tr("say the name of every letter and digit drawn"); },
     .note = [] { return ChildLock::tr("Speak Letters and Digits"); }},
    {.command = ID_OPTIONS_SOUND, .entry = "Sound", .switchName = "--silent", .flag = &PlayOptions::sound,
     .switchTurns = false,
     .help = [] { return CommandLine::tr("play no sound at all"); },
     .note = nullptr},
    {.command = ID_OPTIONS_DRAW_ON_MOVE, .entry = "DrawOnMove", .switchName = "--draw-on-move",
     .flag = &PlayOptions::drawOnMove,
     .help = [] { return CommandLine::tr("moving the mouse draws, as a click does"); },
     .note = [] { return ChildLock::tr("Draw When the Mouse Moves"); }},
    {.command = ID_OPTIONS_CLEAR, .entry = "Clear", .switchName = "--clear-every", .count = &PlayOptions::clearEvery,
     .menuCount = kMenuClearEvery, .maxCount = 1000000,
     .menuText = [] { return QCoreApplication::translate("Menu", "&Clear the Screen Every %1 Shapes"); },
     .help = [] { return CommandLine::tr("wipe the screen after every N shapes"); },
     .note = [] { return ChildLock::tr("Clear the Screen Every %1 Shapes"); }},
    {.command = ID_OPTIONS_BOLD, .entry = "Bold", .switchName = "--bold", .flag = &PlayOptions::bold,
     .help = [] { return CommandLine::tr("draw no faint colours and no thin slivers"); },
     .note = [] { return ChildLock::tr("Bold Colours and Shapes"); }},
    {.command = ID_OPTIONS_FADE, .entry = "Fade", .switchName = "--fade", .flag = &PlayOptions::fade,
     .help = [] { return CommandLine::tr("every shape fades into the background within about 15 seconds"); },
     .note = [] { return ChildLock::tr("Fade Old Shapes"); }},
    {.command = ID_OPTIONS_BEDTIME, .entry = "Bedtime", .switchName = "--bedtime", .flag = &PlayOptions::bedtime,
     .help = [] { return CommandLine::tr("a night-blue background, dim colours, sounds 12 dB quieter"); },
     .note = [] { return ChildLock::tr("Bedtime"); }},
    {.command = ID_OPTIONS_VOLUME_LOUD, .entry = "Volume", .switchName = "--volume", .choice = &PlayOptions::volume,
     .choices = kVolumes, .defaultChoice = kVolumeNormal,
     .help = [] { return CommandLine::tr("how loud every sound plays: quiet, normal (as always) or loud"); },
     .note = nullptr},
    {.command = ID_OPTIONS_PLAY_TIME_20, .entry = "PlayTime", .switchName = "--play-time",
     .choice = &PlayOptions::playTime, .choices = kPlayTimes, .defaultChoice = kPlayTimeNone,
     .help = [] {
         return CommandLine::tr("end play after 10, 20 or 30 minutes: the screen fades and a soft tone sounds; "
                                "none (as always) never ends it");
     },
     .note = nullptr},
};

// Yields the index of the entry with that command, or -1; for example, ID_OPTIONS_PLAY_TIME_20 in
// kPlayTimes gives 2. A row with no choices has an empty span, so it always gets -1.
int PlaceOf(std::span<const OptionChoice> choices, int command)
{
    const auto found = std::ranges::find(choices, command, &OptionChoice::command);
    return found == choices.end() ? -1 : static_cast<int>(found - choices.begin());
}

}  // namespace

bool OptionRow::IsOn(const PlayOptions& options) const
{
    // A choice counts as on whenever it is away from its default, whichever value was picked.
    if (choice) return options.*choice != defaultChoice;
    return flag ? options.*flag : options.*count > 0;
}

void OptionRow::Turn(PlayOptions& options, bool on) const
{
    // Turning a choice on picks the row's own command, so the Volume row turned on means loud, at
    // place 2.
    if (choice)
        options.*choice = on ? PlaceOf(choices, command) : defaultChoice;
    else if (flag)
        options.*flag = on;
    else
        options.*count = on ? menuCount : 0;
}

void OptionRow::Switch(PlayOptions& options, int value) const
{
    // A flag takes switchTurns and ignores value; a count or choice is written exactly as given,
    // so range checks (maxCount, a known name) belong to the caller.
    if (flag)
        options.*flag = switchTurns;
    else
        options.*(choice ? choice : count) = value;
}

bool OptionRow::Has(int command) const
{
    // For Volume, ID_OPTIONS_VOLUME_LOUD matches both tests; either one is enough.
    return command == this->command || PlaceOf(choices, command) >= 0;
}

bool OptionRow::IsChecked(const PlayOptions& options, int command) const
{
    // A choice's items act as radio items, and only the chosen place is checked; any other row is
    // checked while it is on.
    return choice ? options.*choice == PlaceOf(choices, command) : IsOn(options);
}

void OptionRow::Pick(PlayOptions& options, int command) const
{
    // A count is toggled and never kept: --clear-every 50 picked from the menu goes to 0, and
    // picking it again sets menuCount, not 50.
    if (choice)
        options.*choice = PlaceOf(choices, command);
    else
        Turn(options, !IsOn(options));
}

int OptionRow::Stored(const PlayOptions& options) const
{
    // Only on or off is stored for a count, so a stored 1 comes back as menuCount.
    if (choice) return options.*choice;
    return IsOn(options) ? 1 : 0;
}

bool OptionRow::Restore(PlayOptions& options, int stored) const
{
    // PlayTime accepts 0 to 3 and any other row 0 or 1; the -1 that GetProfileInt returns for a
    // missing entry is rejected, which leaves the field as it was.
    const int values = choice ? static_cast<int>(choices.size()) : 2;
    if (stored < 0 || stored >= values) return false;
    if (choice)
        options.*choice = stored;
    else
        Turn(options, stored == 1);
    return true;
}

QString OptionRow::NoteText(const PlayOptions& options) const
{
    if (choice) {
        // The place is used as an index with no check, so it has to lie inside choices; Restore
        // and PlaceOf of a listed command both give such a place.
        const OptionChoice& chosen = choices[static_cast<std::size_t>(options.*choice)];
        return chosen.note ? chosen.note() : QString();
    }
    if (!note) return QString();
    // A count's note fills %1, for example "Clear the Screen Every 50 Shapes".
    return count ? note().arg(options.*count) : note();
}

QString OptionRow::MenuText(const PlayOptions& options) const
{
    if (!menuText) return QString();
    // While the count is off, the label names menuCount, the value the item would turn on; while
    // it is on, the label names the count in force.
    return menuText().arg(count && options.*count > 0 ? options.*count : menuCount);
}

std::span<const OptionRow> OptionRows()
{
    return kRows;
}

const OptionRow* FindOptionRow(int command)
{
    // Rows are searched in order and the first row whose Has matches is returned.
    const auto* found = std::ranges::find_if(kRows, [command](const OptionRow& row) { return row.Has(command); });
    return found == std::end(kRows) ? nullptr : found;
}

PlayOptions ReadStoredOptions(CWinApp& app)
{
    // Starts from PlayOptions' own defaults; each row overwrites only its own field.
    PlayOptions options;
    for (const OptionRow& row : kRows) {
        // A value this program does not write keeps the default.
        row.Restore(options, app.GetProfileInt(kSection, QString::fromLatin1(row.entry), -1));
    }
    return options;
}

void StoreOption(CWinApp& app, const OptionRow& row, const PlayOptions& options)
{
    // Written with Stored's encoding, the one that Restore reads back.
    app.WriteProfileInt(kSection, QString::fromLatin1(row.entry), row.Stored(options));
}

QString OptionsNote(const PlayOptions& options, bool safeMode)
{
    QStringList on;
    for (const OptionRow& row : kRows) {
        // An option at its default adds nothing; the Sound row is on while sound plays, but its
        // null note keeps it out of the list.
        if (!row.IsOn(options)) continue;
        if (const QString text = row.NoteText(options); !text.isEmpty()) on << text;
    }
    QStringList sentences;
    if (!on.isEmpty()) sentences << ChildLock::tr("Options on: %1.").arg(on.join(QStringLiteral(", ")));
    // Safe mode's sentence takes the place of plain "Sounds are off." and never appears beside it.
    if (safeMode)
        sentences << ChildLock::tr("Sounds are off: the toy stopped unexpectedly.");
    else if (!options.sound)
        sentences << ChildLock::tr("Sounds are off.");
    return sentences.join(QLatin1Char(' '));
}
