// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundfile.h"

#include "aiffcheck.h"
#include "flaccheck.h"
#include "mp3check.h"
#include "oggcheck.h"
#include "wavcheck.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>

namespace {

// The formats the mixer is given, each recognised by its own signature and
// checked before its own decoder is named for it: the mixer's guess would hand
// anything it does not recognise to a tracker module loader.
struct CheckedFormat {
    bool (*announces)(const unsigned char* head, std::size_t length);
    std::optional<SoundView> (*check)(int fd, long long fileSize, const std::function<bool()>& abandoned);
    Mix_MusicType decoder;
    // Whether the decoder ends quietly when a read fails while it opens the
    // file. libmpg123 prints a complaint for it; its opening reads little anyway.
    bool endsQuietly;
};

template <std::optional<SoundView> (*Check)(int, long long)>
std::optional<SoundView> CheckWhole(int fd, long long fileSize, const std::function<bool()>&)
{
    return Check(fd, fileSize);
}

constexpr CheckedFormat kCheckedFormats[] = {
    {IsWaveFile, CheckWhole<CheckWaveFile>, MUS_WAV, true},
    {IsAiffFile, CheckWhole<CheckAiffFile>, MUS_WAV, true},  // the mixer's WAV reader reads AIFF too
    {IsFlacFile, CheckWhole<CheckFlacFile>, MUS_FLAC, true},
    {IsMp3File, CheckWhole<CheckMp3File>, MUS_MP3, false},
    {IsVorbisFile, CheckOggFile, MUS_OGG, true},
    {IsOpusFile, CheckOggFile, MUS_OPUS, true},
};

struct Recognised {
    SoundView view;
    Mix_MusicType decoder;
    bool endsQuietly;
};

std::optional<Recognised> Recognise(int fd, long long fileSize, const std::function<bool()>& abandoned)
{
    unsigned char head[36];
    const ssize_t read = pread(fd, head, sizeof head, 0);
    const std::size_t length = read > 0 ? std::size_t(read) : 0;
    for (const CheckedFormat& format : kCheckedFormats) {
        if (!format.announces(head, length)) continue;
        std::optional<SoundView> view = format.check(fd, fileSize, abandoned);
        if (!view) return std::nullopt;
        return Recognised{std::move(*view), format.decoder, format.endsQuietly};
    }
    return std::nullopt;
}

// The file as the mixer sees it: the checked view of it.
// Until the opening is over, reads are counted and checked against the limit
// and against `abandoned`, so neither a huge file nor a newer press waits on a
// probe that walks the whole file.
struct Source {
    int fd;
    std::function<bool()> abandoned;
    SoundView view;
    std::atomic<bool> opening{true};
    long long readWhileOpening = 0;
    long long position = 0;
};

Source& SourceOf(SDL_RWops* ops)
{
    return *static_cast<Source*>(ops->hidden.unknown.data1);
}

long long HeaderSize(const Source& source)
{
    return static_cast<long long>(source.view.header.size());
}

Sint64 SDLCALL SourceSize(SDL_RWops* ops)
{
    const Source& source = SourceOf(ops);
    return HeaderSize(source) + source.view.dataBytes;
}

Sint64 SDLCALL SourceSeek(SDL_RWops* ops, Sint64 offset, int whence)
{
    // Seeking costs nothing, so it never fails on purpose: a decoder that
    // cannot seek back prints its complaint; a failed read ends it quietly.
    Source& source = SourceOf(ops);
    Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? source.position : SourceSize(ops);
    if (base < 0 || (offset > 0 && base > INT64_MAX - offset) || base + offset < 0)
        return SDL_SetError("cannot seek in the sound file");
    source.position = base + offset;
    return source.position;
}

bool MayRead(Source& source, std::size_t bytes)
{
    if (!source.opening) return true;
    // A read that returns nothing without errno is the file's end, which some
    // decoders look behind again and again.
    if (source.abandoned()) {
        SDL_SetError("a newer sound was asked for");
        errno = ECANCELED;
        return false;
    }
    if (bytes > std::size_t(kOpeningReadLimit - source.readWhileOpening)) {
        SDL_SetError("not a sound file: probing it reads too much");
        errno = EFBIG;
        return false;
    }
    return true;
}

// The view's own header, served from memory; what follows it comes from the file.
std::size_t ReadHeader(Source& source, char* buffer, std::size_t wanted)
{
    if (source.position >= HeaderSize(source)) return 0;
    const auto bytes = std::min<std::size_t>(wanted, std::size_t(HeaderSize(source) - source.position));
    std::memcpy(buffer, source.view.header.data() + source.position, bytes);
    source.position += static_cast<long long>(bytes);
    return bytes;
}

std::size_t ReadFile(Source& source, char* buffer, std::size_t wanted)
{
    std::size_t got = 0;
    while (got < wanted) {
        const long long intoData = source.position - HeaderSize(source);
        if (intoData >= source.view.dataBytes) break;
        const long long at = source.view.dataOffset + intoData;
        const auto most = std::min<std::size_t>(wanted - got, std::size_t(source.view.dataBytes - intoData));
        const ssize_t n = pread(source.fd, buffer + got, most, off_t(at));
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = EIO;  // the file shrank under the view: an error, not its end
        if (n <= 0) break;
        got += std::size_t(n);
        source.position += n;
    }
    return got;
}

std::size_t SDLCALL SourceRead(SDL_RWops* ops, void* buffer, std::size_t size, std::size_t count)
{
    Source& source = SourceOf(ops);
    if (size == 0 || count == 0) return 0;
    if (count > SIZE_MAX / size || !MayRead(source, size * count)) return 0;
    const std::size_t wanted = size * count;
    char* bytes = static_cast<char*>(buffer);
    const std::size_t fromHeader = ReadHeader(source, bytes, wanted);
    const std::size_t got = fromHeader + ReadFile(source, bytes + fromHeader, wanted - fromHeader);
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

SDL_RWops* MakeSource(int fd, std::function<bool()> abandoned, SoundView view)
{
    SDL_RWops* ops = SDL_AllocRW();
    if (!ops) return nullptr;
    ops->type = SDL_RWOPS_UNKNOWN;
    ops->size = SourceSize;
    ops->seek = SourceSeek;
    ops->read = SourceRead;
    ops->write = SourceWrite;
    ops->close = SourceClose;
    ops->hidden.unknown.data1 = new Source{fd, std::move(abandoned), std::move(view)};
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
    std::optional<Recognised> sound;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) sound = Recognise(fd, info.st_size, abandoned);
    if (!sound) {
        close(fd);
        return nullptr;
    }
    if (!sound->endsQuietly) abandoned = [] { return false; };
    SDL_RWops* ops = MakeSource(fd, std::move(abandoned), std::move(sound->view));
    if (!ops) {
        close(fd);
        return nullptr;
    }
    Source& source = SourceOf(ops);
    // Closes ops when it fails, and later with the music.
    Mix_Music* music = Mix_LoadMUSType_RW(ops, sound->decoder, 1);
    if (music) source.opening = false;
    return music;
}
