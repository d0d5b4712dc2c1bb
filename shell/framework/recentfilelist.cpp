// SPDX-License-Identifier: GPL-3.0-or-later
#include "recentfilelist.h"

#include "fileaccess.h"

CRecentFileList::CRecentFileList(QString section, QString entryFormat, int size)
    : m_section(std::move(section)), m_entryFormat(std::move(entryFormat)), m_size(size)
{
}

void CRecentFileList::Add(const QString& path)
{
    // Removing first makes a listed path move to the top instead of appearing twice. The trim
    // below then drops the oldest names beyond m_size.
    m_names.removeAll(path);
    m_names.prepend(path);
    while (m_names.size() > m_size) m_names.removeLast();
}

void CRecentFileList::Remove(const QString& path)
{
    m_names.removeAll(path);
}

void CRecentFileList::ReadList(QSettings& settings)
{
    m_names.clear();
    settings.beginGroup(m_section);
    // Only entries 1..m_size are read. Byte values go back through PathFromNative. Empty names are
    // skipped, and so are repeats, so File1=File2=x gives a single x.
    for (int i = 1; i <= m_size; ++i) {
        const QVariant value = settings.value(m_entryFormat.arg(i));
        const QString name = value.typeId() == QMetaType::QByteArray ? PathFromNative(value.toByteArray())
                                                                      : value.toString();
        if (!name.isEmpty() && !m_names.contains(name)) m_names.append(name);
    }
    settings.endGroup();
}

void CRecentFileList::WriteList(QSettings& settings) const
{
    // Removing the group first drops entries past the current count. For example, File4 would
    // otherwise stay after the list shrinks to three.
    settings.remove(m_section);
    settings.beginGroup(m_section);
    for (int i = 0; i < m_names.size(); ++i) {
        const QByteArray bytes = NativePath(m_names[i]);
        // A name whose native bytes decode back to the same text is stored as text; any other name
        // is stored as raw bytes.
        const bool plainText = QString::fromUtf8(bytes) == m_names[i];
        settings.setValue(m_entryFormat.arg(i + 1), plainText ? QVariant(m_names[i]) : QVariant(bytes));
    }
    settings.endGroup();
}

// An unreadable store keeps the list this copy has, so a broken settings file
// costs nothing that was already shown.
void CRecentFileList::ReadCurrent(QSettings& settings)
{
    // sync rereads the store, so the merge starts from what another copy may have stored. The
    // store is only reread when the status shows no error.
    settings.sync();
    if (settings.status() == QSettings::NoError) ReadList(settings);
}

void CRecentFileList::AddAndStore(QSettings& settings, const QString& path)
{
    // The order is read, change, write, sync. Changing before reading would lose this change to
    // ReadList's clear.
    ReadCurrent(settings);
    Add(path);
    WriteList(settings);
    settings.sync();
}

void CRecentFileList::RemoveAndStore(QSettings& settings, const QString& path)
{
    ReadCurrent(settings);
    Remove(path);
    WriteList(settings);
    settings.sync();
}
