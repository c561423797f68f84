/*
 * Converts between single-byte code pages and UTF-8 by way of UTF-16 units. Bytes below 0x80 are
 * the same in both; the rest go through a table of 128 entries, indexed when decoding and searched
 * when encoding.
 */
#include "core/code_pages.h"

#include "core/code_page_tables.h"
#include "core/text_encoding.h"

namespace {

constexpr unsigned kFallbackCodePage = 1252;
constexpr char16_t kReplacement = 0xFFFD;

const char16_t* upperHalf(unsigned codePage)
{
    const char16_t* table = codePageUpperHalf(codePage);
    return table ? table : codePageUpperHalf(kFallbackCodePage);
}

// The byte of `unit` in the code page, or -1.
int byteOf(char16_t unit, const char16_t* table)
{
    // Returning here for unit 0 also keeps it from matching a table entry of 0, which marks an
    // undefined byte.
    if (unit < 0x80) return unit;
    for (int i = 0; i < 128; ++i)
        if (table[i] == unit) return 0x80 + i;
    return -1;
}

}  // namespace

std::string utf8FromCodePage(const std::string& bytes, unsigned codePage)
{
    const char16_t* table = upperHalf(codePage);
    std::u16string units;
    units.reserve(bytes.size());
    for (char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        // Byte 0x9C, for example, takes entry 0x1C.
        const char16_t unit = value < 0x80 ? value : table[value - 0x80];
        units += unit != 0 ? unit : kReplacement;
    }
    return utf8FromUtf16(units);
}

CodePageText codePageFromUtf8(const std::string& text, unsigned codePage, char replacement)
{
    const char16_t* table = upperHalf(codePage);
    CodePageText result;
    result.bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // Bytes of the form 10xxxxxx continue a character, so C3 A9 is taken as one character of
        // length 2.
        std::size_t length = 1;
        while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80) ++length;
        const std::string character = text.substr(i, length);
        const std::u16string units = utf16FromUtf8(character);
        // A character outside the Basic Multilingual Plane gives two units, so it counts as
        // missing and becomes a single replacement.
        const int byte = units.size() == 1 ? byteOf(units[0], table) : -1;
        if (byte >= 0) {
            result.bytes += static_cast<char>(byte);
        } else {
            result.bytes += replacement;
            if (result.firstMissing == std::string::npos) {
                result.firstMissing = i;
                result.missingCharacter = character;
            }
        }
        i += length;
    }
    return result;
}
