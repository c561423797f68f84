// The files sublira-cli reads: a path, or "-" for standard input. Anything
// that is not a plain file (standard input, a pipe, a device) is first
// copied into the run's work folder, since the readers open their source
// more than once; a file that cannot be read is named with the cause.
#pragma once

#include <string>

// The path the readers can open for `given`, in `usable`; kSuccess, or
// kRefused after "NAME: no such file" (or "no such folder", "permission
// denied", "it is a folder"). Messages about the file begin with its name
// (displayName(given)) from then on.
int resolveSourceFile(const std::string& given, std::string& usable);

// How messages name the file: "standard input" for "-", else the name
// without its folder.
std::string displayName(const std::string& given);
