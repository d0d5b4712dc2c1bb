// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include "fileaccess.h"
#include "reporttext.h"
#include "resources.h"

#include <QFileInfo>
#include <QtGlobal>

#include <algorithm>
#include <iterator>
#include <unistd.h>

void CCommandLineInfo::ParseArguments(int argc, char** argv)
{
    const QStringList arguments = NativeArguments(argc, argv);
    // Qt gets argv[0] and every argument before the first "--", while Parse gets the arguments
    // without Qt's options: for "-display :1 a.txt -- -b" m_qtArgc is 4 and Parse sees "a.txt --
    // -b".
    m_qtArgc = 1 + QtArgumentCount(arguments);
    Parse(WithoutQtOptions(arguments));
}

void CCommandLineInfo::Parse(const QStringList& arguments)
{
    // Set by the first "--", after which every argument, dashes and all, is a file name.
    bool onlyFiles = false;
    for (qsizetype at = 0; at < arguments.size(); ++at) {
        const QString& argument = arguments[at];
        if (!onlyFiles && argument == "--") {
            onlyFiles = true;
        } else if (!onlyFiles && argument.startsWith('-') && argument != "-") {
            // Help and version end the parse at once, so nothing after them is checked, and they
            // win over a bad option met before them.
            if (argument == "--help" || argument == "-h") {
                m_shellCommand = AppHelp;
                return;
            }
            if (argument == "--version") {
                m_shellCommand = AppVersion;
                return;
            }
            // ParseOwnSwitch may move `at` past a value it takes; this version claims no switch,
            // so every other dash argument is refused.
            if (ParseOwnSwitch(arguments, at)) continue;
            // Only the first refusal is kept, here and in RefuseValue, so the message names the
            // earliest bad argument.
            if (m_badOption.isEmpty()) {
                m_badOption = argument;
                m_refusal = UnknownOption;
            }
        } else if (m_fileName.isEmpty()) {
            m_fileName = argument;
        }
    }
    // A refusal outranks a file name; otherwise whether a file was named picks FileOpen or
    // FileNew.
    if (!m_badOption.isEmpty())
        m_shellCommand = BadOption;
    else
        m_shellCommand = m_fileName.isEmpty() ? FileNew : FileOpen;
}

bool CCommandLineInfo::ParseOwnSwitch(const QStringList&, qsizetype&)
{
    return false;
}

// Takes the switch as "name value" or "name=value", name spelled with its dashes as the caller
// passes it; true whenever the argument is this switch, with `given` left empty when it is last.
// The next argument becomes the value even when it starts with a dash.
bool CCommandLineInfo::TakeSwitchValue(const QStringList& arguments, qsizetype& at, const char* name,
                                       std::optional<QString>& given)
{
    const QString& argument = arguments[at];
    const QLatin1String switchName(name);
    if (argument == switchName) {
        if (at + 1 < arguments.size()) given = arguments[++at];
        return true;
    }
    // Matching the name with its "=" keeps a longer switch that merely starts with the name from
    // being taken for it; "name=" gives an empty value, not a missing one.
    if (!argument.startsWith(switchName + QLatin1Char('='))) return false;
    given = argument.mid(switchName.size() + 1);
    return true;
}

bool CCommandLineInfo::TakeWholeNumber(const QStringList& arguments, qsizetype& at, const char* name, int first,
                                       int last, int& value)
{
    std::optional<QString> given;
    if (!TakeSwitchValue(arguments, at, name, given)) return false;
    // The switch came last with nothing after it: refused as missing, but still claimed so that it
    // is not called unknown.
    if (!given) {
        RefuseValue(name, MissingValue, QString(), first, last);
        return true;
    }
    // toInt refuses values past the int range and the digit test refuses signs and other
    // characters, so with first 1 and last 10, "7" and "007" give 7 while "+7", "-3" and "11" are
    // refused.
    bool number = false;
    const int count = given->toInt(&number);
    const bool plainDigits = !given->isEmpty() && std::all_of(given->begin(), given->end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    if (number && plainDigits && count >= first && count <= last)
        value = count;
    else
        RefuseValue(name, BadValue, *given, first, last);
    return true;
}

bool CCommandLineInfo::TakeNamedValue(const QStringList& arguments, qsizetype& at, const char* name,
                                      const QStringList& names, int& value)
{
    std::optional<QString> given;
    if (!TakeSwitchValue(arguments, at, name, given)) return false;
    // The value is the position of an exact match in names: with names low, high, "high" gives 1
    // and "High" is refused.
    const qsizetype place = given ? names.indexOf(*given) : -1;
    if (place >= 0)
        value = static_cast<int>(place);
    else
        RefuseValue(name, given ? BadValue : MissingValue, given.value_or(QString()), 0, 0, names);
    return true;
}

void CCommandLineInfo::RefuseValue(const char* name, Refusal refusal, const QString& value, int first, int last,
                                   const QStringList& names)
{
    // The first refusal wins; later bad arguments leave its option, value and range untouched.
    if (!m_badOption.isEmpty()) return;
    m_badOption = QLatin1String(name);
    m_refusal = refusal;
    m_badValue = value;
    m_firstValue = first;
    m_lastValue = last;
    m_valueNames = names;
}

bool CCommandLineInfo::IsAnsweredWithoutWindow() const
{
    return m_shellCommand == AppHelp || m_shellCommand == AppVersion || m_shellCommand == BadOption;
}

QString ProgramName(char** argv)
{
    // Only the file part of argv[0] is shown, so "/usr/bin/prog" gives "prog"; without argv[0] the
    // report name is used.
    return argv && argv[0] ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName()
                           : QString::fromStdString(ReportName());
}

QStringList NativeArguments(int argc, char** argv)
{
    QStringList arguments;
    // Starts at 1 to leave out the program name; each argument goes through PathFromNative.
    for (int i = 1; i < argc; ++i) arguments << PathFromNative(argv[i]);
    return arguments;
}

namespace {

// The options the Qt application object takes for itself, and whether each
// takes the next argument as its value. They are not ours to refuse.
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},    {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"geometry", true},       {"qwindowtitle", true},  {"title", true},
    {"qwindowicon", true}, {"icon", true},               {"session", true},       {"display", true},
    {"name", true},        {"visual", true},             {"style", true},         {"stylesheet", true},
    {"reverse", false},    {"sync", false},              {"nograb", false},       {"dograb", false},
    {"widgetcount", false}, {"testability", false},      {"qmljsdebugger", false},
};

// How many arguments starting at `argument` are one of Qt's own options with
// its value; 0 for anything else.
int QtOptionLength(const QString& argument)
{
    if (!argument.startsWith('-')) return 0;
    // One dash or two, and only the part before any "=": "--platform=xcb" and "-platform" both
    // look up platform.
    const QString name = (argument.startsWith("--") ? argument.mid(2) : argument.mid(1)).section('=', 0, 0);
    const auto* option = std::find_if(std::begin(kQtOptions), std::end(kQtOptions),
                                      [&](const QtOption& o) { return name == QLatin1String(o.name); });
    if (option == std::end(kQtOptions)) return 0;
    // A valued option written without "=" takes the next argument too: "-display :1" counts 2,
    // while "-display=:1" and "-sync" count 1.
    return option->takesValue && !argument.contains('=') ? 2 : 1;
}

}  // namespace

QStringList WithoutQtOptions(const QStringList& arguments)
{
    QStringList ours;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        // "--" and everything after it are kept whole, so Parse sees the same cut and no later
        // argument is mistaken for a Qt option.
        if (arguments[i] == "--") {
            ours << arguments.mid(i);
            break;
        }
        const int length = QtOptionLength(arguments[i]);
        if (length == 0) ours << arguments[i];
        // Skips a Qt option's value; such an option last in the list just ends the loop.
        i += std::max(length - 1, 0);
    }
    return ours;
}

// Qt reads its options anywhere, so without the cut at "--" it would take a
// file named "-display" for its own.
int QtArgumentCount(const QStringList& arguments)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--") return static_cast<int>(i);
        // Skipping an option's value means a "--" given as that value, as in "-title --", is not
        // taken for the cut.
        i += std::max(QtOptionLength(arguments[i]) - 1, 0);
    }
    return static_cast<int>(arguments.size());
}

QString CCommandLineInfo::AboutText() const
{
    return QString();
}

std::vector<HelpRow> CCommandLineInfo::OwnHelpRows() const
{
    return {};
}

QString CCommandLineInfo::UsageText(const QString& program) const
{
    // OwnHelpRows come first (none here), then the help and version rows every program has.
    std::vector<HelpRow> rows = OwnHelpRows();
    // The options themselves are typed as they are in every language.
    rows.push_back({QStringLiteral("  -h, --help"), CommandLine::tr("show this help and exit")});
    rows.push_back({QStringLiteral("      --version"), CommandLine::tr("show the version and exit")});
    return CommandLine::tr("Usage: %1 [OPTION]... [--] [FILE]\n").arg(program) + AboutText() + FormatHelpTable(rows);
}

QString VersionLine()
{
    // Title and product version on one line, as --version prints it.
    return QStringLiteral("%1 %2\n")
        .arg(QString::fromLatin1(LoadStringResource(AFX_IDS_APP_TITLE)),
             QString::fromStdString(VersionText(VersionInfo().productVersion)));
}

QString BadOptionText(const QString& program, const QString& option)
{
    return CommandLine::tr("%1: unrecognized option '%2'\nTry '%1 --help' for more information.\n").arg(program, option);
}

QString CCommandLineInfo::BadNameText(const QString& program) const
{
    const QString names = m_valueNames.join(QStringLiteral(", "));
    // m_refusal tells a switch with nothing after it from one given a value that is not among the
    // names.
    const QString text =
        m_refusal == MissingValue
            ? CommandLine::tr("%1: option '%2' needs a value: one of %3\n").arg(program, m_badOption, names)
            : CommandLine::tr("%1: invalid value '%2' for option '%3': give one of %4\n")
                  .arg(program, DisplayPath(m_badValue), m_badOption, names);
    return text + CommandLine::tr("Try '%1 --help' for more information.\n").arg(program);
}

QString CCommandLineInfo::BadValueText(const QString& program) const
{
    // With value names recorded the refusal is worded as a choice among them; otherwise as a whole
    // number from m_firstValue to m_lastValue.
    if (!m_valueNames.isEmpty()) return BadNameText(program);
    const QString first = QString::number(m_firstValue);
    const QString last = QString::number(m_lastValue);
    QString text =
        m_refusal == MissingValue
            ? CommandLine::tr("%1: option '%2' needs a value: a whole number from %3 to %4\n")
                  .arg(program, m_badOption, first, last)
            : CommandLine::tr("%1: invalid value '%2' for option '%3': give a whole number from %4 to %5\n")
                  .arg(program, DisplayPath(m_badValue), m_badOption, first, last);
    return text + CommandLine::tr("Try '%1 --help' for more information.\n").arg(program);
}

namespace {

int PrintAnswer(const QString& text, const QString& program)
{
    // Exit status 0 once the text is written; a failed write to standard output is reported on
    // standard error and gives 1.
    if (WriteOut(STDOUT_FILENO, text)) return 0;
    WriteOut(STDERR_FILENO, CommandLine::tr("%1: write error\n").arg(program));
    return 1;
}

}  // namespace

int PrintCommandLineAnswer(const CCommandLineInfo& info, const QString& program)
{
    // Help and version go to standard output; every refusal goes to standard error with exit
    // status 2.
    if (info.m_shellCommand == CCommandLineInfo::AppHelp) return PrintAnswer(info.UsageText(program), program);
    if (info.m_shellCommand == CCommandLineInfo::AppVersion) return PrintAnswer(VersionLine(), program);
    // An unknown switch gets the plain message; a known switch with a missing or bad value gets
    // the wording that says what it takes.
    if (info.m_refusal == CCommandLineInfo::UnknownOption)
        WriteOut(STDERR_FILENO, BadOptionText(program, DisplayPath(info.m_badOption)));
    else
        WriteOut(STDERR_FILENO, info.BadValueText(program));
    return 2;
}
