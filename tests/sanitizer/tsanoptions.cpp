// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into every executable of the ThreadSanitizer build, so that every
// process reads the suppressions, the program started by a test under an
// environment of the test's own making included.
extern "C" const char* __tsan_default_options()
{
    // Without die_after_fork=0 a child forked while threads run ends when it starts one.
    return "suppressions=" TAPSTORM_TSAN_SUPPRESSIONS " die_after_fork=0";
}
