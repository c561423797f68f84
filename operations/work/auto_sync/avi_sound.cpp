/*
 * Walks the RIFF chunks of an AVI film and hands out the bytes of one sound stream piece by piece.
 * open has to succeed first: it reads the stream headers, which settle the sound format and the
 * chunk id to look for, and then collects the byte ranges that hold the film's data. nextPiece
 * moves a single file position through those ranges, going down into nested lists and passing over
 * chunks of other streams, and keeps its place between calls.
 */
#include "operations/work/auto_sync/avi_sound.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::size_t kPieceBytes = 1 << 20;

// File offsets of a movie list's chunks: `from` is just past the four-character list type, `to` is
// where the payload ends.
struct Range {
    std::uint64_t from = 0;
    std::uint64_t to = 0;
};

class AviSound : public SoundSource {
public:
    AviSound(File file, std::uint64_t size) : SoundSource(std::move(file), size) {}

    bool open(SoundOpening& why);
    bool nextPiece(std::string& bytes) override;
    std::uint64_t position() const override { return at_; }

private:
    void readHeaders(const RiffChunk& list);
    void readStream(const RiffChunk& list, int number);
    void findMovies(std::uint64_t firstRiffEnd);

    std::string chunkId_;  // "01wb"
    bool haveSound_ = false;
    bool formatRead_ = false;
    int streams_ = 0;
    std::vector<Range> movies_;
    std::size_t movie_ = 0;
    // A stack, innermost list last. It is empty whenever the walk moves on to the next movie
    // range.
    std::vector<std::uint64_t> listEnds_;  // "rec " lists being walked
    std::uint64_t at_ = 0;
    std::uint64_t chunkLeft_ = 0;  // of a sound chunk handed out in parts
    bool chunkPadded_ = false;     // its size is odd: a pad byte follows
};

// The "movi" list among the chunks from `from` to `to`.
bool movieList(RiffReader& riff, std::uint64_t from, std::uint64_t to, Range& movie)
{
    RiffChunk chunk;
    for (std::uint64_t at = from; riff.chunkAt(at, to, chunk); at = chunk.end()) {
        if (chunk.id == "LIST" && riff.fourCharactersAt(chunk.payloadAt) == "movi") {
            movie = {chunk.payloadAt + 4, chunk.payloadAt + chunk.size};
            return true;
        }
    }
    return false;
}

bool AviSound::open(SoundOpening& why)
{
    RiffChunk riff;
    if (!riff_.chunkAt(0, riff_.fileSize(), riff)) {
        why = SoundOpening::Damaged;
        return false;
    }
    // A size too small to hold even the form type can't bound the walk, so the end of the file
    // does. The chunks start at 12, after the id, the size and the form type.
    const std::uint64_t end = riff.size < 4 ? riff_.fileSize() : riff.end();
    RiffChunk chunk;
    for (std::uint64_t at = 12; riff_.chunkAt(at, end, chunk); at = chunk.end())
        if (chunk.id == "LIST" && riff_.fourCharactersAt(chunk.payloadAt) == "hdrl") readHeaders(chunk);
    if (!haveSound_) {
        why = SoundOpening::NoSoundStream;
        return false;
    }
    findMovies(end);
    // A sound stream whose format can't be parsed counts as damage, not as a film without sound.
    if (!formatRead_ || movies_.empty()) {
        why = SoundOpening::Damaged;
        return false;
    }
    at_ = movies_.front().from;
    why = SoundOpening::Opened;
    return true;
}

void AviSound::readHeaders(const RiffChunk& list)
{
    RiffChunk chunk;
    for (std::uint64_t at = list.payloadAt + 4; riff_.chunkAt(at, list.payloadAt + list.size, chunk);
         at = chunk.end()) {
        // Every stream list takes a number, sound or not, because the data chunks are named by the
        // stream's place among all of them.
        if (chunk.id == "LIST" && riff_.fourCharactersAt(chunk.payloadAt) == "strl") readStream(chunk, streams_++);
    }
}

void AviSound::readStream(const RiffChunk& list, int number)
{
    RiffChunk chunk;
    std::string type;
    std::uint32_t scale = 0, rate = 0, start = 0;
    for (std::uint64_t at = list.payloadAt + 4; riff_.chunkAt(at, list.payloadAt + list.size, chunk);
         at = chunk.end()) {
        if (chunk.id == "strh") {
            const std::string header = riff_.bytesAt(chunk.payloadAt, 36);
            if (header.size() < 36) return;
            type = header.substr(0, 4);
            scale = littleEndian32(header, 20);
            rate = littleEndian32(header, 24);
            start = littleEndian32(header, 28);
            // The first video stream with a usable rate decides; rate 24000 with scale 1001 gives
            // 23.976 frames a second.
            if (type == "vids" && videoFrameRate_ == 0 && scale != 0 && rate != 0)
                videoFrameRate_ = static_cast<double>(rate) / scale;
        } else if (chunk.id == "strf" && type == "auds" && !haveSound_) {
            // Set before the format is parsed, so a later sound stream never replaces the first,
            // even when its format is unreadable. The type comes from "strh", which therefore has
            // to stand before "strf".
            haveSound_ = true;
            formatRead_ =
                parseSoundFormat(riff_.bytesAt(chunk.payloadAt, static_cast<std::size_t>(chunk.size)), format_);
            const char digits[3] = {static_cast<char>('0' + number / 10 % 10), static_cast<char>('0' + number % 10), 0};
            chunkId_ = std::string(digits) + "wb";
            // The start is counted in units of scale / rate seconds: start 50, scale 1 and rate
            // 100 give 500 ms. Beginning with 1000.0 keeps the product out of 32-bit arithmetic.
            if (rate != 0) startDelayMs_ = 1000.0 * start * scale / rate;
        }
    }
}

void AviSound::findMovies(std::uint64_t firstRiffEnd)
{
    Range movie;
    if (movieList(riff_, 12, firstRiffEnd, movie)) movies_.push_back(movie);
    // Films past 1 GB go on in further RIFF lists of type "AVIX".
    RiffChunk riff;
    for (std::uint64_t at = firstRiffEnd; riff_.chunkAt(at, riff_.fileSize(), riff); at = riff.end()) {
        if (riff.id != "RIFF" || riff_.fourCharactersAt(riff.payloadAt) != "AVIX") break;
        if (movieList(riff_, riff.payloadAt + 4, riff.end(), movie)) movies_.push_back(movie);
    }
}

bool AviSound::nextPiece(std::string& bytes)
{
    while (movie_ < movies_.size()) {
        // A sound chunk already entered is finished before another header is read. One of 2.5 MiB
        // goes out as pieces of 1, 1 and 0.5 MiB.
        if (chunkLeft_ > 0) {
            bytes = riff_.bytesAt(at_, static_cast<std::size_t>(std::min<std::uint64_t>(kPieceBytes, chunkLeft_)));
            if (bytes.empty()) break;
            at_ += bytes.size();
            chunkLeft_ -= bytes.size();
            // The pad byte is stepped over only after the last piece and is not handed out as
            // sound; without this step the next header would be read one byte early.
            if (chunkLeft_ == 0 && chunkPadded_) ++at_;
            return true;
        }
        while (!listEnds_.empty() && at_ >= listEnds_.back()) listEnds_.pop_back();
        const std::uint64_t limit = listEnds_.empty() ? movies_[movie_].to : listEnds_.back();
        RiffChunk chunk;
        if (!riff_.chunkAt(at_, limit, chunk)) {
            // No further chunk fits in the inner list: the walk resumes at its end in the list
            // around it. Only outside such lists does this mean that the movie range is done.
            if (!listEnds_.empty()) {
                at_ = listEnds_.back();
                listEnds_.pop_back();
                continue;
            }
            if (++movie_ < movies_.size()) at_ = movies_[movie_].from;
            continue;
        }
        if (chunk.id == "LIST") {
            if (riff_.fourCharactersAt(chunk.payloadAt) == "rec ") {
                listEnds_.push_back(chunk.payloadAt + chunk.size);
                // Steps inside the list, past its type, so that its chunks are met one by one;
                // other lists are skipped whole.
                at_ = chunk.payloadAt + 4;
            } else {
                at_ = chunk.end();
            }
            continue;
        }
        // Only the position and the count are set here; the next turn of the loop reads the bytes.
        // An empty sound chunk is passed over, so a piece returned is never empty.
        if (chunk.id == chunkId_ && chunk.size > 0) {
            at_ = chunk.payloadAt;
            chunkLeft_ = chunk.size;
            chunkPadded_ = (chunk.size & 1) != 0;
            continue;
        }
        at_ = chunk.end();
    }
    // Also reached when a read gives no bytes: later calls then return false at once instead of
    // trying again.
    movie_ = movies_.size();
    return false;
}

}  // namespace

std::unique_ptr<SoundSource> openAviSound(File file, SoundOpening& why)
{
    const std::uint64_t size = openFileSize(file.get());
    auto avi = std::make_unique<AviSound>(std::move(file), size);
    // On failure the source is destroyed along with the file it took over, and `why` holds the
    // reason.
    if (!avi->open(why)) return nullptr;
    return avi;
}
