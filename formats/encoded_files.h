// Subtitle files in any of the encodings the program reads, on their way
// in and out: the text of a file as the program holds it (UTF-8 for a
// Unicode file, the bytes themselves for ANSI), and a held text written
// back in the file's own encoding.
#pragma once

#include <string>

#include "core/text_encoding.h"

// The encoding of the file at `path` (ANSI when it cannot be read).
FileEncoding encodingOfFile(const std::string& path);

// The file's text as the program holds it, and the encoding it was in;
// false when the file cannot be read.
bool readHeldText(const std::string& path, std::string& text, FileEncoding& encoding);

// Copies `from` over `to` as held text (a Unicode file's mark left out and
// UTF-16 turned into UTF-8); an ANSI file is copied byte for byte. False
// when either file cannot be opened or the copy is incomplete.
bool copyAsHeldText(const std::string& from, const std::string& to, FileEncoding* found = nullptr);

// Rewrites the held text at `path` in `encoding`, with its mark. Nothing
// changes for ANSI and for UTF-8 without a mark. False when the file cannot
// be read or written.
bool writeInEncoding(const std::string& path, FileEncoding encoding);

// The encoding's name as the file information and `sublira-cli info` give
// it, in the language file's words ("UTF-8 with a byte-order mark",
// "ANSI, code page 1250").
std::string encodingDescription(FileEncoding encoding);
// A held text to stand inside a language text: UTF-8 (`utf8`) in the
// language's code page, '?' for each character it lacks; ANSI unchanged.
std::string inLanguageCodePage(const std::string& text, bool utf8);

// The encoding's short name: "ANSI", "UTF-8", "UTF-16 LE", "UTF-16 BE".
const char* encodingName(TextEncoding encoding);
