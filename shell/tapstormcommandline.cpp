// SPDX-License-Identifier: GPL-3.0-or-later
#include "tapstormcommandline.h"

#include "exitchord.h"
#include "options.h"

namespace {

// The values a choice option's switch takes, as typed.
QStringList ChoiceNames(const OptionRow& row)
{
    // The list keeps the order of row.choices, so it serves both as the set of words
    // TakeNamedValue may match and, joined with '|', as the help text's list of values.
    QStringList names;
    for (const OptionChoice& choice : row.choices) names << QLatin1String(choice.value);
    return names;
}

}  // namespace

bool CTapstormCommandLine::StartsLocked() const
{
    // The lock applies only when a document window is to be shown, so "--child-lock" given
    // together with any other shell command leaves this false.
    return m_childLock && (m_shellCommand == FileNew || m_shellCommand == FileOpen);
}

PlayOptions CTapstormCommandLine::WithSwitches(PlayOptions options) const
{
    // `options` is a copy, so the caller's value is untouched. Switches are applied in the order
    // they were typed, so each row's Switch works on the result of the ones before it.
    for (const auto& [row, value] : m_switches) row->Switch(options, value);
    return options;
}

bool CTapstormCommandLine::ParseOwnSwitch(const QStringList& arguments, qsizetype& at)
{
    // A true return means arguments[at] was taken as one of this program's switches. A false
    // return at the end leaves the argument to the framework.
    if (arguments[at] == QLatin1String("--child-lock")) {
        m_childLock = true;
        return true;
    }
    // Rows are tried in OptionRows order, and the first row that takes the argument ends the
    // search.
    for (const OptionRow& row : OptionRows()) {
        if (row.flag && arguments[at] == QLatin1String(row.switchName)) {
            // A flag switch carries no value, so 0 is stored as a placeholder.
            m_switches.emplace_back(&row, 0);
            return true;
        }
        int value = 0;
        if (row.count && TakeWholeNumber(arguments, at, row.switchName, 1, row.maxCount, value)) {
            // The switch counts as parsed even when no positive value came back; in that case
            // nothing is recorded for the run.
            if (value > 0) m_switches.emplace_back(&row, value);
            return true;
        }
        // The reset is needed because the count attempt above may have written into value. Only a
        // real match then leaves an index of 0 or more.
        value = -1;
        if (row.choice && TakeNamedValue(arguments, at, row.switchName, ChoiceNames(row), value)) {
            if (value >= 0) m_switches.emplace_back(&row, value);
            return true;
        }
    }
    return false;
}

QString CTapstormCommandLine::AboutText() const
{
    return CommandLine::tr("A keyboard-and-mouse toy: every key or click draws a shape and plays a sound\n"
                           "from a \"sounds\" folder (see the manual page for where it is looked for).\n"
                           "FILE is opened as the document (nothing is read from it).\n\n");
}

std::vector<HelpRow> CTapstormCommandLine::OwnHelpRows() const
{
    // The lock row comes first, followed by one row per play option in OptionRows order. Seconds
    // come from integer division of the hold time, so a 2500 ms hold would show as 2.
    std::vector<HelpRow> rows{
        {QStringLiteral("      --child-lock"),
         CommandLine::tr("start with the child lock on; to leave, hold Ctrl+Alt+Shift+P for %1 seconds. "
                         "Every screen is covered, every key and click draws, and the desktop's key "
                         "combinations are held back where the desktop allows it; the lock's start note "
                         "says which keys still work.")
             .arg(ExitChord::kHoldMs / 1000)},
    };
    for (const OptionRow& row : OptionRows()) {
        // The six leading spaces put the long switch in the column where a short-letter form would
        // otherwise sit.
        const QString option = QStringLiteral("      ") + QLatin1String(row.switchName);
        if (row.count)
            rows.push_back({option + QStringLiteral(" N"), row.help()});
        else if (row.choice)
            rows.push_back({option + QLatin1Char(' ') + ChoiceNames(row).join(QLatin1Char('|')), row.help()});
        else
            rows.push_back({option, row.help()});
    }
    // An empty switch column turns this row into a closing note under the options.
    rows.push_back({QString(), CommandLine::tr("These options are for this run only; the Options menu sets them for good.")});
    return rows;
}
