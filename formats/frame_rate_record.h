// A MicroDVD file may declare its frame rate in its first line, "{1}{1}"
// followed by the rate alone ("{1}{1}23.976"). That line is no subtitle:
// the convert command proposes the rate, and the timing commands leave the
// line at frame 1.
#pragma once

#include <string>

#include "formats/standard_file.h"

// True when `record` is such a line: start 1, end 1 and a text that is a
// positive decimal number (digits, optionally "." and digits) and nothing
// else; `rate` then receives the number.
bool isFrameRateRecord(const StandardLine& record, double* rate = nullptr);

// The rate declared by the first record of the standard file at `path`; 0
// when its first record declares none (or the file cannot be read).
double declaredFrameRate(const std::string& path);

// The rate as the first record of the standard file at `path` declares it
// ("23.976"); empty when it declares none.
std::string declaredFrameRateText(const std::string& path);

// Copies the standard file `from` to `to` without its frame-rate record;
// false when either file cannot be opened or written.
bool copyWithoutFrameRateRecord(const std::string& from, const std::string& to);

// Puts the frame-rate record of the standard file `from`, when it has one,
// in front of the standard file `to`; false when a file cannot be read or
// written.
bool prependFrameRateRecord(const std::string& from, const std::string& to);
