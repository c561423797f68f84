/*
 * Formats the facts of an AVI file as field texts and scans a file's chunks for a stream header
 * with a scale or rate of 0. The dialog runs the scan before the AVI library opens the file, and
 * formats the texts after the library has reported. The scan moves forward only and answers false
 * as soon as a read or skip fails.
 */
#include "video/avi_information/avi_information_rules.h"

#include <climits>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::uint32_t kStreamHeaderScaleOffset = 20;
// Scale takes bytes 20 to 23 and rate bytes 24 to 27, so 28 bytes are needed to read both.
constexpr std::uint32_t kStreamHeaderLeast = 28;
// Chunks looked at before the scan gives up: far more than a header list holds.
constexpr int kChunkLimit = 1000;

std::string number(std::uint32_t value)
{
    return std::to_string(static_cast<unsigned long>(value));
}

std::uint32_t littleEndian(const unsigned char* bytes)
{
    // The bytes 10 27 00 00 (hex) give 16 + 39 * 256 = 10000. The top byte is made unsigned before
    // the shift, which could otherwise run into the sign bit of an int.
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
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

    // A file that could not be opened fails here like a short one, so callers need no separate
    // check.
    bool read(unsigned char* bytes, std::size_t count) { return file_ && std::fread(bytes, 1, count, file_) == count; }
    bool skip(std::uint32_t count)
    {
        // A larger count would not fit the long that fseek takes.
        if (!file_ || count > static_cast<std::uint32_t>(LONG_MAX)) return false;
        return std::fseek(file_, static_cast<long>(count), SEEK_CUR) == 0;
    }

private:
    std::FILE* file_;
};

}  // namespace

std::string framesPerSecondText(std::uint32_t rate, std::uint32_t scale)
{
    if (rate == 0 || scale == 0) return std::string();
    char text[64];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(rate) / static_cast<double>(scale));
    return text;
}

AviFieldTexts aviFieldTexts(const AviFileFacts& facts)
{
    AviFieldTexts texts;
    texts.fileType = facts.fileType;
    texts.maxBytesPerSecond = number(facts.maxBytesPerSecond);
    texts.streams = number(facts.streams);
    texts.width = number(facts.width);
    texts.height = number(facts.height);
    texts.scale = number(facts.scale);
    texts.rate = number(facts.rate);
    texts.framesPerSecond = framesPerSecondText(facts.rate, facts.scale);
    texts.length = number(facts.length);
    return texts;
}

bool hasStreamWithoutRate(const std::string& path)
{
    ByteFile file(path);
    unsigned char head[12];
    if (!file.read(head, sizeof head) || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "AVI ", 4) != 0)
        return false;
    // The header list and its stream lists are stepped into; every other
    // chunk and list is stepped over, up to the list of the film's frames.
    for (int chunk = 0; chunk < kChunkLimit; ++chunk) {
        unsigned char id[8];
        if (!file.read(id, sizeof id)) return false;
        const std::uint32_t size = littleEndian(id + 4);
        if (std::memcmp(id, "LIST", 4) == 0) {
            unsigned char kind[4];
            if (size < 4 || !file.read(kind, sizeof kind)) return false;
            // Continuing without a skip makes the list's first child the next chunk read. Nesting
            // is thus flattened, and the ends of lists need no tracking.
            if (std::memcmp(kind, "hdrl", 4) == 0 || std::memcmp(kind, "strl", 4) == 0) continue;
            if (std::memcmp(kind, "movi", 4) == 0) return false;
            // The size includes the four kind bytes already read, and an odd chunk is followed by
            // a pad byte: size 101 skips 101 - 4 + 1 = 98.
            if (!file.skip(size - 4 + (size & 1))) return false;
            continue;
        }
        // A stream header shorter than 28 bytes is stepped over like any other chunk.
        if (std::memcmp(id, "strh", 4) == 0 && size >= kStreamHeaderLeast) {
            unsigned char header[kStreamHeaderLeast];
            if (!file.read(header, sizeof header)) return false;
            if (littleEndian(header + kStreamHeaderScaleOffset) == 0 ||
                littleEndian(header + kStreamHeaderScaleOffset + 4) == 0)
                return true;
            // A header of 56 bytes leaves 28 to skip.
            if (!file.skip(size - kStreamHeaderLeast + (size & 1))) return false;
            continue;
        }
        if (!file.skip(size + (size & 1))) return false;
    }
    return false;
}
