// ANSI text in a Windows code page and UTF-8, both ways, for the places
// where the two meet: a language text beside a Unicode subtitle line, a
// stored stamp-line added to a Unicode file, the command line's terminal
// and its --encoding. A code page outside the tables is read as 1252.
#pragma once

#include <cstddef>
#include <string>

// The bytes as UTF-8; a byte the code page leaves undefined becomes U+FFFD.
std::string utf8FromCodePage(const std::string& bytes, unsigned codePage);

struct CodePageText {
    std::string bytes;
    // Byte offset in the UTF-8 text of the first character the code page
    // lacks (written as `replacement`), npos when there is none.
    std::size_t firstMissing = std::string::npos;
    std::string missingCharacter;  // that character, in UTF-8
};
// UTF-8 text as bytes of the code page.
CodePageText codePageFromUtf8(const std::string& text, unsigned codePage, char replacement = '?');
