#include "soundfile.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace {

// The formats the mixer decodes as it plays announce themselves in their first
// bytes, as the mixer itself tells them apart. Everything else it reads whole:
// MIDI ("MThd") and, as its last guess, a tracker module.
bool IsStreamedFormat(const unsigned char* head, ssize_t length)
{
    const auto starts = [&](const char* text, ssize_t at = 0) {
        const auto size = static_cast<ssize_t>(std::strlen(text));
        return length >= at + size && std::memcmp(head + at, text, static_cast<std::size_t>(size)) == 0;
    };
    if (starts("RIFF")) return starts("WAVE", 8);  // a RIFF file of any other kind is guessed a module
    for (const char* signature : {"FORM", "OggS", "fLaC", "ID3"}) {
        if (starts(signature)) return true;
    }
    return length >= 2 && head[0] == 0xff && (head[1] & 0xe0) == 0xe0;  // an MPEG audio frame
}

bool WorthOpening(int fd, const struct stat& info)
{
    if (info.st_size <= kLargestWholeFile) return true;
    unsigned char head[12];
    return IsStreamedFormat(head, pread(fd, head, sizeof head, 0));
}

// The file as the mixer sees it. Until the opening is over, reads are counted
// and checked against the limit and against `abandoned`, so neither a huge
// file nor a newer press waits on a probe that walks the whole file.
struct Source {
    int fd;
    std::function<bool()> abandoned;
    std::atomic<bool> opening{true};
    long long readWhileOpening = 0;
};

Source& SourceOf(SDL_RWops* ops)
{
    return *static_cast<Source*>(ops->hidden.unknown.data1);
}

Sint64 SDLCALL SourceSize(SDL_RWops* ops)
{
    struct stat info;
    return fstat(SourceOf(ops).fd, &info) == 0 ? Sint64(info.st_size) : -1;
}

Sint64 SDLCALL SourceSeek(SDL_RWops* ops, Sint64 offset, int whence)
{
    Source& source = SourceOf(ops);
    if (source.opening && source.abandoned()) return SDL_SetError("a newer sound was asked for");
    const int origin = whence == RW_SEEK_SET ? SEEK_SET : whence == RW_SEEK_CUR ? SEEK_CUR : SEEK_END;
    const off_t position = lseek(source.fd, off_t(offset), origin);
    return position < 0 ? SDL_SetError("cannot seek in the sound file") : Sint64(position);
}

bool MayRead(Source& source, std::size_t bytes)
{
    if (!source.opening) return true;
    if (source.abandoned()) {
        SDL_SetError("a newer sound was asked for");
        return false;
    }
    if (bytes > std::size_t(kOpeningReadLimit - source.readWhileOpening)) {
        SDL_SetError("not a sound file: probing it reads too much");
        return false;
    }
    return true;
}

std::size_t SDLCALL SourceRead(SDL_RWops* ops, void* buffer, std::size_t size, std::size_t count)
{
    Source& source = SourceOf(ops);
    if (size == 0 || count == 0) return 0;
    if (count > SIZE_MAX / size || !MayRead(source, size * count)) return 0;
    const std::size_t wanted = size * count;
    std::size_t got = 0;
    while (got < wanted) {
        const ssize_t n = read(source.fd, static_cast<char*>(buffer) + got, wanted - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += std::size_t(n);
    }
    if (source.opening) source.readWhileOpening += static_cast<long long>(got);
    return got / size;
}

std::size_t SDLCALL SourceWrite(SDL_RWops*, const void*, std::size_t, std::size_t)
{
    SDL_SetError("sound files are read only");
    return 0;
}

int SDLCALL SourceClose(SDL_RWops* ops)
{
    Source* source = &SourceOf(ops);
    close(source->fd);
    delete source;
    SDL_FreeRW(ops);
    return 0;
}

SDL_RWops* MakeSource(int fd, std::function<bool()> abandoned)
{
    SDL_RWops* ops = SDL_AllocRW();
    if (!ops) return nullptr;
    ops->type = SDL_RWOPS_UNKNOWN;
    ops->size = SourceSize;
    ops->seek = SourceSeek;
    ops->read = SourceRead;
    ops->write = SourceWrite;
    ops->close = SourceClose;
    ops->hidden.unknown.data1 = new Source{fd, std::move(abandoned)};
    return ops;
}

}  // namespace

Mix_Music* OpenSoundFile(const char* path, std::function<bool()> abandoned)
{
    struct stat info;
    if (stat(path, &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
    // Without blocking: a named pipe or a device node swapped in after the check cannot hang the thread.
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || !WorthOpening(fd, info)) {
        close(fd);
        return nullptr;
    }
    SDL_RWops* ops = MakeSource(fd, std::move(abandoned));
    if (!ops) {
        close(fd);
        return nullptr;
    }
    Source& source = SourceOf(ops);
    Mix_Music* music = Mix_LoadMUS_RW(ops, 1);  // closes ops when it fails, and later with the music
    if (music) source.opening = false;
    return music;
}
