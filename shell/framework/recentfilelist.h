// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The recent-file list: full paths, newest first, at most `size` of them,
// kept in the settings store under a group as values "File1" .. "FileN".
// Several copies of the program share the store, so a change is merged into
// what is stored at that moment and never rewrites what another copy stored.

#include <QSettings>
#include <QString>
#include <QStringList>

class CRecentFileList {
public:
    CRecentFileList(QString section, QString entryFormat, int size);

    // Puts path at the top, moving it up if listed, otherwise dropping the oldest.
    void Add(const QString& path);
    // Takes that one name out of the list.
    void Remove(const QString& path);
    const QStringList& Names() const { return m_names; }
    int Size() const { return m_size; }

    // Missing or unreadable settings give an empty list.
    void ReadList(QSettings& settings);
    // Rewrites the group with the names there are. A name that is not valid
    // UTF-8 is stored as its bytes; every other name as plain text.
    void WriteList(QSettings& settings) const;

    // Add and Remove applied to what settings holds now (when it can be read),
    // written back at once; the list then shows the merged result.
    void AddAndStore(QSettings& settings, const QString& path);
    void RemoveAndStore(QSettings& settings, const QString& path);

private:
    void ReadCurrent(QSettings& settings);

    QString m_section;
    QString m_entryFormat;
    int m_size;
    QStringList m_names;
};
