#include "commandline.h"

#include "childlock/exitchord.h"
#include "resources.h"

void CCommandLineInfo::Parse(const QStringList& arguments)
{
    bool onlyFiles = false;
    for (const QString& argument : arguments) {
        if (!onlyFiles && argument == "--") {
            onlyFiles = true;
        } else if (!onlyFiles && argument.startsWith('-')) {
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
            if (m_badOption.isEmpty()) m_badOption = argument;
        } else if (m_fileName.isEmpty()) {
            m_fileName = argument;
        }
    }
    if (!m_badOption.isEmpty())
        m_shellCommand = BadOption;
    else
        m_shellCommand = m_fileName.isEmpty() ? FileNew : FileOpen;
}

QString UsageText(const QString& program)
{
    return QStringLiteral("Usage: %1 [OPTION]... [--] [FILE]\n"
                          "A keyboard-and-mouse toy: every key or click draws a shape and plays a sound\n"
                          "from the \"sounds\" folder in the working directory.\n"
                          "FILE is opened as the document (nothing is read from it).\n\n"
                          "      --child-lock  start with the child lock on; to leave, hold "
                          "Ctrl+Alt+Shift+P for %2 seconds\n"
                          "                    Every screen is covered and every key and click draws. On X11\n"
                          "                    the keyboard and mouse are grabbed, so the desktop's shortcuts\n"
                          "                    do nothing. Always open: Ctrl+Alt+F1-F12 and the kernel's\n"
                          "                    SysRq keys, and GNOME's Super+Escape on Wayland; the lock's\n"
                          "                    start screen says what else is open.\n"
                          "  -h, --help        show this help and exit\n"
                          "      --version     show the version and exit\n")
        .arg(program, QString::number(ExitChord::kHoldMs / 1000));
}

QString VersionLine()
{
    return QStringLiteral("%1 %2\n")
        .arg(QString::fromLatin1(LoadStringResource(AFX_IDS_APP_TITLE)),
             QString::fromStdString(VersionText(VersionInfo().productVersion)));
}

QString BadOptionText(const QString& program, const QString& option)
{
    return QStringLiteral("%1: unrecognized option '%2'\nTry '%1 --help' for more information.\n")
        .arg(program, option);
}
