/*
 * Moves subtitle text between its encoding on disk and the form held in memory, and words that
 * encoding for display. Reading scans the bytes to find the encoding, then converts Unicode text
 * to UTF-8; writing goes the other way from a file already in held form. The FileEncoding found on
 * reading is what writeInEncoding needs later to restore the original form, so callers must keep
 * it.
 */
#include "formats/encoded_files.h"

#include <cstdio>
#include <vector>

#include "core/code_pages.h"
#include "core/language_texts.h"
#include "core/text_ids.h"
#include "formats/standard_file.h"

namespace {

bool writeWhole(const std::string& path, const std::string& bytes)
{
    // Opening with "wb" empties the file at once, so the whole text must already be in memory, as
    // writeInEncoding ensures by reading first.
    File file(path, "wb");
    if (!file || !file.write(bytes)) return false;
    // Buffered bytes may fail only when flushed, so this is checked before the close.
    const bool written = std::fflush(file.get()) == 0 && !std::ferror(file.get());
    file.close();
    return written;
}

// A language text with its one "%s" filled.
std::string filled(int id, const std::string& value)
{
    std::string pattern = text(id);
    const std::size_t holder = pattern.find("%s");
    // The value goes in byte for byte; encodingDescription passes only ASCII, a number or an
    // encoding name.
    if (holder != std::string::npos) pattern.replace(holder, 2, value);
    return pattern;
}

}  // namespace

namespace {

// Reads the open file block by block into the scan, and copies each block
// to `copy` when there is one; false when the file cannot be read or the
// copy is incomplete.
bool scanFile(std::FILE* file, EncodingScan& scan, std::FILE* copy)
{
    std::vector<char> block(65536);
    std::size_t got;
    while ((got = std::fread(block.data(), 1, block.size(), file)) > 0) {
        scan.add(block.data(), got);
        if (copy && std::fwrite(block.data(), 1, got, copy) != got) return false;
    }
    // fread gives 0 both at the end and on an error; only ferror tells them apart.
    return !std::ferror(file);
}

}  // namespace

FileEncoding encodingOfFile(const std::string& path)
{
    File file(path, "rb");
    EncodingScan scan;
    return file && scanFile(file.get(), scan, nullptr) ? scan.result() : kAnsiEncoding;
}

bool readHeldText(const std::string& path, std::string& text, FileEncoding& encoding)
{
    std::string bytes;
    if (!readFileBytes(path, bytes)) return false;
    encoding = encodingOfBytes(bytes);
    text = encoding.isUnicode() ? utf8FromFile(bytes, encoding) : std::move(bytes);
    return true;
}

bool copyAsHeldText(const std::string& from, const std::string& to, FileEncoding* found)
{
    // An ANSI file, the most common, is copied as it is read: no whole
    // text is held.
    {
        // The enclosing block ends both File objects before the Unicode path below opens the same
        // paths again.
        File source(from, "rb");
        if (!source) return false;
        // This empties `to` before `from` is read, so the two must be different files.
        File copy(to, "wb");
        EncodingScan scan;
        if (!copy || !scanFile(source.get(), scan, copy.get())) return false;
        const FileEncoding encoding = scan.result();
        if (encoding.encoding == TextEncoding::Ansi) {
            // Set before the flush is checked, so `found` can be filled even when the result is
            // false.
            if (found) *found = encoding;
            return std::fflush(copy.get()) == 0 && !std::ferror(copy.get());
        }
    }
    std::string text;
    FileEncoding encoding;
    if (!readHeldText(from, text, encoding)) return false;
    if (found) *found = encoding;
    // Replaces the raw bytes the scan has already copied to `to`.
    return writeWhole(to, text);
}

bool writeInEncoding(const std::string& path, FileEncoding encoding)
{
    // In these two cases the held bytes are already the file's bytes.
    if (encoding.encoding == TextEncoding::Ansi) return true;
    if (encoding.encoding == TextEncoding::Utf8 && !encoding.mark) return true;
    std::string text;
    if (!readFileBytes(path, text)) return false;
    return writeWhole(path, fileFromUtf8(text, encoding));
}

const char* encodingName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Ansi: return "ANSI";
    case TextEncoding::Utf8: return "UTF-8";
    case TextEncoding::Utf16Le: return "UTF-16 LE";
    case TextEncoding::Utf16Be: return "UTF-16 BE";
    }
    return "";
}

std::string encodingDescription(FileEncoding encoding)
{
    if (!encoding.isUnicode()) return filled(kTextAnsiCodePage, std::to_string(textCodePage()));
    const std::string name = encodingName(encoding.encoding);
    return encoding.mark ? filled(kTextWithByteOrderMark, name) : name;
}

std::string inLanguageCodePage(const std::string& text, bool utf8)
{
    return utf8 ? codePageFromUtf8(text, textCodePage()).bytes : text;
}
