// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line: no argument means File New; the first argument that does
// not begin with "-" (or is "-" alone, or comes after a lone "--") is a file to open.
// "--help" and "--version" are answered without a window; "--child-lock"
// starts with the child lock on. "--show-key", "--speak", "--silent",
// "--draw-on-move" and "--clear-every N" (or "--clear-every=N", N from 1 to
// kMaxClearEvery) turn play options on for this run.

#include <QString>
#include <QStringList>

class CCommandLineInfo {
public:
    enum Shell { FileNew, FileOpen, AppHelp, AppVersion, BadOption };

    // arguments: without the program name.
    void Parse(const QStringList& arguments);

    Shell m_shellCommand = FileNew;
    QString m_fileName;
    QString m_badOption;
    bool m_childLock = false;  // --child-lock: start with the child lock on
    bool m_showKey = false;    // --show-key
    bool m_speak = false;      // --speak
    bool m_silent = false;     // --silent
    bool m_drawOnMove = false;  // --draw-on-move
    int m_clearEvery = 0;       // --clear-every N; 0 when not given

    static constexpr int kMaxClearEvery = 1000000;

private:
    // Takes the play option at arguments[at] and its value, moving `at` past
    // them; a bad value becomes the bad option. False when it is none of them.
    bool ParsePlayOption(const QStringList& arguments, qsizetype& at);
};

// The texts printed for --help, --version and a bad option.
QString UsageText(const QString& program);
QString VersionLine();
QString BadOptionText(const QString& program, const QString& option);
