// The chunks of a RIFF file (WAV, AVI) read one after the other from an
// open file, without holding more than one chunk's header: an id of four
// characters, a 32-bit little-endian size and the payload, padded to an
// even length.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

struct RiffChunk {
    std::string id;               // four characters
    std::uint64_t size = 0;       // of the payload
    std::uint64_t payloadAt = 0;  // file position of the payload
    std::uint64_t end() const { return payloadAt + size + (size & 1); }
};

class RiffReader {
public:
    // Reads `file` (owned by the caller) of `fileSize` bytes.
    RiffReader(std::FILE* file, std::uint64_t fileSize) : file_(file), fileSize_(fileSize) {}

    // The chunk at `at` whose header lies before `limit`; false at the end or
    // when no full header is there. A size that runs past the file is cut
    // to what the file holds.
    bool chunkAt(std::uint64_t at, std::uint64_t limit, RiffChunk& chunk);
    // Four characters at `at` (a list's type), empty when out of the file.
    std::string fourCharactersAt(std::uint64_t at);
    // Up to `count` bytes of the file from `at`.
    std::string bytesAt(std::uint64_t at, std::size_t count);
    std::uint64_t fileSize() const { return fileSize_; }

private:
    bool seek(std::uint64_t at);
    std::FILE* file_;
    std::uint64_t fileSize_;
};

// A 32-bit little-endian value at `at` in `bytes` (0 past its end).
std::uint32_t littleEndian32(const std::string& bytes, std::size_t at);
// The size of the open file, by seeking to its end.
std::uint64_t openFileSize(std::FILE* file);
