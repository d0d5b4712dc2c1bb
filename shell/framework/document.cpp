// SPDX-License-Identifier: GPL-3.0-or-later
#include "document.h"

#include "fileaccess.h"
#include "filedialog.h"
#include "loadstring.h"
#include "framewnd.h"
#include "messagebox.h"
#include "resources.h"
#include "winapp.h"

const CMessageMap* CDocument::GetThisMessageMap()
{
    // File Save, Save As and Close are routed to this document's handlers; CCmdTarget's map is
    // linked as the base map.
    static const CMessageMapEntry entries[] = {
        OnCommandEntry(ID_FILE_SAVE, &CDocument::OnFileSave),
        OnCommandEntry(ID_FILE_SAVE_AS, &CDocument::OnFileSaveAs),
        OnCommandEntry(ID_FILE_CLOSE, &CDocument::OnFileClose),
    };
    static const CMessageMap map{&CCmdTarget::GetThisMessageMap, entries};
    return &map;
}

bool CDocument::OnNewDocument()
{
    // With no path, DoFileSave finds no existing file and asks for a name on the next Save.
    m_pathName.clear();
    m_contentFromFile = false;
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnOpenDocument(const QString& path)
{
    // Only the check that the file can be opened touches the file; Serialize is given an archive
    // with no file behind it.
    if (const int error = CheckOpenForReading(path)) {
        ReportFileError(error, path);
        return false;
    }
    CArchive archive(CArchive::Load);
    Serialize(archive);
    m_contentFromFile = true;
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnSaveDocument(const QString& path)
{
    bool keptContent = false;
    // The opened file is passed as the file to keep only when the content came from it.
    // CreateEmptyFile then leaves it untruncated and sets keptContent.
    if (const int error = CreateEmptyFile(path, m_contentFromFile ? m_pathName : QString(), &keptContent)) {
        ReportFileError(error, path);
        return false;
    }
    CArchive archive(CArchive::Store);
    Serialize(archive);
    // After writing a file other than the source, the document no longer names a file it did not
    // write. If the kept file was matched, the flag stays true.
    if (!keptContent) m_contentFromFile = false;
    SetModifiedFlag(false);
    return true;
}

bool CDocument::SaveModified()
{
    if (!IsModified()) return true;
    // The %1 in the prompt is replaced by the title. No discards the changes and lets closing go
    // on; Yes saves, and a cancelled or failed save returns false so the close stops.
    const QString prompt = AfxLoadString(AFX_IDP_ASK_TO_SAVE).replace("%1", m_title);
    if (AfxMessageBox(prompt, MB_YESNO | MB_ICONEXCLAMATION) == IDNO) return true;
    return DoFileSave();
}

void CDocument::SetPathName(const QString& path, bool addToRecentList)
{
    // The title is the full path's last segment after '/', passed through DisplayPath so that
    // bytes which are not UTF-8 still give printable text.
    m_pathName = FullPathOf(path);
    SetTitle(DisplayPath(m_pathName.mid(m_pathName.lastIndexOf('/') + 1)));
    if (addToRecentList && AfxGetApp()) AfxGetApp()->AddToRecentFileList(m_pathName);
}

void CDocument::SetTitle(const QString& title)
{
    m_title = title;
    UpdateFrameTitle();
}

void CDocument::UpdateFrameTitle()
{
    if (m_frame) m_frame->OnUpdateFrameTitle(m_title);
}

bool CDocument::DoFileSave()
{
    // A missing or read-only file is treated like a new document, so Save becomes Save As.
    if (!PathExists(m_pathName) || !PathIsWritable(m_pathName)) return DoSave(QString());
    return DoSave(m_pathName);
}

bool CDocument::DoSave(const QString& path)
{
    QString name = path;
    if (name.isEmpty()) {
        QWidget* owner = m_frame ? m_frame->Widget() : nullptr;
        // The name dialog starts at the current path, or at the title for a document never saved.
        name = PromptFileName(owner, false, m_pathName.isEmpty() ? m_title : m_pathName);
        if (name.isEmpty()) return false;
    }
    // The path and title change only after a successful save, so a failed save keeps the old name.
    if (!OnSaveDocument(name)) return false;
    SetPathName(name);
    return true;
}

void CDocument::OnFileSave()
{
    DoFileSave();
}

void CDocument::OnFileSaveAs()
{
    DoSave(QString());
}

void CDocument::OnFileClose()
{
    if (!SaveModified()) return;
    // The frame is closed only after the unsaved-changes question allows it.
    if (m_frame) m_frame->Widget()->close();
}
