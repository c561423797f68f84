#include "video/avi_information/avi_information_rules.h"

#include <cstdio>

namespace {

std::string number(std::uint32_t value)
{
    return std::to_string(static_cast<unsigned long>(value));
}

}  // namespace

std::string framesPerSecondText(std::uint32_t rate, std::uint32_t scale)
{
    if (rate == 0 || scale == 0) return std::string();
    char text[64];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(rate) / static_cast<double>(scale));
    return text;
}

AviFieldTexts aviFieldTexts(const AviFileFacts& facts)
{
    AviFieldTexts texts;
    texts.fileType = facts.fileType;
    texts.maxBytesPerSecond = number(facts.maxBytesPerSecond);
    texts.streams = number(facts.streams);
    texts.width = number(facts.width);
    texts.height = number(facts.height);
    texts.scale = number(facts.scale);
    texts.rate = number(facts.rate);
    texts.framesPerSecond = framesPerSecondText(facts.rate, facts.scale);
    texts.length = number(facts.length);
    return texts;
}
