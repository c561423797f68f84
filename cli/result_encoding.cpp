/*
 * Turns a finished result into the encoding chosen on the command line. The option's value is
 * first parsed into a TextEncoding; the conversion then reads the whole result into memory, brings
 * it to UTF-8 whatever the source's encoding, and encodes that text anew. UTF-8 in the middle
 * means each encoding needs only one way in and one way out.
 */
#include "cli/result_encoding.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "cli/error_report.h"
#include "cli/exit_status.h"
#include "cli/terminal_text.h"
#include "core/code_pages.h"
#include "core/language_texts.h"
#include "core/text_ids.h"
#include "formats/refusal.h"
#include "formats/standard_file.h"

const char* const kEncodingHelp =
    "  --encoding E   OUT in encoding E: ansi (the language file's code page), utf-8,\n"
    "                 utf-16le or utf-16be; default: the encoding of FILE\n";

namespace {

std::string lowerCase(std::string text)
{
    // The lambda takes an unsigned char because tolower is undefined for negative values, which
    // bytes above 127 are where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// "U+017C"
std::string codePointName(const std::string& character)
{
    const std::u16string units = utf16FromUtf8(character);
    char32_t code = units.empty() ? 0 : units[0];
    // Two units are a surrogate pair, each carrying ten bits: D83D DE00 gives 10000 + F400 + 200 =
    // U+1F600, all in hex.
    if (units.size() == 2) code = 0x10000 + ((units[0] - 0xD800) << 10) + (units[1] - 0xDC00);
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
    return name;
}

bool writeWhole(const std::string& path, const std::string& bytes)
{
    File file(path, "wb");
    if (!file || !file.write(bytes)) return false;
    // A write may only fill the stream's buffer, so the flush here lets a full disk show while
    // failure can still be returned.
    return std::fflush(file.get()) == 0 && !std::ferror(file.get());
}

}  // namespace

std::optional<TextEncoding> parseResultEncoding(const std::string& value)
{
    const std::string name = lowerCase(value);
    if (name == "ansi") return TextEncoding::Ansi;
    if (name == "utf-8" || name == "utf8") return TextEncoding::Utf8;
    if (name == "utf-16le" || name == "utf16le") return TextEncoding::Utf16Le;
    if (name == "utf-16be" || name == "utf16be") return TextEncoding::Utf16Be;
    return std::nullopt;
}

int convertResult(const std::string& from, const std::string& to, FileEncoding source, TextEncoding requested)
{
    std::string bytes;
    if (!readFileBytes(from, bytes)) {
        reportError("the result cannot be read");
        return kRefused;
    }
    const std::string text = source.isUnicode() ? utf8FromFile(bytes, source) : utf8FromCodePage(bytes, textCodePage());
    std::string converted;
    if (requested == TextEncoding::Ansi) {
        const CodePageText ansi = codePageFromUtf8(text, textCodePage());
        // Checked before anything is written: a text the code page cannot hold leaves `to`
        // untouched.
        if (ansi.firstMissing != std::string::npos) {
            const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<long>(ansi.firstMissing), '\n');
            reportError(
                shownOnStderr(textWith(kTextNotInCodePage, {std::to_string(line), codePointName(ansi.missingCharacter),
                                                            std::to_string(textCodePage())})));
            return kRefused;
        }
        converted = ansi.bytes;
    } else {
        // Only UTF-8 output depends on the source's mark; both UTF-16 forms get one even from an
        // ANSI source.
        const bool mark = requested != TextEncoding::Utf8 || source.mark;
        converted = fileFromUtf8(text, FileEncoding{requested, mark});
    }
    if (!writeWhole(to, converted)) {
        reportError("the result cannot be written in the work folder");
        return kRefused;
    }
    return kSuccess;
}
