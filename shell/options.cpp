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
};

}  // namespace

bool OptionRow::IsOn(const PlayOptions& options) const
{
    return flag ? options.*flag : options.*count > 0;
}

void OptionRow::Turn(PlayOptions& options, bool on) const
{
    if (flag)
        options.*flag = on;
    else
        options.*count = on ? menuCount : 0;
}

void OptionRow::Switch(PlayOptions& options, int value) const
{
    if (flag)
        options.*flag = switchTurns;
    else
        options.*count = value;
}

QString OptionRow::MenuText(const PlayOptions& options) const
{
    if (!menuText) return QString();
    return menuText().arg(count && options.*count > 0 ? options.*count : menuCount);
}

std::span<const OptionRow> OptionRows()
{
    return kRows;
}

const OptionRow* FindOptionRow(int command)
{
    const auto* found = std::ranges::find(kRows, command, &OptionRow::command);
    return found == std::end(kRows) ? nullptr : found;
}

PlayOptions ReadStoredOptions(CWinApp& app)
{
    PlayOptions options;
    for (const OptionRow& row : kRows) {
        const int stored = app.GetProfileInt(kSection, QString::fromLatin1(row.entry), -1);
        // Anything but 0 or 1 was not written by this program: keep the default.
        if (stored == 0 || stored == 1) row.Turn(options, stored == 1);
    }
    return options;
}

void StoreOption(CWinApp& app, const OptionRow& row, const PlayOptions& options)
{
    app.WriteProfileInt(kSection, QString::fromLatin1(row.entry), row.IsOn(options) ? 1 : 0);
}

QString OptionsNote(const PlayOptions& options, bool safeMode)
{
    QStringList on;
    for (const OptionRow& row : kRows) {
        if (!row.note || !row.IsOn(options)) continue;
        on << (row.count ? row.note().arg(options.*row.count) : row.note());
    }
    QStringList sentences;
    if (!on.isEmpty()) sentences << ChildLock::tr("Options on: %1.").arg(on.join(QStringLiteral(", ")));
    if (safeMode)
        sentences << ChildLock::tr("Sounds are off: the toy stopped unexpectedly.");
    else if (!options.sound)
        sentences << ChildLock::tr("Sounds are off.");
    return sentences.join(QLatin1Char(' '));
}
