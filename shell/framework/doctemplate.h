// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The single-document template: one document, one frame and one view, made
// from their runtime-class records the first time a document is needed and
// reused for every later New and Open.

#include "resources.h"
#include "runtimeclass.h"

#include <QString>

#include <memory>

class CDocument;
class CFrameWnd;

class CSingleDocTemplate {
public:
    // resourceId names the frame's menu, accelerators, icon and template string.
    CSingleDocTemplate(int resourceId, const CRuntimeClass* documentClass, const CRuntimeClass* frameClass,
                       const CRuntimeClass* viewClass);
    ~CSingleDocTemplate();

    // An empty path makes a new document; otherwise opens path. Opening the
    // file already open only brings the frame to the front. nullptr on failure,
    // which leaves the document, frame and view as they were.
    CDocument* OpenDocumentFile(const QString& path);

    QString GetDocString(DocStringIndex index) const;
    CDocument* Document() const { return m_document.get(); }
    CFrameWnd* Frame() const { return m_frame.get(); }

private:
    bool CreateDocumentAndFrame();
    void DestroyDocumentAndFrame();

    int m_resourceId;
    const CRuntimeClass* m_documentClass;
    const CRuntimeClass* m_frameClass;
    const CRuntimeClass* m_viewClass;
    std::unique_ptr<CFrameWnd> m_frame;  // destroyed before the document its view shows
    std::unique_ptr<CDocument> m_document;
};
