/*
 * Opens a WAV file by walking its chunks to the sample data, then hands that data out in pieces of
 * at most 64 KiB. open() must succeed first: it sets at_ and end_ around the data, and nextPiece()
 * moves at_ forward until the two meet.
 */
#include "operations/work/auto_sync/wave_file.h"

#include <algorithm>

namespace {

constexpr std::size_t kPieceBytes = 1 << 16;

class WaveFile : public SoundSource {
public:
    WaveFile(File file, std::uint64_t size) : SoundSource(std::move(file), size) {}

    bool open(SoundOpening& why)
    {
        RiffChunk riff;
        if (!riff_.chunkAt(0, riff_.fileSize(), riff)) return damaged(why);
        // A size of 0 or one past the file (a recording cut short) reads to the end.
        const std::uint64_t end = riff.size < 4 ? riff_.fileSize() : riff.end();
        bool haveFormat = false;
        RiffChunk chunk;
        // The first chunk follows the 12 bytes of "RIFF", the size and "WAVE".
        for (std::uint64_t at = 12; riff_.chunkAt(at, end, chunk); at = chunk.end()) {
            if (chunk.id == "fmt ") {
                haveFormat =
                    parseSoundFormat(riff_.bytesAt(chunk.payloadAt, static_cast<std::size_t>(chunk.size)), format_);
            } else if (chunk.id == "data") {
                // A format that did not parse counts as none, and without one the data cannot be
                // interpreted.
                if (!haveFormat) return damaged(why);
                at_ = chunk.payloadAt;
                end_ = chunk.payloadAt + chunk.size;
                why = SoundOpening::Opened;
                return true;
            }
        }
        return damaged(why);
    }

    bool nextPiece(std::string& bytes) override
    {
        if (at_ >= end_) return false;
        bytes = riff_.bytesAt(at_, static_cast<std::size_t>(std::min<std::uint64_t>(kPieceBytes, end_ - at_)));
        // An empty read ends the sound for good: with at_ at end_, later calls stop at once.
        if (bytes.empty()) {
            at_ = end_;
            return false;
        }
        // Advances by the bytes received, so a short read continues where it stopped.
        at_ += bytes.size();
        return true;
    }

    std::uint64_t position() const override { return at_; }

private:
    static bool damaged(SoundOpening& why)
    {
        why = SoundOpening::Damaged;
        return false;
    }
    std::uint64_t at_ = 0;
    std::uint64_t end_ = 0;
};

}  // namespace

std::unique_ptr<SoundSource> openWaveFile(File file, SoundOpening& why)
{
    // Taken first, because the next line moves `file` away.
    const std::uint64_t size = openFileSize(file.get());
    auto wave = std::make_unique<WaveFile>(std::move(file), size);
    if (!wave->open(why)) return nullptr;
    return wave;
}
