#include "commandline.h"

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
                          "  -h, --help     show this help and exit\n"
                          "      --version  show the version and exit\n")
        .arg(program);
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
