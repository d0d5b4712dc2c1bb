// SPDX-License-Identifier: GPL-3.0-or-later
#include "filedialog.h"

#include "fileaccess.h"
#include "loadstring.h"
#include "messagebox.h"
#include "resources.h"

#include <QFileDialog>

namespace {

FileDialogHook g_fileDialogHook;

// "*.*" would hide every file without a dot here; all files means "*".
QString AllFilesFilter()
{
    QString filter = AfxLoadString(AFX_IDS_ALLFILTER);
    filter.replace("(*.*)", "(*)");
    return filter;
}

bool ConfirmReplace(const QString& path)
{
    const QByteArray fullPath = DisplayPath(path).toUtf8();
    const std::string_view argument(fullPath.constData(), static_cast<std::size_t>(fullPath.size()));
    const std::string text =
        FormatMessageText(AfxLoadString(AFX_IDP_FILE_REPLACE).toStdString(), std::span(&argument, 1));
    return AfxMessageBox(QString::fromUtf8(text.c_str()), MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

QString RunDialog(QWidget* parent, bool open, const QString& proposed)
{
    QFileDialog dialog(parent, AfxLoadString(open ? AFX_IDS_OPENFILE : AFX_IDS_SAVEFILE));
    dialog.setNameFilter(AllFilesFilter());
    dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // The replace question is ours, with the framework's wording.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The dialog knows names only as text; a proposed name it cannot show
    // exactly comes back as its display form and is mapped back to its bytes.
    const QString shown = DisplayPath(proposed);
    if (!proposed.isEmpty()) dialog.selectFile(shown);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    const QString selected = dialog.selectedFiles().constFirst();
    return shown != proposed && selected == shown ? proposed : selected;
}

}  // namespace

void SetFileDialogHook(FileDialogHook hook)
{
    g_fileDialogHook = std::move(hook);
}

QString PromptFileName(QWidget* parent, bool open, const QString& proposed)
{
    for (;;) {
        const QString chosen =
            g_fileDialogHook ? g_fileDialogHook(open, proposed) : RunDialog(parent, open, proposed);
        if (chosen.isEmpty()) return chosen;
        // Declining to replace a file means choosing again.
        if (!open && PathExists(chosen) && !ConfirmReplace(chosen)) continue;
        SetWorkingDirectory(FolderOf(chosen));
        return chosen;
    }
}
