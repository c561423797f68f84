// A film's sound as stored in a WAV file or in an AVI film's sound stream:
// its format and its coded bytes, handed out piece by piece so that a long
// film is never held whole.
#pragma once

#include <cstdint>
#include <string>

#include "formats/standard_file.h"
#include "operations/work/auto_sync/riff_chunks.h"
#include "operations/work/auto_sync/sound_format.h"

enum class SoundOpening {
    Opened,
    CannotOpen,     // the file cannot be read
    NotSound,       // neither a WAV file nor an AVI film
    NoSoundStream,  // an AVI film without sound
    Damaged,        // the format block or the sound's chunk is missing
};

class SoundSource {
public:
    virtual ~SoundSource();
    const SoundFormat& format() const { return format_; }
    // The next piece of coded sound; false at the end.
    virtual bool nextPiece(std::string& bytes) = 0;
    // How far through the file the pieces have come, and its size (progress).
    virtual std::uint64_t position() const = 0;
    std::uint64_t fileSize() const { return riff_.fileSize(); }
    // The sound begins this long after the film (an AVI stream's start).
    double startDelayMs() const { return startDelayMs_; }
    // Frames per second of the film's picture; 0 when there is none.
    double videoFrameRate() const { return videoFrameRate_; }

protected:
    SoundSource(File file, std::uint64_t size) : file_(std::move(file)), riff_(file_.get(), size) {}
    File file_;
    RiffReader riff_;
    SoundFormat format_;
    double startDelayMs_ = 0;
    double videoFrameRate_ = 0;
};
