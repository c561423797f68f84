// The check of an AVI file's header list made before the file is handed to
// the system's video functions, which take its sizes and rates on trust: a
// frame of 0x7FFFFFFF x 0x7FFFFFFF pixels makes them overrun their memory,
// a rate of 0 makes them divide by it. Sublira's AVI information and the
// player both refuse such a file with the cause instead.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class AviHeaderFault {
    None,               // nothing the system cannot take (also: no AVI file, cut short)
    StreamWithoutRate,  // a stream header gives a scale or a rate of 0
    FrameTooLarge,      // more pixels than any film has, or a side beyond kMaxFrameSide
    PictureDamaged,     // the video's picture format gives no size or an impossible depth
    FramesBeyondVideo,  // the main header counts more frames than the video stream holds
};

// The largest side, and the most pixels, of a frame the check lets through:
// enough for films of 16384 pixels across, and small enough that a decoded
// frame's bytes stay far inside 32-bit sizes.
constexpr std::int64_t kMaxFrameSide = 16384;
constexpr std::int64_t kMaxFramePixels = std::int64_t{1} << 26;

struct AviHeaderCheck {
    AviHeaderFault fault = AviHeaderFault::None;
    // FrameTooLarge: the size given; FramesBeyondVideo: the two counts.
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t countedFrames = 0;
    std::uint32_t videoFrames = 0;
    bool passed() const { return fault == AviHeaderFault::None; }
};

// Reads the header list of the file at `path`. A file that is no AVI file,
// cannot be read or is cut short passes: the system's library refuses it by
// itself, and says why.
AviHeaderCheck checkAviHeader(const std::string& path);

// The cause as a language text and the values for its "%s" marks, so that
// each program shows it in its own words (see fillPlaceholders).
struct AviHeaderCause {
    int textId = 0;
    std::vector<std::string> values;
};
AviHeaderCause aviHeaderCause(const AviHeaderCheck& check);
