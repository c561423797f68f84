// --encoding of the writing commands: the result in another encoding than
// its source's. ANSI is the language file's code page.
#pragma once

#include <optional>
#include <string>

#include "core/text_encoding.h"

// "ansi", "utf-8", "utf-16le" or "utf-16be" in any case; no value otherwise.
std::optional<TextEncoding> parseResultEncoding(const std::string& value);

// The result file `from`, which is in the source's encoding `source`, as a
// file in `requested` at `to`: a mark when the source had one (and always
// for UTF-16). kSuccess, or kRefused after a message naming the line and
// the character when ANSI cannot hold a character.
int convertResult(const std::string& from, const std::string& to, FileEncoding source, TextEncoding requested);

// The line that explains the option in each command's help.
extern const char* const kEncodingHelp;
