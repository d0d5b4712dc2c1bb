// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A document: the data a view shows, with the File Save, Save As and Close
// commands. Its file path is always a full path; its title is the file's name,
// or "Untitled" for a new document.

#include "cmdtarget.h"

#include <QString>

class CFrameWnd;

// What Serialize reads from (Load) or writes to (Store). The documents here
// hold no content, so nothing asks an archive which way it goes.
class CArchive {
public:
    enum Mode { Load, Store };
    explicit CArchive(Mode) {}
};

class CDocument : public CCmdTarget {
public:
    // Clears the path and the modified flag; always succeeds.
    virtual bool OnNewDocument();
    // Opens path for reading and loads it; a file that cannot be opened is
    // reported and leaves the document as it was.
    virtual bool OnOpenDocument(const QString& path);
    // Creates or truncates path and stores the document in it. The file the
    // document was opened from is never truncated, under whatever name it is
    // saved: the document holds none of its content, so that file is only
    // checked for writing and left as it is.
    virtual bool OnSaveDocument(const QString& path);
    virtual void Serialize(CArchive&) {}
    // Asks to save only when modified; true when closing may go on.
    virtual bool SaveModified();

    const QString& GetPathName() const { return m_pathName; }
    // Sets the full path, titles the document after the file and (optionally)
    // puts it at the top of the recent-file list.
    void SetPathName(const QString& path, bool addToRecentList = true);
    const QString& GetTitle() const { return m_title; }
    void SetTitle(const QString& title);
    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true) { m_modified = modified; }

    // The frame that shows the document: it carries the title and owns the
    // document's dialogs. Set by the template that made both; nullptr before.
    void SetFrame(CFrameWnd* frame) { m_frame = frame; }

    // Save: asks for a name when there is no file yet, or it is read-only or gone.
    bool DoFileSave();
    // Saves under path, or asks for a name when path is empty.
    bool DoSave(const QString& path);

    void OnFileSave();
    void OnFileSaveAs();
    void OnFileClose();

    static const CMessageMap* GetThisMessageMap();

protected:
    const CMessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

private:
    void UpdateFrameTitle();

    QString m_pathName;
    QString m_title;
    bool m_modified = false;
    bool m_contentFromFile = false;  // the path names a file this document did not write
    CFrameWnd* m_frame = nullptr;
};
