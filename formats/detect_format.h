// Which of the eight formats a file is in, decided on its first 15 bytes
// alone (the name and extension play no part).
#pragma once

#include <string>

#include "formats/format_handler.h"
#include "platform/platform.h"

// Bytes of a file that the decision looks at.
constexpr std::size_t kDetectedBytes = 15;

// The format code 1..8, or 0 after telling the user (in a box owned by
// ownerWindow) that the file cannot be opened or is in no known format.
int detectFormat(WindowHandle ownerWindow, const std::string& path);

// The decision itself on the first bytes of a file's text (at most the
// first 15 are looked at); NotRecognised when no pattern matches.
SubtitleFormat formatOfOpeningBytes(const std::string& firstBytes);

// The first kilobyte of a file's text, as the decision and the refusals
// look at it: a Unicode file's mark left out and UTF-16 read as UTF-8 (the
// times and separators of every format are ASCII). Empty when the file
// cannot be read.
std::string openingTextOfFile(const std::string& path);
