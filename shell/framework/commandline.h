// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line: no argument means File New; the first argument that does
// not begin with "-" (or is "-" alone, or comes after a lone "--") is a file to open.
// "--help" and "--version" are answered without a window; "--child-lock"
// starts with the child lock on. "--show-key", "--speak", "--silent",
// "--draw-on-move" and "--clear-every N" (or "--clear-every=N", N from 1 to
// kMaxClearEvery) turn play options on for this run. Qt's own options
// ("-platform", "-display" and the like) are Qt's, and never refused here.

#include <QString>
#include <QStringList>

#include <cstdio>

class CCommandLineInfo {
public:
    enum Shell { FileNew, FileOpen, AppHelp, AppVersion, BadOption };
    // Why the bad option was refused: not one of ours, or one of ours whose
    // value is missing or out of its range.
    enum Refusal { UnknownOption, MissingValue, BadValue };

    // arguments: without the program name.
    void Parse(const QStringList& arguments);
    // Help, version and a bad option: answered on the terminal, with no window.
    bool IsAnsweredWithoutWindow() const;

    Shell m_shellCommand = FileNew;
    QString m_fileName;
    // The first option refused: as given when it is unknown, its name alone
    // ("--clear-every") when its value is wrong.
    QString m_badOption;
    Refusal m_refusal = UnknownOption;
    QString m_badValue;  // the value refused, for BadValue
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
    // Refuses --clear-every for its value, unless an option was refused before.
    void RefuseValue(Refusal refusal, const QString& value);
};

// The command line as the program receives it.

// argv[0] without its folder, for the lines the program prints; "tapstorm" when missing.
QString ProgramName(char** argv);
// argv[1..argc) as their bytes, so a file name that is not UTF-8 still names its file.
QStringList NativeArguments(int argc, char** argv);
// The arguments without the options Qt's application object takes for itself
// (with their values), as that object will leave them. Everything from a lone
// "--" on is kept as it is.
QStringList WithoutQtOptions(const QStringList& arguments);
// How many of the arguments Qt may be shown: those before the lone "--" that
// WithoutQtOptions stops at.
int QtArgumentCount(const QStringList& arguments);
// The command line as AfxWinMain takes it, without Qt's own options.
CCommandLineInfo AfxParseCommandLine(int argc, char** argv);

// The answers given without a window.

// The texts printed for --help, --version and a bad option.
QString UsageText(const QString& program);
QString VersionLine();
QString BadOptionText(const QString& program, const QString& option);
// A known option's value is wrong (missing when info.m_refusal is MissingValue):
// says which, and the values it takes.
QString BadValueText(const QString& program, const CCommandLineInfo& info);
// Prints the answer to help, version or a bad option (IsAnsweredWithoutWindow)
// in the loaded translation, and returns the exit status: 0 once help or the
// version is written, 1 when it could not be, 2 for a bad option.
int PrintCommandLineAnswer(const CCommandLineInfo& info, const QString& program);

// Writes the text in the locale's encoding and flushes; false when it could not
// be written (a full disk, a closed pipe).
bool Print(FILE* stream, const QString& text);
