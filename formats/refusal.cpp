#include "formats/refusal.h"

#include "core/language_texts.h"
#include "core/messages.h"
#include "core/text_encoding.h"
#include "core/text_ids.h"
#include "formats/encoded_files.h"

namespace {

// A quoted first line is cut to this many bytes.
constexpr std::size_t kQuotedLineBytes = 60;

RefusalCause& lastCause()
{
    static RefusalCause cause = RefusalCause::None;
    return cause;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string firstLine(const std::string& bytes)
{
    const std::size_t lineEnd = bytes.find_first_of("\r\n");
    return bytes.substr(0, lineEnd == std::string::npos ? bytes.size() : lineEnd);
}

LineEndRepair& lineEndRepair()
{
    static LineEndRepair where = LineEndRepair::RepairDialog;
    return where;
}

// Every bare LF and every CR without an LF after it as CR LF.
std::string withCrLf(const std::string& bytes)
{
    std::string converted;
    converted.reserve(bytes.size() + bytes.size() / 8);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) converted += '\r';
        converted += bytes[i];
        if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) converted += '\n';
    }
    return converted;
}

// True when the first line end of the bytes is a CR without an LF after it.
bool firstLineEndsInCrAlone(const std::string& bytes)
{
    const std::size_t end = bytes.find_first_of("\r\n");
    return end != std::string::npos && bytes[end] == '\r' && (end + 1 == bytes.size() || bytes[end + 1] != '\n');
}

// The second line when the first is a counter and the second a time line
// ("-->") that begins with a negative time; empty otherwise.
std::string negativeSecondLine(const std::string& crLfBytes)
{
    std::size_t digits = 0;
    while (digits < crLfBytes.size() && isDigit(crLfBytes[digits])) ++digits;
    if (digits == 0 || crLfBytes.compare(digits, 2, "\r\n") != 0) return std::string();
    const std::size_t from = digits + 2;
    const std::size_t lineEnd = crLfBytes.find("\r\n", from);
    const std::string line = crLfBytes.substr(from, lineEnd == std::string::npos ? std::string::npos : lineEnd - from);
    const bool negative = line.size() > 1 && line[0] == '-' && isDigit(line[1]);
    return negative && line.find("-->") != std::string::npos ? line : std::string();
}

// A line of the file quoted in a message: a UTF-8 line (a Unicode file's
// text) in the language's code page, cut between two characters.
std::string quotedLine(const std::string& line)
{
    const std::string first = line.substr(0, line.find_first_of("\r\n"));
    const bool utf8 = encodingOfBytes(first).isUnicode();
    std::string quoted = inLanguageCodePage(first.substr(0, characterBoundary(first, kQuotedLineBytes, utf8)), utf8);
    for (char& c : quoted)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return "\"" + quoted + "\"";
}

// "12" CR LF and a digit: an SRT file whose first counter is too long for
// the detection's one digit.
std::string longFirstCounter(const std::string& bytes)
{
    std::size_t digits = 0;
    while (digits < bytes.size() && isDigit(bytes[digits])) ++digits;
    // "12" CR LF "0" returns "12", while "1" CR LF "0" returns the empty text, which callers take
    // as "no long counter".
    const bool srtLike = digits >= 2 && bytes.compare(digits, 2, "\r\n") == 0 && digits + 2 < bytes.size() &&
                         isDigit(bytes[digits + 2]);
    return srtLike ? bytes.substr(0, digits) : std::string();
}

bool isBlank(const std::string& line)
{
    return line.find_first_not_of(" \t") == std::string::npos;
}

Refusal refusal(RefusalCause cause, std::string text)
{
    return Refusal{cause, std::move(text)};
}

}  // namespace

std::string byteOrderMarkName(const std::string& bytes)
{
    // The UTF-32 mark FF FE 00 00 begins with the UTF-16 mark FF FE, so it has to be tested first.
    // The explicit length 4 keeps the zero bytes in the string.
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

void setLineEndRepair(LineEndRepair where)
{
    lineEndRepair() = where;
}

std::string lfLineEndsText()
{
    return text(lineEndRepair() == LineEndRepair::CommandLine ? kTextLfLineEndsCommandLine : kTextLfLineEnds);
}

std::string crLineEndsText(int lineNumber)
{
    const int id = lineEndRepair() == LineEndRepair::CommandLine ? kTextCrLineEndsCommandLine : kTextCrLineEnds;
    return textWith(id, {std::to_string(lineNumber)});
}

std::string negativeTimeText(int lineNumber, const std::string& line)
{
    return textWith(kTextNegativeTime, {std::to_string(lineNumber), quotedLine(line)});
}

bool hasCarriageReturnInside(const std::string& line)
{
    for (std::size_t at = line.find('\r'); at != std::string::npos; at = line.find('\r', at + 1)) {
        const std::size_t after = line.find_first_not_of('\r', at);
        // CRs at the end of a piece may still be followed by their LF.
        if (after == std::string::npos) return false;
        if (line[after] != '\n') return true;
        at = after;
    }
    return false;
}

Refusal refusalOfOpening(const std::string& openingBytes, SubtitleFormat (*decide)(const std::string& bytes))
{
    if (openingBytes.empty()) return refusal(RefusalCause::NothingRead, text(kTextNothingRead));
    const Refusal wide = wideTextRefusal(openingBytes);
    if (wide.cause != RefusalCause::None) return wide;
    if (!openingBytes.empty() && isBlank(firstLine(openingBytes)) &&
        openingBytes.find_first_of("\r\n") != std::string::npos)
        return refusal(RefusalCause::BlankFirstLine, text(kTextBlankFirstLine));
    const std::string crLf = withCrLf(openingBytes);
    const std::string counter = longFirstCounter(crLf);
    const std::string negative = negativeSecondLine(crLf);

    // Every cause found, the first one named as the cause.
    Refusal found;
    const auto add = [&found](RefusalCause cause, const std::string& line) {
        if (found.cause == RefusalCause::None) found.cause = cause;
        if (!found.text.empty()) found.text += "\r\n";
        found.text += line;
    };
    if (crLf != openingBytes && (decide(crLf) != NotRecognised || !counter.empty() || !negative.empty())) {
        if (firstLineEndsInCrAlone(openingBytes))
            add(RefusalCause::CrLineEnds, crLineEndsText(1));
        else
            add(RefusalCause::LfLineEnds, lfLineEndsText());
    }
    if (!counter.empty()) add(RefusalCause::LongFirstCounter, textWith(kTextLongFirstCounter, {counter}));
    if (!negative.empty()) add(RefusalCause::NegativeTime, negativeTimeText(2, negative));
    if (found.cause != RefusalCause::None) return found;
    return refusal(RefusalCause::UnknownOpening, textWith(kTextUnknownOpening, {quotedLine(openingBytes)}));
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
