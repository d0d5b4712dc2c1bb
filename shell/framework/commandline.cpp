// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include "childlock/exitchord.h"
#include "fileaccess.h"
#include "helptable.h"
#include "resources.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QtGlobal>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

struct SwitchEntry {
    const char* name;
    bool CCommandLineInfo::*flag;
};

constexpr SwitchEntry kPlaySwitches[] = {
    {"--show-key", &CCommandLineInfo::m_showKey},
    {"--speak", &CCommandLineInfo::m_speak},
    {"--silent", &CCommandLineInfo::m_silent},
    {"--draw-on-move", &CCommandLineInfo::m_drawOnMove},
};

constexpr char kClearEvery[] = "--clear-every";

}  // namespace

bool CCommandLineInfo::ParsePlayOption(const QStringList& arguments, qsizetype& at)
{
    const QString& argument = arguments[at];
    for (const SwitchEntry& entry : kPlaySwitches) {
        if (argument != QLatin1String(entry.name)) continue;
        this->*entry.flag = true;
        return true;
    }
    QString value;
    if (argument == QLatin1String(kClearEvery)) {
        if (at + 1 == arguments.size()) {
            RefuseValue(MissingValue, QString());
            return true;
        }
        value = arguments[++at];
    } else if (argument.startsWith(QLatin1String(kClearEvery) + QLatin1Char('='))) {
        value = argument.mid(sizeof kClearEvery);
    } else {
        return false;
    }
    bool number = false;
    const int count = value.toInt(&number);
    const bool plainDigits = !value.isEmpty() && std::all_of(value.begin(), value.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    if (number && plainDigits && count >= 1 && count <= kMaxClearEvery)
        m_clearEvery = count;
    else
        RefuseValue(BadValue, value);
    return true;
}

void CCommandLineInfo::RefuseValue(Refusal refusal, const QString& value)
{
    if (!m_badOption.isEmpty()) return;
    m_badOption = QLatin1String(kClearEvery);
    m_refusal = refusal;
    m_badValue = value;
}

void CCommandLineInfo::Parse(const QStringList& arguments)
{
    bool onlyFiles = false;
    for (qsizetype at = 0; at < arguments.size(); ++at) {
        const QString& argument = arguments[at];
        if (!onlyFiles && argument == "--") {
            onlyFiles = true;
        } else if (!onlyFiles && argument.startsWith('-') && argument != "-") {
            if (argument == "--help" || argument == "-h") {
                m_shellCommand = AppHelp;
                return;
            }
            if (argument == "--version") {
                m_shellCommand = AppVersion;
                return;
            }
            if (argument == "--child-lock") {
                m_childLock = true;
                continue;
            }
            if (ParsePlayOption(arguments, at)) continue;
            if (m_badOption.isEmpty()) {
                m_badOption = argument;
                m_refusal = UnknownOption;
            }
        } else if (m_fileName.isEmpty()) {
            m_fileName = argument;
        }
    }
    if (!m_badOption.isEmpty())
        m_shellCommand = BadOption;
    else
        m_shellCommand = m_fileName.isEmpty() ? FileNew : FileOpen;
}

bool CCommandLineInfo::IsAnsweredWithoutWindow() const
{
    return m_shellCommand == AppHelp || m_shellCommand == AppVersion || m_shellCommand == BadOption;
}

QString ProgramName(char** argv)
{
    return argv && argv[0] ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName() : QStringLiteral("tapstorm");
}

QStringList NativeArguments(int argc, char** argv)
{
    QStringList arguments;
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
    const QString name = (argument.startsWith("--") ? argument.mid(2) : argument.mid(1)).section('=', 0, 0);
    const auto* option = std::find_if(std::begin(kQtOptions), std::end(kQtOptions),
                                      [&](const QtOption& o) { return name == QLatin1String(o.name); });
    if (option == std::end(kQtOptions)) return 0;
    return option->takesValue && !argument.contains('=') ? 2 : 1;
}

}  // namespace

QStringList WithoutQtOptions(const QStringList& arguments)
{
    QStringList ours;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--") {
            ours << arguments.mid(i);
            break;
        }
        const int length = QtOptionLength(arguments[i]);
        if (length == 0) ours << arguments[i];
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
        i += std::max(QtOptionLength(arguments[i]) - 1, 0);
    }
    return static_cast<int>(arguments.size());
}

CCommandLineInfo AfxParseCommandLine(int argc, char** argv)
{
    CCommandLineInfo info;
    info.Parse(WithoutQtOptions(NativeArguments(argc, argv)));
    return info;
}

namespace {

// A paragraph or an option each, so a new option is one new text to translate.
// The options themselves are typed as they are in every language.
constexpr const char* kUsageLine = QT_TRANSLATE_NOOP("CommandLine", "Usage: %1 [OPTION]... [--] [FILE]\n");
constexpr const char* kAbout =
    QT_TRANSLATE_NOOP("CommandLine",
                      "A keyboard-and-mouse toy: every key or click draws a shape and plays a sound\n"
                      "from a \"sounds\" folder (see the manual page for where it is looked for).\n"
                      "FILE is opened as the document (nothing is read from it).\n\n");

struct OptionHelp {
    const char* option;
    const char* description;
};

constexpr OptionHelp kOptions[] = {
    {"      --child-lock",
     QT_TRANSLATE_NOOP("CommandLine",
                       "start with the child lock on; to leave, hold Ctrl+Alt+Shift+P for %1 seconds. "
                       "Every screen is covered, every key and click draws, and the desktop's key "
                       "combinations are held back where the desktop allows it; the lock's start note "
                       "says which keys still work.")},
    {"      --show-key", QT_TRANSLATE_NOOP("CommandLine", "a letter or digit key draws its own character")},
    {"      --speak", QT_TRANSLATE_NOOP("CommandLine", "say the name of every letter and digit drawn")},
    {"      --silent", QT_TRANSLATE_NOOP("CommandLine", "play no sound at all")},
    {"      --draw-on-move", QT_TRANSLATE_NOOP("CommandLine", "moving the mouse draws, as a click does")},
    {"      --clear-every N", QT_TRANSLATE_NOOP("CommandLine", "wipe the screen after every N shapes")},
    {"", QT_TRANSLATE_NOOP("CommandLine", "These five are for this run only; the Options menu sets them for good.")},
    {"  -h, --help", QT_TRANSLATE_NOOP("CommandLine", "show this help and exit")},
    {"      --version", QT_TRANSLATE_NOOP("CommandLine", "show the version and exit")},
};

QString Translated(const char* text)
{
    return QCoreApplication::translate("CommandLine", text);
}

}  // namespace

QString UsageText(const QString& program)
{
    std::vector<HelpRow> rows;
    for (const OptionHelp& entry : kOptions)
        rows.push_back({QString::fromLatin1(entry.option), Translated(entry.description)});
    rows.front().description = rows.front().description.arg(ExitChord::kHoldMs / 1000);
    return Translated(kUsageLine).arg(program) + Translated(kAbout) + FormatHelpTable(rows);
}

QString VersionLine()
{
    return QStringLiteral("%1 %2\n")
        .arg(QString::fromLatin1(LoadStringResource(AFX_IDS_APP_TITLE)),
             QString::fromStdString(VersionText(VersionInfo().productVersion)));
}

QString BadOptionText(const QString& program, const QString& option)
{
    return QCoreApplication::translate("CommandLine",
                                       "%1: unrecognized option '%2'\nTry '%1 --help' for more information.\n")
        .arg(program, option);
}

QString BadValueText(const QString& program, const CCommandLineInfo& info)
{
    const QString first = QString::number(1);
    const QString last = QString::number(CCommandLineInfo::kMaxClearEvery);
    QString text =
        info.m_refusal == CCommandLineInfo::MissingValue
            ? QCoreApplication::translate("CommandLine", "%1: option '%2' needs a value: a whole number from %3 to %4\n")
                  .arg(program, info.m_badOption, first, last)
            : QCoreApplication::translate("CommandLine",
                                          "%1: invalid value '%2' for option '%3': give a whole number from %4 to %5\n")
                  .arg(program, DisplayPath(info.m_badValue), info.m_badOption, first, last);
    return text + QCoreApplication::translate("CommandLine", "Try '%1 --help' for more information.\n").arg(program);
}

bool Print(FILE* stream, const QString& text)
{
    const bool written = std::fputs(text.toLocal8Bit().constData(), stream) >= 0;
    return std::fflush(stream) == 0 && written;
}

namespace {

int PrintAnswer(const QString& text, const QString& program)
{
    if (Print(stdout, text)) return 0;
    Print(stderr, QCoreApplication::translate("CommandLine", "%1: write error\n").arg(program));
    return 1;
}

}  // namespace

int PrintCommandLineAnswer(const CCommandLineInfo& info, const QString& program)
{
    if (info.m_shellCommand == CCommandLineInfo::AppHelp) return PrintAnswer(UsageText(program), program);
    if (info.m_shellCommand == CCommandLineInfo::AppVersion) return PrintAnswer(VersionLine(), program);
    if (info.m_refusal == CCommandLineInfo::UnknownOption)
        Print(stderr, BadOptionText(program, DisplayPath(info.m_badOption)));
    else
        Print(stderr, BadValueText(program, info));
    return 2;
}
