// The AVI information dialog's rules that need no window: the texts of its
// fields from what the system's AVI library reports.
#pragma once

#include <cstdint>
#include <string>

// What the AVI library reports about a file (its file information record).
struct AviFileFacts {
    std::uint32_t maxBytesPerSecond = 0;
    std::uint32_t streams = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t scale = 0;
    std::uint32_t rate = 0;
    std::uint32_t length = 0;
    std::string fileType;
};

// The texts of the dialog's value fields.
struct AviFieldTexts {
    std::string fileType;
    std::string maxBytesPerSecond;
    std::string streams;
    std::string width;
    std::string height;
    std::string scale;
    std::string rate;
    std::string framesPerSecond;
    std::string length;
};

// Rate ÷ scale with six decimals ("29.970030" for 30000 / 1001); the empty
// text when either is 0, since such a file gives no frame rate.
std::string framesPerSecondText(std::uint32_t rate, std::uint32_t scale);
// Every field; the numbers as unsigned decimals.
AviFieldTexts aviFieldTexts(const AviFileFacts& facts);
