#include "player/film_probe_win32.h"

#include <windows.h>
#include <vfw.h>

#include <utility>

#include "core/text_ids.h"
#include "player/avi_signature.h"
#include "video/avi_header_check.h"

namespace {

// The AVI file library, initialised for one probe.
class AviLibrary {
public:
    // Each AVIFileInit needs its own AVIFileExit, hence no copying of the guard.
    AviLibrary() { AVIFileInit(); }
    ~AviLibrary() { AVIFileExit(); }
    AviLibrary(const AviLibrary&) = delete;
    AviLibrary& operator=(const AviLibrary&) = delete;
};

template <class Handle, ULONG(WINAPI* Release)(Handle)>
class AviHandle {
public:
    AviHandle() = default;
    ~AviHandle()
    {
        if (handle_) Release(handle_);
    }
    AviHandle(const AviHandle&) = delete;
    AviHandle& operator=(const AviHandle&) = delete;
    Handle* out() { return &handle_; }
    Handle get() const { return handle_; }

private:
    Handle handle_ = nullptr;
};

class FrameDecoder {
public:
    explicit FrameDecoder(PAVISTREAM stream) : decoder_(AVIStreamGetFrameOpen(stream, nullptr)) {}
    ~FrameDecoder()
    {
        if (decoder_) AVIStreamGetFrameClose(decoder_);
    }
    FrameDecoder(const FrameDecoder&) = delete;
    FrameDecoder& operator=(const FrameDecoder&) = delete;
    bool ready() const { return decoder_ != nullptr; }
    // Call only when ready() is true. The frame's picture belongs to the decoder, so only its
    // presence is reported.
    bool decodes(long frame) const { return AVIStreamGetFrame(decoder_, frame) != nullptr; }

private:
    PGETFRAME decoder_;
};

std::string fourCharacterCode(DWORD code)
{
    std::string text;
    for (int i = 0; i < 4; ++i) {
        // The first letter sits in the lowest byte: 0x47504A4D gives "MJPG". Bytes outside
        // printable ASCII become '?', so the code can stand in a message.
        const char c = static_cast<char>((code >> (8 * i)) & 0xFF);
        text += (c >= 0x20 && c < 0x7F) ? c : '?';
    }
    return text;
}

int openProblem(HRESULT result)
{
    switch (result) {
    case AVIERR_FILEOPEN: return kTextFilmHeld;
    case AVIERR_BADFORMAT:
    case AVIERR_UNSUPPORTED: return kTextFilmNotAvi;
    case AVIERR_FILEREAD:
    case AVIERR_NODATA: return kTextFilmDamaged;
    default: return kTextFilmNotAviOrDamaged;
    }
}

FilmProbe refused(int textId, std::vector<std::string> values = {})
{
    FilmProbe probe;
    probe.problem = {textId, std::move(values)};
    return probe;
}

}  // namespace

FilmProbe probeFilm(const std::string& path)
{
    if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) return refused(kTextFilmMissing);
    // A film the file functions can open may still be held by another
    // program; opening it plainly first tells that apart.
    HANDLE plain = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    if (plain == INVALID_HANDLE_VALUE) return refused(kTextFilmHeld);
    char head[kAviSignatureSize] = {};
    DWORD got = 0;
    const BOOL read = ReadFile(plain, head, sizeof head, &got, nullptr);
    CloseHandle(plain);
    if (!read || !hasAviSignature(std::string(head, got))) return refused(kTextFilmNotAvi);
    // The library and its decoders take the header's sizes and rates on trust.
    const AviHeaderCause header = aviHeaderCause(checkAviHeader(path));
    if (header.textId != 0) return refused(header.textId, header.values);

    AviLibrary library;
    AviHandle<PAVIFILE, AVIFileRelease> file;
    const HRESULT opened = AVIFileOpenA(file.out(), path.c_str(), OF_READ | OF_SHARE_DENY_WRITE, nullptr);
    if (opened != AVIERR_OK) return refused(openProblem(opened));
    AviHandle<PAVISTREAM, AVIStreamRelease> stream;
    if (AVIFileGetStream(file.get(), stream.out(), streamtypeVIDEO, 0) != AVIERR_OK) return refused(kTextFilmNoVideo);
    AVISTREAMINFOA info{};
    if (AVIStreamInfoA(stream.get(), &info, sizeof info) != AVIERR_OK) return refused(kTextFilmVideoUnreadable);

    FilmProbe probe;
    probe.shape.rate = {info.dwRate, info.dwScale};
    probe.shape.frameCount = AVIStreamLength(stream.get());
    probe.width = info.rcFrame.right - info.rcFrame.left;
    probe.height = info.rcFrame.bottom - info.rcFrame.top;
    if (!probe.shape.rate.usable()) return refused(kTextFilmNoRate);
    if (probe.shape.frameCount <= 0) return refused(kTextFilmNoFrames);

    FrameDecoder decoder(stream.get());
    if (!decoder.ready()) return refused(kTextFilmNoDecoder, {fourCharacterCode(info.fccHandler)});
    const long first = AVIStreamStart(stream.get());
    const long last = first + probe.shape.frameCount - 1;
    if (!decoder.decodes(first) || !decoder.decodes(last)) return refused(kTextFilmDamaged);
    probe.playable = true;
    return probe;
}
