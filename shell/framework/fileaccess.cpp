// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileaccess.h"

#include "loadstring.h"
#include "messagebox.h"
#include "resources.h"

#include <QDir>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A byte that is not part of valid UTF-8 is kept as the code unit kKeptByteBase plus the byte; a
// lone 0xE9 becomes U+DCE9. Only bytes 0x80 to 0xFF need this, because every byte below 0x80
// decodes on its own.
constexpr char16_t kKeptByteBase = 0xDC00;

int TextIdOfErrno(int error)
{
    // Each errno is mapped to a message text id; any errno not listed gets the generic file
    // message.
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
    // Returns 0 only for a regular file; directories and other kinds of file each have their own
    // message.
    if (S_ISDIR(mode)) return AFX_IDP_FILE_IS_DIRECTORY;
    if (!S_ISREG(mode)) return AFX_IDP_FILE_NOT_REGULAR;
    return 0;
}

// The length of the valid UTF-8 sequence at bytes[i] with its code point, or 0.
int Utf8Sequence(QByteArrayView bytes, qsizetype i, char32_t& codePoint)
{
    // The lead byte gives the length and its payload bits, and every continuation byte must match
    // 10xxxxxx. Overlong forms, values above 0x10FFFF and surrogates are refused: C0 80 decodes to
    // 0, which is below the smallest value of 0x80, so each of the two bytes is kept separately.
    const auto lead = static_cast<unsigned char>(bytes[i]);
    int length = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, codePoint = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, codePoint = lead & 0x07, smallest = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off at the end of the bytes is refused, so its bytes are kept one by one.
    if (i + length > bytes.size()) return 0;
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes[i + k]);
        if ((next & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return codePoint >= smallest && codePoint <= 0x10FFFF && !surrogate ? length : 0;
}

void AppendUtf8(QByteArray& out, char32_t c)
{
    // Encodes one code point as UTF-8; callers pass at most 0x10FFFF, and a lone surrogate only as
    // the replacement character.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsKeptByte(char16_t unit)
{
    // Only units standing for bytes 0x80 to 0xFF count, because those are the only bytes
    // PathFromNative ever keeps this way.
    return unit >= kKeptByteBase + 0x80 && unit <= kKeptByteBase + 0xFF;
}

bool SameFile(const QString& path, const struct stat& opened)
{
    // Matches by device and inode, so the same file is recognised under another name, through a
    // link, or through a relative path.
    struct stat other {};
    return ::stat(NativePath(path).constData(), &other) == 0 && other.st_dev == opened.st_dev &&
           other.st_ino == opened.st_ino;
}

// Anything that is not a plain file is refused before it is opened: opening a
// device can have effects of its own. The open is non-blocking all the same, and
// checked again, so a pipe swapped in meanwhile cannot hang us either.
// then(fd, status) does the work on the opened regular file.
template <typename Then>
int OpenAndCheck(const QString& path, int flags, Then then)
{
    // An empty path is refused without any system call. A failed stat is not an error here, since
    // a file about to be created does not exist yet; the open decides.
    if (path.isEmpty()) return AFX_IDP_FILE_BAD_PATH;
    const QByteArray name = NativePath(path);
    struct stat before {};
    if (::stat(name.constData(), &before) == 0) {
        if (const int notRegular = TextIdOfMode(before.st_mode)) return notRegular;
    }
    // The 0666 mode applies only when O_CREAT creates the file, and the umask narrows it.
    const int fd = ::open(name.constData(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return TextIdOfErrno(errno);
    struct stat status {};
    // The opened object is checked again with fstat, because the path may have been swapped for
    // another kind of file since the first stat.
    int result = ::fstat(fd, &status) == 0 ? TextIdOfMode(status.st_mode) : TextIdOfErrno(errno);
    if (result == 0) result = then(fd, status);
    // A failure to close is reported only when nothing failed before it, so the first error is the
    // one returned.
    if (::close(fd) != 0 && result == 0) result = TextIdOfErrno(errno);
    return result;
}

QString WorkingDirectory()
{
    // getcwd allocates its buffer when given nullptr and 0, and the buffer is released with free.
    // On failure, a relative path resolves from "/".
    const std::unique_ptr<char, decltype(&std::free)> cwd(::getcwd(nullptr, 0), &std::free);
    return cwd ? PathFromNative(cwd.get()) : QString();
}

QString AbsolutePathOf(const QString& path)
{
    // cleanPath drops "." and ".." as text only, without following links.
    if (path.startsWith('/')) return QDir::cleanPath(path);
    return QDir::cleanPath(WorkingDirectory() + '/' + path);
}

}  // namespace

QString PathFromNative(QByteArrayView bytes)
{
    // Decoding and NativePath make a round trip: the bytes 'a', 0xFF, 'b' give "a" U+DCFF "b",
    // which turns back into the same three bytes.
    QString path;
    path.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        char32_t codePoint = 0;
        if (const int length = Utf8Sequence(bytes, i, codePoint)) {
            path += QStringView(QChar::fromUcs4(codePoint));
            i += length;
        } else {
            path += QChar(static_cast<char16_t>(kKeptByteBase + static_cast<unsigned char>(bytes[i])));
            ++i;
        }
    }
    return path;
}

QByteArray NativePath(const QString& path)
{
    QByteArray bytes;
    bytes.reserve(path.size());
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t unit = path[i].unicode();
        // A valid surrogate pair is encoded as one four-byte code point, and a kept byte is
        // written back raw. A lone surrogate becomes the replacement character, since UTF-8 cannot
        // hold it.
        if (QChar::isHighSurrogate(unit) && i + 1 < path.size() && path[i + 1].isLowSurrogate()) {
            AppendUtf8(bytes, QChar::surrogateToUcs4(unit, path[i + 1].unicode()));
            ++i;
        } else if (IsKeptByte(unit)) {
            bytes += static_cast<char>(unit - kKeptByteBase);
        } else {
            AppendUtf8(bytes, QChar::isSurrogate(unit) ? char32_t(QChar::ReplacementCharacter) : char32_t(unit));
        }
    }
    return bytes;
}

QString DisplayPath(const QString& path)
{
    // The native bytes are read as UTF-8 again, so a kept byte shows as a replacement character
    // rather than as a bare surrogate.
    return QString::fromUtf8(NativePath(path));
}

int CheckOpenForReading(const QString& path)
{
    // Opens the file read-only, checks that it is a regular file, and closes it. Returns 0 or a
    // message text id.
    return OpenAndCheck(path, O_RDONLY, [](int, const struct stat&) { return 0; });
}

// The file is opened without O_TRUNC and compared with `keep` once open, so
// the file that is truncated is exactly the one that was compared.
int CreateEmptyFile(const QString& path, const QString& keep, bool* kept)
{
    // kept is cleared first, so it stays false on every error path.
    if (kept) *kept = false;
    return OpenAndCheck(path, O_WRONLY | O_CREAT, [&](int fd, const struct stat& status) {
        // The file to keep is matched by device and inode against the file just opened, so another
        // name or a link for it spares it too.
        if (!keep.isEmpty() && SameFile(keep, status)) {
            if (kept) *kept = true;
            return 0;
        }
        // Any other file is emptied through the open descriptor.
        return ::ftruncate(fd, 0) == 0 ? 0 : TextIdOfErrno(errno);
    });
}

void ReportFileError(int textId, const QString& path)
{
    // The message shows the full path through DisplayPath. When the message text is missing, the
    // pattern "%1" shows the path alone.
    const QByteArray fullPath = DisplayPath(FullPathOf(path)).toUtf8();
    const std::string_view argument(fullPath.constData(), static_cast<std::size_t>(fullPath.size()));
    const QString pattern = AfxLoadString(textId);
    const std::string text =
        FormatMessageText(pattern.isEmpty() ? "%1" : pattern.toStdString(), std::span(&argument, 1));
    AfxMessageBox(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), MB_ICONEXCLAMATION);
}

QString FullPathOf(const QString& path)
{
    // An empty path stays empty. realpath resolves links but needs the file to exist; for a file
    // not yet made, the cleaned absolute path is used instead.
    if (path.isEmpty()) return path;
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(NativePath(path).constData(), nullptr),
                                                           &std::free);
    return real ? PathFromNative(real.get()) : AbsolutePathOf(path);
}

QString FolderOf(const QString& path)
{
    const QString absolute = AbsolutePathOf(path);
    const qsizetype slash = absolute.lastIndexOf('/');
    // "/a/b" gives "/a"; "/a" has its slash at index 0, so it gives "/".
    return slash <= 0 ? QStringLiteral("/") : absolute.left(slash);
}

bool PathExists(const QString& path)
{
    struct stat status {};
    // stat follows links, so a link whose target is missing counts as absent.
    return !path.isEmpty() && ::stat(NativePath(path).constData(), &status) == 0;
}

bool PathIsWritable(const QString& path)
{
    // access checks write permission for the real user and group ids.
    return !path.isEmpty() && ::access(NativePath(path).constData(), W_OK) == 0;
}

bool SetWorkingDirectory(const QString& folder)
{
    return ::chdir(NativePath(folder).constData()) == 0;
}
