#include "formats/encoded_files.h"

#include "core/code_pages.h"
#include "core/language_texts.h"
#include "core/text_ids.h"
#include "formats/standard_file.h"

namespace {

bool writeWhole(const std::string& path, const std::string& bytes)
{
    File file(path, "wb");
    if (!file || !file.write(bytes)) return false;
    const bool written = std::fflush(file.get()) == 0 && !std::ferror(file.get());
    file.close();
    return written;
}

// A language text with its one "%s" filled.
std::string filled(int id, const std::string& value)
{
    std::string pattern = text(id);
    const std::size_t holder = pattern.find("%s");
    if (holder != std::string::npos) pattern.replace(holder, 2, value);
    return pattern;
}

}  // namespace

FileEncoding encodingOfFile(const std::string& path)
{
    std::string bytes;
    return readFileBytes(path, bytes) ? encodingOfBytes(bytes) : kAnsiEncoding;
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
    std::string text;
    FileEncoding encoding;
    if (!readHeldText(from, text, encoding)) return false;
    if (found) *found = encoding;
    return writeWhole(to, text);
}

bool writeInEncoding(const std::string& path, FileEncoding encoding)
{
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
