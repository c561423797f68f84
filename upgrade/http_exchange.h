// The one request the upgrade checker makes: the address it is given, the
// request text, and the reading of the server's reply, which is untrusted
// bytes of any length and content.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/text_ids.h"

// Why a check failed: a language text (kTextCannotConnect when there is no
// connection, or one of the upgrade texts of core/text_ids.h) and the values
// of its "%s" marks.
struct CheckFailure {
    int textId = kTextCannotConnect;
    std::vector<std::string> values;
};

// A plain http address: http://host[:port]/path.
struct WebAddress {
    std::string host;
    unsigned port = 80;
    std::string path = "/";
};

// False for anything else: another scheme, a host with characters a host
// name cannot have, a port out of range, user names, blanks or control
// characters.
bool parseWebAddress(const std::string& text, WebAddress& address);
std::string addressText(const WebAddress& address);

// GET over HTTP/1.0 with the connection closed after the reply.
std::string requestFor(const WebAddress& address, const std::string& agent);

// The most the checker reads of a reply, headers included; a version file
// is a few bytes.
constexpr std::size_t kReplyLimit = 16 * 1024;
// The most redirects it follows, each to the same host and port only.
constexpr int kMostRedirects = 3;

struct WebReply {
    enum class Kind { Body, Redirect, Refused };
    Kind kind = Kind::Refused;
    std::string body;      // Body: the content, chunks joined
    std::string location;  // Redirect: the Location header as sent
    CheckFailure failure;  // Refused: why
};

// Reads the whole reply (the connection has closed, or kReplyLimit bytes
// were read, in which case `cutOff` is set).
WebReply readReply(const std::string& bytes, bool cutOff);
// Where a redirect from `from` leads: an absolute path on the same host, or
// an http address of the same host and port. False for any other host and
// for an address that is not valid.
bool redirectTarget(const WebAddress& from, const std::string& location, WebAddress& to);
