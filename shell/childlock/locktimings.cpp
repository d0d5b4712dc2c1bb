// SPDX-License-Identifier: GPL-3.0-or-later
#include "locktimings.h"

#include <QString>
#include <QStringList>

#include <chrono>

std::int64_t SteadyMilliseconds()
{
    using namespace std::chrono;
    // The steady clock never goes backwards, as ExitChord::Clock requires; its epoch is
    // unspecified, so only differences between readings mean anything.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

LockTimings LockTimingsFromEnvironment()
{
    const QStringList parts = qEnvironmentVariable("TAPSTORM_LOCK_TIMINGS").split(QLatin1Char(','));
    // Anything other than two or three parts, an unset variable included (one empty part), falls
    // back to the defaults.
    if (parts.size() < 2 || parts.size() > 3) return {};
    LockTimings read;
    int* const fields[] = {&read.noticeMs, &read.verdictMs, &read.holdMs};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        bool isNumber = false;
        *fields[i] = parts[i].toInt(&isNumber);
        // One bad field throws away all of them, e.g. "5000,x" or "5000,-1" gives the defaults.
        if (!isNumber || *fields[i] < 0) return {};
    }
    // With two parts holdMs keeps its default; a hold given as 0, e.g. "100,50,0", falls back to
    // the defaults entirely.
    return read.holdMs > 0 ? read : LockTimings{};
}
