// Version texts: the installed one (VER) and the newest one the server
// names. Whatever the server sends is untrusted: only a short run of
// numbers separated by dots is taken as a version.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct Version {
    std::vector<unsigned> parts;  // "2.9.1" -> {2, 9, 1}
    std::string text() const;
};

// "2.9", "3", "10.0.1": one to four numbers of at most five digits each,
// separated by single dots; nothing else.
std::optional<Version> parseVersion(const std::string& text);
// Part by part as numbers, a missing part counting as 0 ("3" equals "3.0",
// "2.10" is newer than "2.9"). Negative, 0 or positive.
int compareVersions(const Version& a, const Version& b);
// The version a reply's body names: its first line, blanks, a UTF-8 byte
// order mark and a leading "v" aside.
std::optional<Version> versionInReply(const std::string& body);
