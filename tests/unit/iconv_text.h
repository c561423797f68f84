// Text in one encoding turned into another by the C library's iconv: the
// tests' own reading of code pages and UTF-16, apart from the program's.
#pragma once

#include <string>

// `bytes` from encoding `from` into `to` (iconv names: "UTF-8", "CP1250",
// "UTF-16LE"); the test fails when a byte cannot be converted.
std::string iconvText(const std::string& bytes, const char* from, const char* to);
