// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line: no argument means File New; the first argument that does
// not begin with "-" (or is "-" alone, or comes after a lone "--") is a file to open.
// "--help" (or "-h") and "--version" are answered without a window. A program
// takes switches of its own through a subclass. Qt's own options ("-platform",
// "-display" and the like) are Qt's, and never refused here.

#include "helptable.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The translation context of the command line's texts, the program's own included.
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

class CCommandLineInfo {
public:
    enum Shell { FileNew, FileOpen, AppHelp, AppVersion, BadOption };
    // Why the bad option was refused: not one of ours, or one of ours whose
    // value is missing or out of its range.
    enum Refusal { UnknownOption, MissingValue, BadValue };

    virtual ~CCommandLineInfo() = default;

    // The whole command line as main() receives it: Qt's own options are left
    // to Qt, and how many arguments Qt may see is kept for the application object.
    void ParseArguments(int argc, char** argv);
    // arguments: without the program name and Qt's own options.
    void Parse(const QStringList& arguments);
    // Help, version and a bad option: answered on the terminal, with no window.
    bool IsAnsweredWithoutWindow() const;

    // The texts printed for --help and for a known option's wrong value
    // (missing when m_refusal is MissingValue), in the loaded translation.
    QString UsageText(const QString& program) const;
    QString BadValueText(const QString& program) const;

    Shell m_shellCommand = FileNew;
    QString m_fileName;
    // The first option refused: as given when it is unknown, its name alone
    // ("--clear-every") when its value is wrong.
    QString m_badOption;
    Refusal m_refusal = UnknownOption;
    QString m_badValue;  // the value refused, for BadValue
    // The whole numbers the refused option takes, for MissingValue and BadValue.
    int m_firstValue = 0;
    int m_lastValue = 0;
    // Or the names it takes, when it takes one of a few names.
    QStringList m_valueNames;
    // argv's length as Qt's application object is to be given it (ParseArguments).
    int m_qtArgc = 1;

protected:
    // A switch of the program's own at arguments[at], taken with its value
    // (moving `at` past it); false when it is none of the program's.
    virtual bool ParseOwnSwitch(const QStringList& arguments, qsizetype& at);
    // What --help says between the usage line and the options.
    virtual QString AboutText() const;
    // The program's own options for --help, before help and version.
    virtual std::vector<HelpRow> OwnHelpRows() const;

    // For ParseOwnSwitch: "name N" or "name=N" at arguments[at], N a whole
    // number from first to last, into `value`; a missing or wrong N refuses
    // the option. False when arguments[at] is not that switch.
    bool TakeWholeNumber(const QStringList& arguments, qsizetype& at, const char* name, int first, int last,
                         int& value);

    // For ParseOwnSwitch: "name VALUE" or "name=VALUE" at arguments[at],
    // VALUE one of `names`, its place into `value`; as TakeWholeNumber otherwise.
    bool TakeNamedValue(const QStringList& arguments, qsizetype& at, const char* name, const QStringList& names,
                        int& value);

private:
    // "name V" or "name=V" at arguments[at] (moving `at` past V): whether it is
    // that switch; `given` stays empty when V is missing.
    static bool TakeSwitchValue(const QStringList& arguments, qsizetype& at, const char* name,
                                std::optional<QString>& given);
    // BadValueText for an option that takes names.
    QString BadNameText(const QString& program) const;
    // Refuses option `name` for its value, unless an option was refused before.
    void RefuseValue(const char* name, Refusal refusal, const QString& value, int first, int last,
                     const QStringList& names = {});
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

// The answers given without a window.

QString VersionLine();
QString BadOptionText(const QString& program, const QString& option);
// Prints the answer to help, version or a bad option (IsAnsweredWithoutWindow)
// in the loaded translation, and returns the exit status: 0 once help or the
// version is written, 1 when it could not be, 2 for a bad option.
int PrintCommandLineAnswer(const CCommandLineInfo& info, const QString& program);
