// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line: the framework's, with "--child-lock" (start
// with the child lock on) and the play options' switches (options.h), which
// set their options for this run only: "--show-key", "--speak", "--silent",
// "--draw-on-move", "--clear-every N" (or "--clear-every=N"), "--bold",
// "--fade", "--bedtime" and "--volume VALUE".

#include "commandline.h"
#include "playoptions.h"

#include <utility>
#include <vector>

struct OptionRow;

class CTapstormCommandLine : public CCommandLineInfo {
public:
    // A window is to be shown, under the child lock from the start.
    bool StartsLocked() const;
    // `options` with this run's switches on top, in the order given.
    PlayOptions WithSwitches(PlayOptions options) const;

    bool m_childLock = false;

protected:
    bool ParseOwnSwitch(const QStringList& arguments, qsizetype& at) override;
    QString AboutText() const override;
    std::vector<HelpRow> OwnHelpRows() const override;

private:
    // Each play option's switch as given, with its value.
    std::vector<std::pair<const OptionRow*, int>> m_switches;
};
