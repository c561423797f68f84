#include "video/avi_header_check.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "core/text_ids.h"

namespace {

// Offsets in the chunks' data.
constexpr std::uint32_t kMainHeaderTotalFrames = 16;
constexpr std::uint32_t kMainHeaderWidth = 32;
constexpr std::uint32_t kMainHeaderLeast = 40;
constexpr std::uint32_t kStreamHeaderScale = 20;
constexpr std::uint32_t kStreamHeaderLength = 32;
constexpr std::uint32_t kStreamHeaderLeast = 36;
constexpr std::uint32_t kBitmapHeaderBytes = 40;  // what the system reads of a video format
constexpr std::uint32_t kBitmapWidth = 4;
constexpr std::uint32_t kBitmapBitCount = 14;
constexpr std::uint32_t kBitmapCompression = 16;
constexpr std::uint32_t kUncompressed = 0;
// Chunks looked at before the scan gives up: far more than a header list holds.
constexpr int kChunkLimit = 1000;

std::uint32_t littleEndian(const unsigned char* bytes)
{
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

std::int32_t signedLittleEndian(const unsigned char* bytes)
{
    const std::uint32_t value = littleEndian(bytes);
    return value <= static_cast<std::uint32_t>(INT32_MAX) ? static_cast<std::int32_t>(value)
                                                          : -static_cast<std::int32_t>(~value) - 1;
}

class ByteFile {
public:
    explicit ByteFile(const std::string& path) : file_(std::fopen(path.c_str(), "rb")) {}
    ~ByteFile()
    {
        if (file_) std::fclose(file_);
    }
    ByteFile(const ByteFile&) = delete;
    ByteFile& operator=(const ByteFile&) = delete;

    bool read(unsigned char* bytes, std::size_t count) { return file_ && std::fread(bytes, 1, count, file_) == count; }
    bool skip(std::uint32_t count)
    {
        if (!file_ || count > static_cast<std::uint32_t>(LONG_MAX)) return false;
        return std::fseek(file_, static_cast<long>(count), SEEK_CUR) == 0;
    }

private:
    std::FILE* file_;
};

// What the header list says, as far as it was read.
struct HeaderFacts {
    bool mainHeader = false;
    std::uint32_t totalFrames = 0;
    std::uint32_t mainWidth = 0;
    std::uint32_t mainHeight = 0;
    bool streamWithoutRate = false;
    bool video = false;  // the first video stream's header was read
    std::uint32_t videoLength = 0;
    bool pictureRead = false;
    bool pictureCutShort = false;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;
};

// The stream whose format follows in its list.
enum class StreamKind { None, FirstVideo, Other };

bool frameTooLarge(std::int64_t width, std::int64_t height)
{
    return width > kMaxFrameSide || height > kMaxFrameSide || width * height > kMaxFramePixels;
}

bool depthIsPossible(std::uint16_t bitCount, std::uint32_t compression)
{
    if (compression != kUncompressed) return true;  // the decoder's own business
    return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 || bitCount == 32;
}

// Reads one chunk's data of `size` bytes that the scan looks into; false when
// the file ends first.
bool readChunk(ByteFile& file, std::uint32_t size, unsigned char* bytes, std::uint32_t wanted)
{
    const std::uint32_t taken = size < wanted ? size : wanted;
    if (!file.read(bytes, taken)) return false;
    return file.skip(size - taken + (size & 1));
}

// Steps into the header list and its stream lists and over everything else,
// up to the list of the film's frames.
HeaderFacts readHeaderList(ByteFile& file)
{
    HeaderFacts facts;
    StreamKind stream = StreamKind::None;
    for (int chunk = 0; chunk < kChunkLimit; ++chunk) {
        unsigned char id[8];
        if (!file.read(id, sizeof id)) return facts;
        const std::uint32_t size = littleEndian(id + 4);
        if (std::memcmp(id, "LIST", 4) == 0) {
            unsigned char kind[4];
            if (size < 4 || !file.read(kind, sizeof kind)) return facts;
            if (std::memcmp(kind, "hdrl", 4) == 0) continue;
            if (std::memcmp(kind, "strl", 4) == 0) {
                stream = StreamKind::None;
                continue;
            }
            if (std::memcmp(kind, "movi", 4) == 0) return facts;
            if (!file.skip(size - 4 + (size & 1))) return facts;
            continue;
        }
        unsigned char data[kMainHeaderLeast > kStreamHeaderLeast ? kMainHeaderLeast : kStreamHeaderLeast] = {};
        if (std::memcmp(id, "avih", 4) == 0 && size >= kMainHeaderLeast) {
            if (!readChunk(file, size, data, kMainHeaderLeast)) return facts;
            facts.mainHeader = true;
            facts.totalFrames = littleEndian(data + kMainHeaderTotalFrames);
            facts.mainWidth = littleEndian(data + kMainHeaderWidth);
            facts.mainHeight = littleEndian(data + kMainHeaderWidth + 4);
        } else if (std::memcmp(id, "strh", 4) == 0 && size >= kStreamHeaderLeast) {
            if (!readChunk(file, size, data, kStreamHeaderLeast)) return facts;
            if (littleEndian(data + kStreamHeaderScale) == 0 || littleEndian(data + kStreamHeaderScale + 4) == 0)
                facts.streamWithoutRate = true;
            stream = StreamKind::Other;
            if (std::memcmp(data, "vids", 4) == 0 && !facts.video) {
                facts.video = true;
                facts.videoLength = littleEndian(data + kStreamHeaderLength);
                stream = StreamKind::FirstVideo;
            }
        } else if (std::memcmp(id, "strf", 4) == 0 && stream == StreamKind::FirstVideo) {
            unsigned char picture[kBitmapHeaderBytes] = {};
            const bool whole = size >= kBitmapHeaderBytes;
            if (!readChunk(file, size, picture, kBitmapHeaderBytes)) return facts;
            facts.pictureRead = true;
            facts.pictureCutShort = !whole;
            facts.width = signedLittleEndian(picture + kBitmapWidth);
            facts.height = signedLittleEndian(picture + kBitmapWidth + 4);
            facts.bitCount = static_cast<std::uint16_t>(picture[kBitmapBitCount] | (picture[kBitmapBitCount + 1] << 8));
            facts.compression = littleEndian(picture + kBitmapCompression);
            stream = StreamKind::Other;
        } else if (!file.skip(size + (size & 1))) {
            return facts;
        }
    }
    return facts;
}

AviHeaderCheck faulted(AviHeaderFault fault)
{
    AviHeaderCheck check;
    check.fault = fault;
    return check;
}

AviHeaderCheck tooLarge(std::int64_t width, std::int64_t height)
{
    AviHeaderCheck check = faulted(AviHeaderFault::FrameTooLarge);
    check.width = width;
    check.height = height;
    return check;
}

}  // namespace

AviHeaderCheck checkAviHeader(const std::string& path)
{
    ByteFile file(path);
    unsigned char head[12];
    if (!file.read(head, sizeof head) || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "AVI ", 4) != 0)
        return AviHeaderCheck{};
    const HeaderFacts facts = readHeaderList(file);
    if (facts.streamWithoutRate) return faulted(AviHeaderFault::StreamWithoutRate);
    if (facts.pictureRead) {
        // A negative height is a picture stored top down.
        const std::int64_t width = facts.width;
        const std::int64_t height = facts.height < 0 ? -static_cast<std::int64_t>(facts.height) : facts.height;
        if (facts.pictureCutShort || width <= 0 || height == 0 || !depthIsPossible(facts.bitCount, facts.compression))
            return faulted(AviHeaderFault::PictureDamaged);
        if (frameTooLarge(width, height)) return tooLarge(width, height);
    }
    if (facts.mainHeader && frameTooLarge(facts.mainWidth, facts.mainHeight))
        return tooLarge(facts.mainWidth, facts.mainHeight);
    if (facts.mainHeader && facts.video && facts.videoLength > 0 && facts.totalFrames > facts.videoLength) {
        AviHeaderCheck check = faulted(AviHeaderFault::FramesBeyondVideo);
        check.countedFrames = facts.totalFrames;
        check.videoFrames = facts.videoLength;
        return check;
    }
    return AviHeaderCheck{};
}

AviHeaderCause aviHeaderCause(const AviHeaderCheck& check)
{
    switch (check.fault) {
    case AviHeaderFault::None: return {};
    case AviHeaderFault::StreamWithoutRate: return {kTextFilmNoRate, {}};
    case AviHeaderFault::FrameTooLarge:
        return {kTextFilmFrameTooLarge, {std::to_string(check.width), std::to_string(check.height)}};
    case AviHeaderFault::PictureDamaged: return {kTextFilmPictureDamaged, {}};
    case AviHeaderFault::FramesBeyondVideo:
        return {kTextFilmFramesBeyondVideo, {std::to_string(check.countedFrames), std::to_string(check.videoFrames)}};
    }
    return {};
}
