#include "formats/detect_format.h"

#include <cstdio>
#include <cstring>

#include "core/language_texts.h"
#include "core/messages.h"
#include "core/text_encoding.h"
#include "core/text_ids.h"
#include "formats/refusal.h"
#include "formats/standard_file.h"

namespace {

// The opening as the patterns see it: a space and zero bytes, overwritten
// by what the file supplies, so positions 15 and above are always zero.
struct Opening {
    char bytes[50] = {' '};

    bool digit(int at) const { return bytes[at] >= '0' && bytes[at] <= '9'; }
    bool is(int at, char c) const { return bytes[at] == c; }
    bool has(int at, const char* literal) const { return std::memcmp(bytes + at, literal, std::strlen(literal)) == 0; }
    // "close" at some position 1..17 with "open" right after it.
    bool pairAfterOpening(char open, char close) const
    {
        if (!is(0, open)) return false;
        for (int i = 1; i <= 17; ++i)
            if (is(i, close) && is(i + 1, open)) return true;
        return false;
    }
};

bool isClock2(const Opening& o)
{
    return o.digit(0) && o.digit(1) && o.is(2, ':') && o.digit(3) && o.digit(4) && o.is(5, ':') && o.digit(6) &&
           o.digit(7) && o.is(8, ':');
}

bool isClock1(const Opening& o)
{
    return o.digit(0) && o.is(1, ':') && o.digit(2) && o.digit(3) && o.is(4, ':') && o.digit(5) && o.digit(6) &&
           o.is(7, ':');
}

constexpr std::size_t kRefusalOpeningBytes = 1024;
// Enough of a file for the first kilobyte of its text in any encoding.
constexpr std::size_t kOpeningFileBytes = 4 * kRefusalOpeningBytes;

// The opening of a file's text: a Unicode file's mark is left out and UTF-16
// read as UTF-8, since times and separators are ASCII in every format.
std::string openingText(const std::string& bytes)
{
    const FileEncoding encoding = encodingOfBytes(bytes);
    if (!encoding.mark) return bytes;
    const std::string text = utf8FromFile(bytes, encoding);
    return text.substr(0, characterBoundary(text, kRefusalOpeningBytes, true));
}

bool isSrt(const Opening& o)
{
    // Expects a one-digit counter alone on its line, a CR LF line end and then a digit, as in
    // "1\r\n00:".
    return o.digit(0) && o.is(1, '\r') && o.is(2, '\n') && o.digit(3);
}

void warn(WindowHandle owner, int textId)
{
    showTextMessage(owner, textId, kTextWarningCaption, Icon::Error, Buttons::Ok);
}

}  // namespace

SubtitleFormat formatOfOpeningBytes(const std::string& firstBytes)
{
    Opening o;
    // A shorter file leaves zeros behind its last byte, and an empty one leaves the initial space,
    // which matches no pattern.
    std::memcpy(o.bytes, firstBytes.data(), firstBytes.size() < kDetectedBytes ? firstBytes.size() : kDetectedBytes);

    if (isClock2(o)) return Clock2;
    if (isClock1(o)) return Clock1;
    if (o.pairAfterOpening('{', '}')) return MicroDvd;
    // Tested before the section headers, which also begin with '[': an opening such as "[TITLE]["
    // is therefore taken as Mpl2.
    if (o.pairAfterOpening('[', ']')) return Mpl2;
    if (isSrt(o)) return Srt;
    if (o.is(0, '[') && o.has(1, "TITLE]")) return SubViewer1;
    if (o.is(0, '[') && o.has(1, "Script") && o.is(12, ']')) return Ssa;
    if (o.is(0, '[') && o.has(1, "INFORMA")) return SubViewer2;
    return NotRecognised;
}

std::string openingTextOfFile(const std::string& path)
{
    File file(path, "rb");
    if (!file) return std::string();
    char block[kOpeningFileBytes];
    const std::size_t got = std::fread(block, 1, sizeof block, file.get());
    return openingText(std::string(block, got));
}

int detectFormat(WindowHandle ownerWindow, const std::string& path)
{
    if (!File(path, "rb")) {
        warn(ownerWindow, 56);
        return NotRecognised;
    }
    // The decision rests on the first bytes of the text; a refusal names
    // its cause from the first kilobyte.
    const std::string firstBytes = openingTextOfFile(path);
    forgetRefusal();
    const SubtitleFormat format = formatOfOpeningBytes(firstBytes);
    if (format == NotRecognised) showRefusal(ownerWindow, refusalOfOpening(firstBytes, formatOfOpeningBytes));
    return format;
}
