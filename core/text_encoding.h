// The encodings a subtitle file's text may be in, how a file's bytes tell
// which one it is, and the conversions between them and UTF-8, the form in
// which the program holds every Unicode text. ANSI text is held as its own
// bytes (in the language's code page) and never converted here.
#pragma once

#include <cstddef>
#include <string>

enum class TextEncoding {
    Ansi,  // single bytes in a Windows code page
    Utf8,
    Utf16Le,  // always with a byte-order mark
    Utf16Be,  // always with a byte-order mark
};

struct FileEncoding {
    TextEncoding encoding = TextEncoding::Ansi;
    bool mark = false;  // the file begins with a byte-order mark

    bool isUnicode() const { return encoding != TextEncoding::Ansi; }
    bool operator==(const FileEncoding& other) const { return encoding == other.encoding && mark == other.mark; }
    bool operator!=(const FileEncoding& other) const { return !(*this == other); }
};

constexpr FileEncoding kAnsiEncoding{TextEncoding::Ansi, false};

// A whole file's bytes: the UTF-8 mark, or valid UTF-8 with at least one
// multi-byte sequence, is UTF-8; the UTF-16 LE or BE mark is UTF-16 (a
// UTF-32 mark is not, though the UTF-32 LE mark begins like the UTF-16 LE
// one). Everything else is ANSI, among it UTF-32 and UTF-16 without a mark,
// which are refused elsewhere.
FileEncoding encodingOfBytes(const std::string& bytes);

// encodingOfBytes over a text that arrives in pieces (a file read block by
// block): the same answer for the same bytes, however they are cut.
class EncodingScan {
public:
    void add(const char* bytes, std::size_t count);
    // The encoding of everything added.
    FileEncoding result();

private:
    // Drops what is decided from the front of pending_; at the end
    // (`last`) nothing is kept back.
    void scan(bool last);

    std::string pending_;  // the opening until it can hold a mark, then a sequence cut at a piece's end
    bool opened_ = false;
    bool decided_ = false;
    bool multiByte_ = false;
    FileEncoding decision_ = kAnsiEncoding;
};

// True when the bytes are valid UTF-8 (an empty text is).
bool isValidUtf8(const std::string& bytes);

// The text of `bytes` in `encoding` as UTF-8 without a mark. ANSI and UTF-8
// bytes pass unchanged but for the mark. UTF-16 units that are no
// character (a surrogate without its partner) are kept as the three bytes
// UTF-8 gives a lone surrogate, so that they are written back as they were;
// an odd last byte becomes U+FFFD.
std::string utf8FromFile(const std::string& bytes, FileEncoding encoding);
// UTF-8 text as the bytes of a file in `encoding`, the mark first when it
// has one. Bytes that are not UTF-8 (the three-byte lone surrogates above
// excepted) become U+FFFD in UTF-16.
std::string fileFromUtf8(const std::string& text, FileEncoding encoding);

// UTF-16 code units and UTF-8, for the windows and the tests.
std::u16string utf16FromUtf8(const std::string& text);
std::string utf8FromUtf16(const std::u16string& text);

// Characters in a held text: its bytes for ANSI, its UTF-8 sequences
// (bytes that do not continue one) for Unicode.
std::size_t characterCount(const std::string& text, bool utf8);
// The longest start of `text` of at most `maxBytes` bytes that does not cut
// a UTF-8 sequence in two (for ANSI: maxBytes itself).
std::size_t characterBoundary(const std::string& text, std::size_t maxBytes, bool utf8);
