// The upgrade check from the address to what the user is told: the request
// with its redirects (same host only), the version the reply names, the
// comparison with the installed version, and the notice for each start.
#pragma once

#include <functional>
#include <string>

#include "platform/platform.h"
#include "upgrade/check_start.h"
#include "upgrade/http_exchange.h"

// Registry value of the checker's own: the address it asks. Empty or
// absent: kHomePage followed by "version.txt".
extern const char* const kCheckAddressValue;
std::string defaultCheckAddress();
// The address to ask (the value, or the default when it is empty).
std::string checkAddress();

// One request and its reply as the network gave it.
struct RawReply {
    bool connected = false;
    CheckFailure failure;  // when not connected: why
    std::string bytes;     // at most kReplyLimit
    bool cutOff = false;   // more was sent than kReplyLimit
};
using WebExchange = std::function<RawReply(const WebAddress&)>;

struct CheckOutcome {
    enum class Kind { Newer, Current, Failed };
    Kind kind = Kind::Failed;
    std::string newest;    // Newer: the newest version's text
    CheckFailure failure;  // Failed: why
};

// Asks `address` through `exchange` and compares the version it names with
// `installed` (the text of VER).
CheckOutcome checkForUpgrade(const std::string& address, const std::string& installed, const WebExchange& exchange);

// What one start tells the user.
struct Notice {
    bool shown = false;
    std::string body;
    std::string caption;
    Icon icon = Icon::Information;
    Buttons buttons = Buttons::Ok;
    bool offersHomePage = false;  // Yes opens the home page
};
Notice noticeFor(CheckStart start, const CheckOutcome& outcome, const std::string& address);

// A language text of the checker (kTextChecking to kTextUpgradeCaption of
// core/text_ids.h, and the causes of a failed check, kTextUpgradeHostUnknown
// to kTextUpgradeNotStarted), or its English words when the language file
// cannot be read.
std::string upgradeText(int id);
