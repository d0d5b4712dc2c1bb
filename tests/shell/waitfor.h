// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Polling for what another process does: a window appearing, a file written,
// pixels changing.

#include <QTest>

#include <functional>

// Checks the condition until it holds, for up to timeoutMs, handling this
// process's events meanwhile; its last answer.
inline bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 10000)
{
    return QTest::qWaitFor(condition, timeoutMs);
}
