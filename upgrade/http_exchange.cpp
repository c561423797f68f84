#include "upgrade/http_exchange.h"

#include <cctype>
#include <cstdlib>
#include <utility>

namespace {

constexpr const char* kScheme = "http://";

bool hostCharacter(char c)
{
    // The cast matters: a plain char may be negative, and isalnum is undefined for negative values
    // other than EOF.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.';
}

bool pathCharacter(char c)
{
    const unsigned char byte = static_cast<unsigned char>(c);
    return byte > 0x20 && byte < 0x7F && c != '#';
}

std::string lower(std::string text)
{
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

WebReply refused(int textId, std::vector<std::string> values = {})
{
    WebReply reply;
    reply.failure = {textId, std::move(values)};
    return reply;
}

// The value of header `name` (lower case) in the header block, or empty.
std::string headerValue(const std::string& headers, const std::string& name)
{
    std::size_t start = 0;
    while (start < headers.size()) {
        std::size_t end = headers.find('\n', start);
        // The caller cuts the block before its blank line, so the last header has no line end of
        // its own.
        if (end == std::string::npos) end = headers.size();
        std::string line = headers.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos && lower(line.substr(0, colon)) == name) {
            std::size_t value = colon + 1;
            while (value < line.size() && (line[value] == ' ' || line[value] == '\t')) ++value;
            // The first header of that name wins; later duplicates are not looked at.
            return line.substr(value);
        }
        start = end + 1;
    }
    return std::string();
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Joins the chunks of a chunked body; false for a body that is not one.
bool joinChunks(const std::string& body, std::string& joined)
{
    // For "5\r\nhello\r\n0\r\n\r\n" the size line ends at 1, so the data starts at 3; its 5 bytes
    // and their line end move the position to 10, where size 0 ends the body. Whatever follows
    // that last chunk is ignored.
    std::size_t at = 0;
    for (;;) {
        const std::size_t lineEnd = body.find("\r\n", at);
        if (lineEnd == std::string::npos || lineEnd == at) return false;
        std::size_t size = 0;
        std::size_t digits = 0;
        for (std::size_t i = at; i < lineEnd && body[i] != ';'; ++i, ++digits) {
            const int value = hexValue(body[i]);
            // Six hex digits allow at most 16777215, so neither the size nor size + 2 below can
            // overflow.
            if (value < 0 || digits >= 6) return false;
            size = size * 16 + static_cast<std::size_t>(value);
        }
        if (digits == 0) return false;
        at = lineEnd + 2;
        if (size == 0) return true;
        // The position is never past the end of the body, so the subtraction cannot wrap. Testing
        // the length first keeps the comparison and the append inside the body.
        if (body.size() - at < size + 2 || body.compare(at + size, 2, "\r\n") != 0) return false;
        joined.append(body, at, size);
        at += size + 2;
    }
}

}  // namespace

bool parseWebAddress(const std::string& text, WebAddress& address)
{
    if (lower(text.substr(0, 7)) != kScheme) return false;
    const std::size_t hostStart = 7;
    std::size_t hostEnd = hostStart;
    while (hostEnd < text.size() && hostCharacter(text[hostEnd])) ++hostEnd;
    WebAddress result;
    result.host = lower(text.substr(hostStart, hostEnd - hostStart));
    if (result.host.empty() || result.host.front() == '.' || result.host.front() == '-') return false;
    std::size_t at = hostEnd;
    if (at < text.size() && text[at] == ':') {
        std::size_t digitsEnd = at + 1;
        while (digitsEnd < text.size() && std::isdigit(static_cast<unsigned char>(text[digitsEnd]))) ++digitsEnd;
        const std::string digits = text.substr(at + 1, digitsEnd - at - 1);
        const unsigned long port = digits.size() <= 5 ? std::strtoul(digits.c_str(), nullptr, 10) : 0;
        if (digits.empty() || port == 0 || port > 65535) return false;
        result.port = static_cast<unsigned>(port);
        at = digitsEnd;
    }
    if (at < text.size()) {
        if (text[at] != '/') return false;
        std::size_t pathEnd = at;
        while (pathEnd < text.size() && pathCharacter(text[pathEnd])) ++pathEnd;
        if (pathEnd != text.size()) return false;
        result.path = text.substr(at);
    }
    address = result;
    return true;
}

std::string addressText(const WebAddress& address)
{
    std::string text = kScheme + address.host;
    if (address.port != 80) text += ":" + std::to_string(address.port);
    return text + address.path;
}

std::string requestFor(const WebAddress& address, const std::string& agent)
{
    std::string host = address.host;
    if (address.port != 80) host += ":" + std::to_string(address.port);
    // Each header ends in CRLF and an empty line closes the request. A blank or line break inside
    // the path would change this structure, which is why both ways of setting a path check its
    // characters.
    return "GET " + address.path + " HTTP/1.0\r\nHost: " + host + "\r\nUser-Agent: " + agent +
           "\r\nAccept: text/plain\r\nConnection: close\r\n\r\n";
}

WebReply readReply(const std::string& bytes, bool cutOff)
{
    if (cutOff) return refused(kTextUpgradeReplyTooLarge, {std::to_string(kReplyLimit / 1024)});
    if (bytes.empty()) return refused(kTextUpgradeBadReply);
    if (bytes.compare(0, 7, "HTTP/1.") != 0 || bytes.size() < 12 || bytes[8] != ' ' ||
        !std::isdigit(static_cast<unsigned char>(bytes[9])) || !std::isdigit(static_cast<unsigned char>(bytes[10])) ||
        !std::isdigit(static_cast<unsigned char>(bytes[11])))
        return refused(kTextUpgradeBadReply);
    const int status = std::atoi(bytes.substr(9, 3).c_str());
    std::size_t headersEnd = bytes.find("\r\n\r\n");
    std::size_t bodyStart = headersEnd == std::string::npos ? std::string::npos : headersEnd + 4;
    if (headersEnd == std::string::npos) {
        headersEnd = bytes.find("\n\n");
        bodyStart = headersEnd == std::string::npos ? std::string::npos : headersEnd + 2;
    }
    if (headersEnd == std::string::npos) return refused(kTextUpgradeBadReply);
    const std::string headers = bytes.substr(0, headersEnd);

    WebReply reply;
    if (status == 301 || status == 302 || status == 303 || status == 307 || status == 308) {
        reply.location = headerValue(headers, "location");
        if (reply.location.empty()) return refused(kTextUpgradeBadReply);
        reply.kind = WebReply::Kind::Redirect;
        return reply;
    }
    if (status != 200) return refused(kTextUpgradeServerStatus, {std::to_string(status)});
    std::string body = bytes.substr(bodyStart);
    if (lower(headerValue(headers, "transfer-encoding")).find("chunked") != std::string::npos) {
        std::string joined;
        if (!joinChunks(body, joined)) return refused(kTextUpgradeBadReply);
        body = joined;
    }
    reply.kind = WebReply::Kind::Body;
    reply.body = body;
    return reply;
}

bool redirectTarget(const WebAddress& from, const std::string& location, WebAddress& to)
{
    if (!location.empty() && location.front() == '/' && location.compare(0, 2, "//") != 0) {
        for (char c : location)
            if (!pathCharacter(c)) return false;
        to = from;
        to.path = location;
        return true;
    }
    WebAddress next;
    if (!parseWebAddress(location, next) || next.host != from.host || next.port != from.port) return false;
    to = next;
    return true;
}
