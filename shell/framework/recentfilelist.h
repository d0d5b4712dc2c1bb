#pragma once
// The recent-file list: full paths, newest first, at most `size` of them,
// kept in the settings store under a group as values "File1" .. "FileN".

#include <QSettings>
#include <QString>
#include <QStringList>

class CRecentFileList {
public:
    CRecentFileList(QString section, QString entryFormat, int size);

    // Puts path at the top, moving it up if listed, otherwise dropping the oldest.
    void Add(const QString& path);
    void Remove(int index);
    const QStringList& Names() const { return m_names; }
    int Size() const { return m_size; }

    // Missing or unreadable settings give an empty list.
    void ReadList(QSettings& settings);
    // Rewrites the group with the names there are.
    void WriteList(QSettings& settings) const;

private:
    QString m_section;
    QString m_entryFormat;
    int m_size;
    QStringList m_names;
};
