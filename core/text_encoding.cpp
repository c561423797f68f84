/*
 * Recognises a text's encoding from its bytes and converts between file bytes, UTF-8 and UTF-16.
 * Detection and decoding of UTF-8 share one strict decoder, whose length 0 means an invalid
 * sequence; a caller's loop must handle that result itself, since adding 0 to its position would
 * never advance. EncodingScan buffers pieces through add and settles the held-back tail in result,
 * so result belongs after the last add. UTF-16 files pass through code units in both directions,
 * with the byte order given as a flag.
 */
#include "core/text_encoding.h"

#include <cstdint>
#include <cstring>

namespace {

const std::string kUtf8Mark = "\xEF\xBB\xBF";
const std::string kUtf16LeMark = "\xFF\xFE";
const std::string kUtf16BeMark = "\xFE\xFF";
// The length is given because a plain literal would end at its first zero byte, leaving just the
// UTF-16 LE mark.
const std::string kUtf32LeMark("\xFF\xFE\0\0", 4);

constexpr char32_t kReplacement = 0xFFFD;

// A text shorter than the prefix compares as unequal, so callers need no length check first.
bool startsWith(const std::string& bytes, const std::string& prefix)
{
    return bytes.compare(0, prefix.size(), prefix) == 0;
}

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

bool isSurrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDFFF;
}

// One UTF-8 sequence at `at`: its code point and length, or length 0 when
// the bytes there are no valid sequence. Lone surrogates are taken only
// when `surrogates` is set (the program's own three-byte form of them).
struct Sequence {
    char32_t code = 0;
    std::size_t length = 0;
};

// The lead byte gives the length and the top bits, and each following byte adds six more: E2 82 AC
// goes 0x2, 0x82, 0x20AC. `at` must lie inside the text, because the lead is read without a check.
Sequence sequenceAt(const std::string& text, std::size_t at, bool surrogates)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {lead, 1};
    std::size_t length;
    char32_t code;
    char32_t least;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, least = 0x10000;
    } else {
        return {};
    }
    // Must come before the loop, which reads up to the sequence's last byte. A sequence cut off by
    // the end of the text thus counts as invalid.
    if (at + length > text.size()) return {};
    for (std::size_t i = 1; i < length; ++i) {
        if (!isContinuation(byte(i))) return {};
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // `least` rejects overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must
    // reach. F4 90 80 80 gives 0x110000 and is past the last code point.
    if (code < least || code > 0x10FFFF) return {};
    if (isSurrogate(code) && !surrogates) return {};
    return {code, length};
}

void appendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Codes from 0x10000 up become a surrogate pair: 0x1F600 less 0x10000 is 0xF600, giving D83D and
// DE00. A lone surrogate is below that limit and passes through as a single unit.
void appendUtf16(std::u16string& out, char32_t code)
{
    if (code < 0x10000) {
        out += static_cast<char16_t>(code);
        return;
    }
    code -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (code >> 10));
    out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
}

std::u16string unitsOf(const std::string& bytes, std::size_t from, bool bigEndian)
{
    std::u16string units;
    units.reserve((bytes.size() - from) / 2);
    // An odd last byte is left out here; utf8FromFile detects it and adds the replacement
    // character.
    for (std::size_t i = from; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        units += static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
    }
    return units;
}

std::string bytesOf(const std::u16string& units, bool bigEndian)
{
    std::string bytes;
    bytes.reserve(units.size() * 2);
    for (char16_t unit : units) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

// The end of the run of ASCII bytes that starts at `from`, eight at a time.
std::size_t asciiRunEnd(const std::string& bytes, std::size_t from)
{
    constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
    std::size_t i = from;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        // Copying allows a read at any alignment. Byte order does not matter, as the mask tests
        // the same bit in each byte.
        std::memcpy(&word, bytes.data() + i, sizeof word);
        if (word & kHighBits) break;
    }
    while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80) ++i;
    return i;
}

}  // namespace

bool isValidUtf8(const std::string& bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        const Sequence sequence = sequenceAt(bytes, i, false);
        if (sequence.length == 0) return false;
        i += sequence.length;
    }
    return true;
}

FileEncoding encodingOfBytes(const std::string& bytes)
{
    // Has to precede the UTF-16 LE test, which these bytes would also pass.
    if (startsWith(bytes, kUtf32LeMark)) return kAnsiEncoding;
    if (startsWith(bytes, kUtf8Mark)) return {TextEncoding::Utf8, true};
    if (startsWith(bytes, kUtf16LeMark)) return {TextEncoding::Utf16Le, true};
    if (startsWith(bytes, kUtf16BeMark)) return {TextEncoding::Utf16Be, true};
    bool multiByte = false;
    for (std::size_t i = 0; i < bytes.size();) {
        i = asciiRunEnd(bytes, i);
        if (i == bytes.size()) break;
        const Sequence sequence = sequenceAt(bytes, i, false);
        if (sequence.length == 0) return kAnsiEncoding;
        multiByte = true;
        i += sequence.length;
    }
    return multiByte ? FileEncoding{TextEncoding::Utf8, false} : kAnsiEncoding;
}

void EncodingScan::add(const char* bytes, std::size_t count)
{
    if (decided_) return;
    pending_.append(bytes, count);
    constexpr std::size_t kLongestMark = 4;
    if (!opened_) {
        if (pending_.size() < kLongestMark) return;
        opened_ = true;
        // Just the mark counts in this answer. Four bytes may cut a sequence, as "abc" followed by
        // C3 does, and the ANSI result for them would then be premature.
        const FileEncoding marked = encodingOfBytes(pending_.substr(0, kLongestMark));
        // The UTF-32 LE mark is tested separately because its result is plain ANSI, with `mark`
        // false.
        if (marked.mark || startsWith(pending_, kUtf32LeMark)) {
            decided_ = true;
            decision_ = marked;
            return;
        }
    }
    scan(false);
}

void EncodingScan::scan(bool last)
{
    // A sequence is at most four bytes: one that starts further from the
    // end is whole.
    constexpr std::size_t kLongestSequence = 4;
    std::size_t i = 0;
    for (;;) {
        i = asciiRunEnd(pending_, i);
        // Before the end, a tail under four bytes waits for the next piece, since it may be an
        // incomplete sequence. With `last` set it is decoded as it stands, and a cut sequence
        // makes the text ANSI.
        if (i == pending_.size() || (!last && pending_.size() - i < kLongestSequence)) break;
        const Sequence sequence = sequenceAt(pending_, i, false);
        if (sequence.length == 0) {
            decided_ = true;
            decision_ = kAnsiEncoding;
            pending_.clear();
            return;
        }
        multiByte_ = true;
        i += sequence.length;
    }
    // At most three bytes remain, so the buffer does not grow with the file.
    pending_.erase(0, i);
}

FileEncoding EncodingScan::result()
{
    if (decided_) return decision_;
    // Fewer than four bytes arrived in all, so they are judged as a whole text.
    if (!opened_) return encodingOfBytes(pending_);
    scan(true);
    if (decided_) return decision_;
    return multiByte_ ? FileEncoding{TextEncoding::Utf8, false} : kAnsiEncoding;
}

std::u16string utf16FromUtf8(const std::string& text)
{
    std::u16string units;
    // Enough for the worst case: one byte yields at most one unit, and four-byte sequences yield
    // two.
    units.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Sequence sequence = sequenceAt(text, i, true);
        if (sequence.length == 0) {
            // Skips a single byte and tries again at the next, so C3 41 becomes U+FFFD followed by
            // "A" and the valid letter is not lost.
            units += static_cast<char16_t>(kReplacement);
            ++i;
            continue;
        }
        appendUtf16(units, sequence.code);
        i += sequence.length;
    }
    return units;
}

std::string utf8FromUtf16(const std::u16string& units)
{
    std::string text;
    text.reserve(units.size() + units.size() / 2);
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            // Joins the pair's two ten-bit halves: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
            // 0x1F600. The extra increment then steps over the second unit.
            appendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else {
            appendUtf8(text, unit);  // a lone surrogate keeps its three bytes
        }
    }
    return text;
}

std::string utf8FromFile(const std::string& bytes, FileEncoding encoding)
{
    switch (encoding.encoding) {
    case TextEncoding::Ansi: return bytes;
    case TextEncoding::Utf8:
        // The mark goes only when `encoding` declares it and the bytes have it; otherwise the
        // bytes stay as they are.
        return encoding.mark && startsWith(bytes, kUtf8Mark) ? bytes.substr(kUtf8Mark.size()) : bytes;
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be: {
        const bool bigEndian = encoding.encoding == TextEncoding::Utf16Be;
        const std::string& mark = bigEndian ? kUtf16BeMark : kUtf16LeMark;
        const std::size_t from = startsWith(bytes, mark) ? mark.size() : 0;
        std::string text = utf8FromUtf16(unitsOf(bytes, from, bigEndian));
        // `from` is 0 or 2, so the parity is that of the whole file.
        if ((bytes.size() - from) % 2 != 0) appendUtf8(text, kReplacement);
        return text;
    }
    }
    return bytes;
}

std::string fileFromUtf8(const std::string& text, FileEncoding encoding)
{
    switch (encoding.encoding) {
    case TextEncoding::Ansi: return text;
    case TextEncoding::Utf8: return encoding.mark ? kUtf8Mark + text : text;
    // Both UTF-16 forms write their mark whatever `encoding.mark` says.
    case TextEncoding::Utf16Le: return kUtf16LeMark + bytesOf(utf16FromUtf8(text), false);
    case TextEncoding::Utf16Be: return kUtf16BeMark + bytesOf(utf16FromUtf8(text), true);
    }
    return text;
}

std::size_t characterCount(const std::string& text, bool utf8)
{
    if (!utf8) return text.size();
    std::size_t count = 0;
    // Counts the bytes that begin a sequence: C3 A9 41 has two.
    for (char byte : text)
        if (!isContinuation(static_cast<unsigned char>(byte))) ++count;
    return count;
}

std::size_t characterBoundary(const std::string& text, std::size_t maxBytes, bool utf8)
{
    if (maxBytes >= text.size()) return text.size();
    if (!utf8) return maxBytes;
    // Here `cut` is below the text's size, so text[cut] can be read. It steps back while the first
    // byte left out continues a sequence: for 61 C3 A9 62 and a limit of 2, A9 moves the cut to 1,
    // before C3.
    std::size_t cut = maxBytes;
    while (cut > 0 && isContinuation(static_cast<unsigned char>(text[cut]))) --cut;
    return cut;
}
