// How a film's sound is stored: the wave format block of a WAV file's "fmt "
// chunk or an AVI sound stream's "strf" chunk.
#pragma once

#include <string>

constexpr unsigned kTagPcm = 0x0001;
constexpr unsigned kTagMsAdpcm = 0x0002;
constexpr unsigned kTagFloat = 0x0003;
constexpr unsigned kTagALaw = 0x0006;
constexpr unsigned kTagMuLaw = 0x0007;
constexpr unsigned kTagImaAdpcm = 0x0011;
constexpr unsigned kTagMp3 = 0x0055;
constexpr unsigned kTagExtensible = 0xFFFE;

struct SoundFormat {
    unsigned tag = 0;  // for an extensible block, the tag of its sub-format
    unsigned channels = 0;
    unsigned sampleRate = 0;
    unsigned bytesPerSecond = 0;
    unsigned blockAlign = 0;
    unsigned bitsPerSample = 0;
    std::string extension;  // the bytes after the block's size field
    std::string block;      // the whole block as stored, for the system's decoders
};

// False when the block is too short to be one.
bool parseSoundFormat(const std::string& block, SoundFormat& format);

// The codec's usual name: "PCM", "MP3", "AC-3", ... or "format 0x2001"
// for one without a name here.
std::string codecName(unsigned tag);
