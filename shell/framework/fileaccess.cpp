#include "fileaccess.h"

#include "messagebox.h"
#include "resources.h"

#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int TextIdOfErrno(int error)
{
    switch (error) {
    case ENOENT: return AFX_IDP_FILE_NOT_FOUND;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return AFX_IDP_FILE_BAD_PATH;
    case EACCES:
    case EPERM:
    case EROFS: return AFX_IDP_FILE_ACCESS_DENIED;
    case EISDIR: return AFX_IDP_FILE_IS_DIRECTORY;
    case ENXIO:
    case ENODEV: return AFX_IDP_FILE_NOT_REGULAR;
    case EMFILE:
    case ENFILE: return AFX_IDP_FILE_TOO_MANY_OPEN;
    case ENOSPC:
    case EDQUOT: return AFX_IDP_FILE_DISK_FULL;
    case ETXTBSY:
    case EBUSY: return AFX_IDP_FILE_SHARING;
    default: return AFX_IDP_FILE_GENERIC;
    }
}

int TextIdOfMode(mode_t mode)
{
    if (S_ISDIR(mode)) return AFX_IDP_FILE_IS_DIRECTORY;
    if (!S_ISREG(mode)) return AFX_IDP_FILE_NOT_REGULAR;
    return 0;
}

// Anything that is not a plain file is refused before it is opened: opening a
// device can have effects of its own. The open is non-blocking all the same, and
// checked again, so a pipe swapped in meanwhile cannot hang us either.
int OpenAndCheck(const QString& path, int flags)
{
    if (path.isEmpty()) return AFX_IDP_FILE_BAD_PATH;
    const QByteArray name = QFile::encodeName(path);
    struct stat before {};
    if (::stat(name.constData(), &before) == 0) {
        if (const int notRegular = TextIdOfMode(before.st_mode)) return notRegular;
    }
    const int fd = ::open(name.constData(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return TextIdOfErrno(errno);
    struct stat status {};
    int result = ::fstat(fd, &status) == 0 ? TextIdOfMode(status.st_mode) : TextIdOfErrno(errno);
    if (::close(fd) != 0 && result == 0) result = TextIdOfErrno(errno);
    return result;
}

}  // namespace

int CheckOpenForReading(const QString& path)
{
    return OpenAndCheck(path, O_RDONLY);
}

int CheckOpenForWriting(const QString& path)
{
    return OpenAndCheck(path, O_WRONLY | O_APPEND | O_CREAT);
}

int CreateEmptyFile(const QString& path)
{
    return OpenAndCheck(path, O_WRONLY | O_CREAT | O_TRUNC);
}

void ReportFileError(int textId, const QString& path)
{
    const QByteArray fullPath = FullPathOf(path).toLocal8Bit();
    const std::string_view argument(fullPath.constData(), static_cast<std::size_t>(fullPath.size()));
    const char* pattern = LoadStringResource(textId);
    const std::string text = FormatMessageText(pattern ? pattern : "%1", std::span(&argument, 1));
    AfxMessageBox(QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size())), MB_ICONEXCLAMATION);
}

QString FullPathOf(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}
