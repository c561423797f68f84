/*
 * Reads dotted version numbers strictly and compares them part by part. versionInReply strips what
 * may surround the number on a reply's first line and leaves the judging to parseVersion, so
 * server replies and the installed version obey the same limits.
 */
#include "upgrade/version_text.h"

namespace {

constexpr std::size_t kMostParts = 4;
constexpr std::size_t kMostDigits = 5;

bool blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

}  // namespace

std::string Version::text() const
{
    std::string result;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) result += '.';
        result += std::to_string(parts[i]);
    }
    return result;
}

std::optional<Version> parseVersion(const std::string& text)
{
    Version version;
    std::size_t digits = 0;
    unsigned value = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            // Five digits keep each part at 99999 or less, so the value cannot overflow.
            if (++digits > kMostDigits) return std::nullopt;
            value = value * 10 + static_cast<unsigned>(c - '0');
        } else if (c == '.') {
            // Refuses a leading or doubled dot, and a fourth dot: three parts are stored by then,
            // and the number before it would be the last one allowed.
            if (digits == 0 || version.parts.size() + 1 >= kMostParts) return std::nullopt;
            version.parts.push_back(value);
            digits = 0;
            value = 0;
        } else {
            return std::nullopt;
        }
    }
    // Catches an empty text and a closing dot, as in "2.".
    if (digits == 0) return std::nullopt;
    version.parts.push_back(value);
    return version;
}

int compareVersions(const Version& a, const Version& b)
{
    const std::size_t count = a.parts.size() > b.parts.size() ? a.parts.size() : b.parts.size();
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned left = i < a.parts.size() ? a.parts[i] : 0;
        const unsigned right = i < b.parts.size() ? b.parts[i] : 0;
        if (left != right) return left < right ? -1 : 1;
    }
    return 0;
}

std::optional<Version> versionInReply(const std::string& body)
{
    // For "v2.9\r\nnotes" the line ends at the line feed, trimming drops the carriage return, and
    // "2.9" is parsed. An empty first line gives no version, even if a later line holds one.
    std::size_t first = body.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    std::size_t end = body.find('\n', first);
    if (end == std::string::npos) end = body.size();
    while (first < end && blank(body[first])) ++first;
    while (end > first && blank(body[end - 1])) --end;
    if (first < end && (body[first] == 'v' || body[first] == 'V')) ++first;
    return parseVersion(body.substr(first, end - first));
}
