#include "platform/memory_files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include <sys/stat.h>
#include <sys/types.h>

namespace {

// A held file is a row of blocks of this size: it grows without being
// copied, and the blocks of a deleted file serve the next ones, which a run
// writes one after another at about the same size: memory once used needs
// no new pages from the system.
constexpr std::size_t kBlockBytes = 64 * 1024;
using Block = std::unique_ptr<char[]>;

// Never destroyed: a stream closed at the very end of the process still
// hands its blocks back.
std::vector<Block>& spareBlocks()
{
    static auto* blocks = new std::vector<Block>();
    return *blocks;
}

class MemoryFile {
public:
    MemoryFile() = default;
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    ~MemoryFile() { truncate(); }

    std::size_t size() const { return size_; }

    void truncate()
    {
        for (Block& block : blocks_) spareBlocks().push_back(std::move(block));
        blocks_.clear();
        size_ = 0;
    }

    std::size_t read(std::size_t position, char* out, std::size_t count) const
    {
        if (position >= size_) return 0;
        count = std::min(count, size_ - position);
        for (std::size_t done = 0; done < count;) {
            const std::size_t offset = (position + done) % kBlockBytes;
            const std::size_t piece = std::min(count - done, kBlockBytes - offset);
            std::memcpy(out + done, blocks_[(position + done) / kBlockBytes].get() + offset, piece);
            done += piece;
        }
        return count;
    }

    // Writes at `position`; a gap after the end reads as zero bytes.
    void write(std::size_t position, const char* in, std::size_t count)
    {
        if (position > size_) place(size_, nullptr, position - size_);
        place(position, in, count);
    }

private:
    // Copies `count` bytes (zero bytes without `in`) to `position`.
    void place(std::size_t position, const char* in, std::size_t count)
    {
        for (std::size_t done = 0; done < count;) {
            const std::size_t at = position + done;
            while (blocks_.size() <= at / kBlockBytes) blocks_.push_back(newBlock());
            const std::size_t offset = at % kBlockBytes;
            const std::size_t piece = std::min(count - done, kBlockBytes - offset);
            char* target = blocks_[at / kBlockBytes].get() + offset;
            if (in) std::memcpy(target, in + done, piece);
            else std::memset(target, 0, piece);
            done += piece;
        }
        size_ = std::max(size_, position + count);
    }

    static Block newBlock()
    {
        std::vector<Block>& spare = spareBlocks();
        if (spare.empty()) return Block(new char[kBlockBytes]);
        Block block = std::move(spare.back());
        spare.pop_back();
        return block;
    }

    std::vector<Block> blocks_;
    std::size_t size_ = 0;
};

// The streams open on a file and the held folder share it, so a file
// deleted while a stream reads it stays readable until that closes.
using Bytes = std::shared_ptr<MemoryFile>;

struct HeldFiles {
    std::string folder;
    std::map<std::string, Bytes> files;
};

HeldFiles& held()
{
    static auto* files = new HeldFiles();
    return *files;
}

#ifdef __GLIBC__
// A stream on one held file, with its own position, as a second fopen of a
// disk file has.
struct Stream {
    Bytes file;
    std::size_t position = 0;
    bool append = false;
};

ssize_t readStream(void* cookie, char* buffer, std::size_t size)
{
    Stream& stream = *static_cast<Stream*>(cookie);
    const std::size_t count = stream.file->read(stream.position, buffer, size);
    stream.position += count;
    return static_cast<ssize_t>(count);
}

ssize_t writeStream(void* cookie, const char* buffer, std::size_t size)
{
    Stream& stream = *static_cast<Stream*>(cookie);
    if (stream.append) stream.position = stream.file->size();
    stream.file->write(stream.position, buffer, size);
    stream.position += size;
    return static_cast<ssize_t>(size);
}

int seekStream(void* cookie, off64_t* offset, int whence)
{
    Stream& stream = *static_cast<Stream*>(cookie);
    const long long base = whence == SEEK_SET   ? 0
                           : whence == SEEK_CUR ? static_cast<long long>(stream.position)
                                                : static_cast<long long>(stream.file->size());
    const long long target = base + *offset;
    if (target < 0) {
        errno = EINVAL;
        return -1;
    }
    stream.position = static_cast<std::size_t>(target);
    *offset = target;
    return 0;
}

int closeStream(void* cookie)
{
    delete static_cast<Stream*>(cookie);
    return 0;
}

std::FILE* openStream(const Bytes& file, const char* mode)
{
    if (mode[0] == 'w') file->truncate();
    auto* stream = new Stream{file, 0, mode[0] == 'a'};
    std::FILE* opened = fopencookie(stream, mode, {readStream, writeStream, seekStream, closeStream});
    if (!opened) delete stream;
    return opened;
}

constexpr bool kMemoryFilesWork = true;
#else
std::FILE* openStream(const Bytes&, const char*)
{
    errno = ENOSYS;
    return nullptr;
}

constexpr bool kMemoryFilesWork = false;
#endif

}  // namespace

bool holdFilesInMemory(const std::string& folder)
{
    if (folder.empty() || !kMemoryFilesWork) return false;
    releaseFilesInMemory();
    held().folder = folder;
    return true;
}

void releaseFilesInMemory()
{
    HeldFiles& files = held();
    files.files.clear();
    for (Block& block : spareBlocks()) block.reset();
    spareBlocks().clear();
    files.folder.clear();
}

bool isHeldInMemory(const std::string& path)
{
    const std::string& folder = held().folder;
    return !folder.empty() && path.size() > folder.size() + 1 && path.compare(0, folder.size(), folder) == 0 &&
           (path[folder.size()] == '/' || path[folder.size()] == '\\');
}

std::FILE* openFile(const std::string& path, const char* mode)
{
    if (!isHeldInMemory(path)) return std::fopen(path.c_str(), mode);
    std::map<std::string, Bytes>& files = held().files;
    auto file = files.find(path);
    if (file == files.end()) {
        if (mode[0] == 'r') {
            errno = ENOENT;
            return nullptr;
        }
        file = files.emplace(path, std::make_shared<MemoryFile>()).first;
    }
    return openStream(file->second, mode);
}

bool deleteFile(const std::string& path)
{
    if (!isHeldInMemory(path)) return std::remove(path.c_str()) == 0;
    if (held().files.erase(path) == 0) {
        errno = ENOENT;
        return false;
    }
    return true;
}

bool regularFileSize(const std::string& path, unsigned long long& size)
{
    if (isHeldInMemory(path)) {
        const auto file = held().files.find(path);
        if (file == held().files.end()) return false;
        size = file->second->size();
        return true;
    }
    struct stat status;
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    size = static_cast<unsigned long long>(status.st_size);
    return true;
}
