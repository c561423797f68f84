// libFuzzer target: the upgrade checker's reading of what a server sends,
// which is untrusted bytes. For any input:
//   - the reply reader gives a body no longer than the input, a redirect
//     with a location, or a refusal with a cause;
//   - a version read from it has one to four parts below 100000;
//   - a redirect is only ever followed to the same host and port;
//   - an address that parses prints as text that parses to the same.
// Built by tools/fuzz.sh's configuration; run: build/fuzz/upgrade_reply_fuzz -max_total_time=60
#include <cstdint>
#include <cstdlib>
#include <string>

#include "upgrade/http_exchange.h"
#include "upgrade/version_text.h"

namespace {

void check(bool holds)
{
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (bool cutOff : {false, true}) {
        const WebReply reply = readReply(bytes, cutOff);
        switch (reply.kind) {
        case WebReply::Kind::Body: check(!cutOff && reply.body.size() <= bytes.size()); break;
        case WebReply::Kind::Redirect: check(!reply.location.empty()); break;
        case WebReply::Kind::Refused: check(reply.failure.textId != 0); break;
        }
    }
    if (const std::optional<Version> version = versionInReply(bytes)) {
        check(!version->parts.empty() && version->parts.size() <= 4);
        for (unsigned part : version->parts) check(part < 100000);
        check(parseVersion(version->text()).has_value());
    }
    const WebAddress from{"www.sublira.example", 80, "/version.txt"};
    WebAddress to;
    if (redirectTarget(from, bytes, to)) check(to.host == from.host && to.port == from.port);
    WebAddress parsed;
    if (parseWebAddress(bytes, parsed)) {
        WebAddress again;
        check(parseWebAddress(addressText(parsed), again));
        check(addressText(again) == addressText(parsed));
    }
    return 0;
}
