#include "formats/refusal.h"

#include "core/language_texts.h"
#include "core/messages.h"
#include "core/text_ids.h"
#include "core/text_encoding.h"
#include "formats/encoded_files.h"

namespace {

// A quoted first line is cut to this many bytes.
constexpr std::size_t kQuotedLineBytes = 60;

RefusalCause& lastCause()
{
    static RefusalCause cause = RefusalCause::None;
    return cause;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string firstLine(const std::string& bytes)
{
    const std::size_t lineEnd = bytes.find_first_of("\r\n");
    return bytes.substr(0, lineEnd == std::string::npos ? bytes.size() : lineEnd);
}

// Every bare LF of the bytes as CR LF.
std::string withCrLf(const std::string& bytes)
{
    std::string converted;
    converted.reserve(bytes.size() + bytes.size() / 8);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) converted += '\r';
        converted += bytes[i];
    }
    return converted;
}

bool hasBareLf(const std::string& bytes)
{
    const std::size_t lf = bytes.find('\n');
    return lf != std::string::npos && (lf == 0 || bytes[lf - 1] != '\r');
}

// "12" CR LF and a digit: an SRT file whose first counter is too long for
// the detection's one digit.
std::string longFirstCounter(const std::string& bytes)
{
    std::size_t digits = 0;
    while (digits < bytes.size() && isDigit(bytes[digits])) ++digits;
    const bool srtLike = digits >= 2 && bytes.compare(digits, 2, "\r\n") == 0 && digits + 2 < bytes.size() &&
                         isDigit(bytes[digits + 2]);
    return srtLike ? bytes.substr(0, digits) : std::string();
}

bool isBlank(const std::string& line)
{
    return line.find_first_not_of(" \t") == std::string::npos;
}

Refusal refusal(RefusalCause cause, std::string text) { return Refusal{cause, std::move(text)}; }

}  // namespace

std::string textWith(int id, const std::vector<std::string>& values)
{
    const std::string pattern = text(id);
    std::string filled;
    std::size_t next = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool holder = pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == 'd' || pattern[i + 1] == 's');
        if (holder && next < values.size()) {
            filled += values[next++];
            ++i;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}

std::string byteOrderMarkName(const std::string& bytes)
{
    if (bytes.compare(0, 4, std::string("\xFF\xFE\0\0", 4)) == 0) return "UTF-32";
    if (bytes.compare(0, 4, std::string("\0\0\xFE\xFF", 4)) == 0) return "UTF-32";
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) return "UTF-8";
    if (bytes.compare(0, 2, "\xFF\xFE") == 0 || bytes.compare(0, 2, "\xFE\xFF") == 0) return "UTF-16";
    return std::string();
}

Refusal wideTextRefusal(const std::string& openingBytes)
{
    if (byteOrderMarkName(openingBytes) == "UTF-32") return refusal(RefusalCause::ByteOrderMark, text(kTextUtf32Text));
    if (looksLikeUtf16WithoutMark(openingBytes))
        return refusal(RefusalCause::Utf16WithoutMark, text(kTextUtf16WithoutMark));
    return Refusal{};
}

bool looksLikeUtf16WithoutMark(const std::string& bytes)
{
    // Text in the formats is mostly ASCII: in UTF-16 every other byte is
    // zero, on the odd places (LE) or the even ones (BE).
    const std::size_t pairs = bytes.size() / 2;
    if (pairs < 2 || !byteOrderMarkName(bytes).empty()) return false;
    std::size_t zeroLow = 0;
    std::size_t zeroHigh = 0;
    for (std::size_t i = 0; i < pairs; ++i) {
        if (bytes[2 * i] == '\0') ++zeroLow;
        if (bytes[2 * i + 1] == '\0') ++zeroHigh;
    }
    const std::size_t most = zeroLow > zeroHigh ? zeroLow : zeroHigh;
    const std::size_t least = zeroLow > zeroHigh ? zeroHigh : zeroLow;
    return most * 2 >= pairs && least * 8 < most;
}

Refusal refusalOfOpening(const std::string& openingBytes, SubtitleFormat (*decide)(const std::string& bytes))
{
    if (openingBytes.empty()) return refusal(RefusalCause::NothingRead, text(kTextNothingRead));
    const Refusal wide = wideTextRefusal(openingBytes);
    if (wide.cause != RefusalCause::None) return wide;
    if (!openingBytes.empty() && isBlank(firstLine(openingBytes)) &&
        openingBytes.find_first_of("\r\n") != std::string::npos)
        return refusal(RefusalCause::BlankFirstLine, text(kTextBlankFirstLine));
    const std::string crLf = hasBareLf(openingBytes) ? withCrLf(openingBytes) : openingBytes;
    const std::string counter = longFirstCounter(crLf);
    std::string causes;
    if (crLf != openingBytes && (decide(crLf) != NotRecognised || !counter.empty())) {
        causes = text(kTextLfLineEnds);
        if (counter.empty()) return refusal(RefusalCause::LfLineEnds, causes);
    }
    if (!counter.empty()) {
        const RefusalCause cause = causes.empty() ? RefusalCause::LongFirstCounter : RefusalCause::LfLineEnds;
        if (!causes.empty()) causes += "\r\n";
        return refusal(cause, causes + textWith(kTextLongFirstCounter, {counter}));
    }
    const std::string line = firstLine(openingBytes);
    const bool utf8 = encodingOfBytes(line).isUnicode();
    std::string quoted = inLanguageCodePage(line.substr(0, characterBoundary(line, kQuotedLineBytes, utf8)), utf8);
    for (char& c : quoted)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return refusal(RefusalCause::UnknownOpening, textWith(kTextUnknownOpening, {"\"" + quoted + "\""}));
}

void showRefusal(WindowHandle owner, const Refusal& refusal)
{
    lastCause() = refusal.cause;
    std::string message = text(kTextInvalidFormat);
    if (!refusal.text.empty()) message += "\r\n" + refusal.text;
    showMessage(owner, message, kTextWarningCaption, Icon::Error, Buttons::Ok);
}

RefusalCause lastRefusal()
{
    return lastCause();
}

void forgetRefusal()
{
    lastCause() = RefusalCause::None;
}
