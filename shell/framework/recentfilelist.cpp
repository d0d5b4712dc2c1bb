#include "recentfilelist.h"

CRecentFileList::CRecentFileList(QString section, QString entryFormat, int size)
    : m_section(std::move(section)), m_entryFormat(std::move(entryFormat)), m_size(size)
{
}

void CRecentFileList::Add(const QString& path)
{
    m_names.removeAll(path);
    m_names.prepend(path);
    while (m_names.size() > m_size) m_names.removeLast();
}

void CRecentFileList::Remove(int index)
{
    if (index >= 0 && index < m_names.size()) m_names.removeAt(index);
}

void CRecentFileList::ReadList(QSettings& settings)
{
    m_names.clear();
    settings.beginGroup(m_section);
    for (int i = 1; i <= m_size; ++i) {
        const QString name = settings.value(m_entryFormat.arg(i)).toString();
        if (!name.isEmpty() && !m_names.contains(name)) m_names.append(name);
    }
    settings.endGroup();
}

void CRecentFileList::WriteList(QSettings& settings) const
{
    settings.remove(m_section);
    settings.beginGroup(m_section);
    for (int i = 0; i < m_names.size(); ++i) settings.setValue(m_entryFormat.arg(i + 1), m_names[i]);
    settings.endGroup();
}
