/*
 * Reads RIFF chunk headers and pieces of payload by file position. Each read seeks first, so calls
 * may come in any order; to walk the chunks, a caller passes one chunk's end() as the next
 * position.
 */
#include "operations/work/auto_sync/riff_chunks.h"

#include <algorithm>

namespace {

// Plain fseek takes a long, which has 32 bits on Windows and cannot reach past 2 GB.
int seekFile(std::FILE* file, std::uint64_t at, int whence)
{
#ifdef _WIN32
    return _fseeki64(file, static_cast<long long>(at), whence);
#else
    return fseeko(file, static_cast<off_t>(at), whence);
#endif
}

std::uint64_t tellFile(std::FILE* file)
{
#ifdef _WIN32
    const long long at = _ftelli64(file);
#else
    const long long at = ftello(file);
#endif
    return at < 0 ? 0 : static_cast<std::uint64_t>(at);
}

}  // namespace

std::uint32_t littleEndian32(const std::string& bytes, std::size_t at)
{
    if (at + 4 > bytes.size()) return 0;
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// Leaves the file at its start; 0 also stands for a failed seek.
std::uint64_t openFileSize(std::FILE* file)
{
    if (seekFile(file, 0, SEEK_END) != 0) return 0;
    const std::uint64_t size = tellFile(file);
    seekFile(file, 0, SEEK_SET);
    return size;
}

bool RiffReader::seek(std::uint64_t at)
{
    return at <= fileSize_ && seekFile(file_, at, SEEK_SET) == 0;
}

std::string RiffReader::bytesAt(std::uint64_t at, std::size_t count)
{
    if (!seek(at)) return std::string();
    const std::uint64_t left = fileSize_ - at;
    std::string bytes(static_cast<std::size_t>(std::min<std::uint64_t>(count, left)), '\0');
    if (bytes.empty()) return bytes;
    // Cut to what was really read, so callers have to check the length.
    bytes.resize(std::fread(&bytes[0], 1, bytes.size(), file_));
    return bytes;
}

std::string RiffReader::fourCharactersAt(std::uint64_t at)
{
    std::string bytes = bytesAt(at, 4);
    return bytes.size() == 4 ? bytes : std::string();
}

bool RiffReader::chunkAt(std::uint64_t at, std::uint64_t limit, RiffChunk& chunk)
{
    if (at + 8 > limit || at + 8 > fileSize_) return false;
    const std::string header = bytesAt(at, 8);
    if (header.size() < 8) return false;
    chunk.id = header.substr(0, 4);
    chunk.payloadAt = at + 8;
    // The check above keeps payloadAt within the file, so this subtraction cannot wrap below 0.
    chunk.size = std::min<std::uint64_t>(littleEndian32(header, 4), fileSize_ - chunk.payloadAt);
    return true;
}
