#pragma once
// The command line: no argument means File New; the first argument that does
// not begin with "-" (or is "-" alone, or comes after a lone "--") is a file to open.
// "--help" and "--version" are answered without a window; "--child-lock"
// starts with the child lock on.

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
};

// The texts printed for --help, --version and a bad option.
QString UsageText(const QString& program);
QString VersionLine();
QString BadOptionText(const QString& program, const QString& option);
