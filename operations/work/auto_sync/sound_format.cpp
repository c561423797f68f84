/*
 * Turns a stored wave format block into named fields, and format tags into names for the user.
 * Parsing reads little-endian fields at fixed offsets and takes the later ones only when the block
 * is long enough to hold them. An extensible block ends up with its sub-format's tag, so callers
 * can choose a codec by the tag alone.
 */
#include "operations/work/auto_sync/sound_format.h"

#include <cstdio>

namespace {

// The caller must have checked that `at + count` lies within the bytes. It starts from the highest
// byte: 44 AC gives 0xAC, then 0xAC44, which is 44100.
unsigned littleEndian(const std::string& bytes, std::size_t at, int count)
{
    unsigned value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

}  // namespace

bool parseSoundFormat(const std::string& block, SoundFormat& format)
{
    constexpr std::size_t kPlainSize = 14;  // the old block, without bits per sample
    if (block.size() < kPlainSize) return false;
    // Clears what an earlier parse left, since a short block sets neither the bits per sample nor
    // the extension.
    format = SoundFormat{};
    format.block = block;
    format.tag = littleEndian(block, 0, 2);
    format.channels = littleEndian(block, 2, 2);
    format.sampleRate = littleEndian(block, 4, 4);
    format.bytesPerSecond = littleEndian(block, 8, 4);
    format.blockAlign = littleEndian(block, 12, 2);
    if (block.size() >= 16) format.bitsPerSample = littleEndian(block, 14, 2);
    if (block.size() >= 18) {
        const std::size_t size = littleEndian(block, 16, 2);
        // substr cuts a declared size that runs past the block's end, and a block of exactly 18
        // bytes gives an empty extension.
        format.extension = block.substr(18, size);
    }
    // The extensible block names its codec in the first two bytes of the
    // sub-format identifier, after valid bits (2) and channel mask (4).
    if (format.tag == kTagExtensible && format.extension.size() >= 8) format.tag = littleEndian(format.extension, 6, 2);
    return true;
}

std::string codecName(unsigned tag)
{
    switch (tag) {
    case kTagPcm: return "PCM";
    case kTagMsAdpcm: return "MS-ADPCM";
    case kTagFloat: return "IEEE float";
    case kTagALaw: return "A-law";
    case kTagMuLaw: return "mu-law";
    case kTagImaAdpcm: return "IMA-ADPCM";
    case 0x0031: return "GSM 6.10";
    case 0x0050: return "MPEG audio layer 2";
    case kTagMp3: return "MP3";
    case 0x00FF: return "AAC";
    case 0x0160:
    case 0x0161:
    case 0x0162:
    case 0x0163: return "Windows Media Audio";
    case 0x2000: return "AC-3";
    case 0x2001: return "DTS";
    case 0x674F:
    case 0x6750:
    case 0x6751: return "Vorbis";
    default: break;
    }
    char name[24];
    std::snprintf(name, sizeof name, "format 0x%04X", tag & 0xFFFFu);
    return name;
}
