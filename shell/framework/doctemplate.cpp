// SPDX-License-Identifier: GPL-3.0-or-later
#include "doctemplate.h"

#include "document.h"
#include "fileaccess.h"
#include "framewnd.h"
#include "loadstring.h"
#include "view.h"
#include "winapp.h"

// Only the resource id and the three runtime-class records are stored; the document, frame and
// view are made by the first OpenDocumentFile.
CSingleDocTemplate::CSingleDocTemplate(int resourceId, const CRuntimeClass* documentClass,
                                       const CRuntimeClass* frameClass, const CRuntimeClass* viewClass)
    : m_resourceId(resourceId), m_documentClass(documentClass), m_frameClass(frameClass), m_viewClass(viewClass)
{
}

CSingleDocTemplate::~CSingleDocTemplate()
{
    // This goes through DestroyDocumentAndFrame, so the application's main-window pointer is
    // cleared before the frame it names is destroyed.
    DestroyDocumentAndFrame();
}

QString CSingleDocTemplate::GetDocString(DocStringIndex index) const
{
    // A missing template string is read as empty, so every field comes back empty.
    const char* text = LoadStringResource(m_resourceId);
    const std::string_view field = DocStringField(text ? text : "", index);
    return QString::fromLatin1(field.data(), static_cast<qsizetype>(field.size()));
}

bool CSingleDocTemplate::CreateDocumentAndFrame()
{
    // Both objects are created before either is checked; if either fails, both are reset, so a
    // half-made pair never remains.
    m_document = CreateFromRecord<CDocument>(m_documentClass);
    m_frame = CreateFromRecord<CFrameWnd>(m_frameClass);
    if (!m_document || !m_frame) {
        DestroyDocumentAndFrame();
        return false;
    }
    // The frame receives the document and the view class for the view it builds. If LoadFrame
    // fails, both objects are destroyed and the call reports failure.
    if (!m_frame->LoadFrame(m_resourceId, GetDocString(DocStringIndex::WindowTitle), m_viewClass, m_document.get())) {
        DestroyDocumentAndFrame();
        return false;
    }
    m_document->SetFrame(m_frame.get());
    // The first frame made becomes the application's main window unless one is already set.
    if (AfxGetApp() && !AfxGetApp()->m_pMainWnd) AfxGetApp()->m_pMainWnd = m_frame.get();
    return true;
}

void CSingleDocTemplate::DestroyDocumentAndFrame()
{
    // The main-window pointer and the document's frame pointer are cleared first so neither is
    // left dangling. The frame is then reset before the document because its view shows that
    // document.
    if (m_frame && AfxGetApp() && AfxGetApp()->m_pMainWnd == m_frame.get()) AfxGetApp()->m_pMainWnd = nullptr;
    if (m_document) m_document->SetFrame(nullptr);
    m_frame.reset();
    m_document.reset();
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const QString& path)
{
    // Full paths are compared, so reopening the open file under another relative name only
    // activates its frame and asks nothing about saving. Both paths must be non-empty.
    if (!path.isEmpty() && m_document && !m_document->GetPathName().isEmpty() &&
        FullPathOf(path) == m_document->GetPathName()) {
        m_frame->ActivateFrame();
        return m_document.get();
    }
    // When SaveModified returns false (a save was wanted but did not happen), the open stops
    // before anything is changed.
    if (m_document && !m_document->SaveModified()) return nullptr;

    // The created flag is kept so that a failed load destroys only the objects this call made; an
    // existing document and frame stay as they were.
    const bool created = !m_document;
    if (created && !CreateDocumentAndFrame()) return nullptr;
    const bool ready = path.isEmpty() ? m_document->OnNewDocument() : m_document->OnOpenDocument(path);
    if (!ready) {
        if (created) DestroyDocumentAndFrame();
        return nullptr;
    }
    if (path.isEmpty()) {
        // A new document is titled after the template's document name, or after the untitled
        // string when that field is empty.
        const QString name = GetDocString(DocStringIndex::DocName);
        m_document->SetTitle(name.isEmpty() ? AfxLoadString(AFX_IDS_UNTITLED) : name);
    } else {
        m_document->SetPathName(path);
    }
    // The frame is told whether it was just made, so its first showing can differ from a later New
    // or Open.
    m_frame->InitialUpdateFrame(created);
    return m_document.get();
}
