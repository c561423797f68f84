#include "upgrade/upgrade_check.h"

#include "core/config_store.h"
#include "core/language_texts.h"
#include "core/product.h"
#include "core/texts_with_fallback.h"
#include "upgrade/version_text.h"

#include <utility>

const char* const kCheckAddressValue = "UPGRADE_CHECK_ADDRESS";

namespace {

CheckOutcome failed(CheckFailure failure)
{
    CheckOutcome outcome;
    outcome.failure = std::move(failure);
    return outcome;
}

// The body of the version file, following redirects on the same host.
bool fetchBody(const std::string& addressText, const WebExchange& exchange, std::string& body, CheckFailure& failure)
{
    WebAddress address;
    if (!parseWebAddress(addressText, address)) {
        failure = {kTextUpgradeBadAddress, {}};
        return false;
    }
    for (int redirects = 0;; ++redirects) {
        const RawReply raw = exchange(address);
        if (!raw.connected) {
            failure = raw.failure;
            return false;
        }
        const WebReply reply = readReply(raw.bytes, raw.cutOff);
        if (reply.kind == WebReply::Kind::Body) {
            body = reply.body;
            return true;
        }
        if (reply.kind == WebReply::Kind::Refused) {
            failure = reply.failure;
            return false;
        }
        WebAddress next;
        if (redirects == kMostRedirects || !redirectTarget(address, reply.location, next)) {
            failure = {kTextUpgradeRedirectRefused, {}};
            return false;
        }
        address = next;
    }
}

}  // namespace

std::string defaultCheckAddress()
{
    // The two are joined without a separator, so kHomePage has to end in its own slash.
    return std::string(kHomePage) + "version.txt";
}

std::string checkAddress()
{
    const std::string stored = configGet(kCheckAddressValue);
    return stored.empty() ? defaultCheckAddress() : stored;
}

CheckOutcome checkForUpgrade(const std::string& address, const std::string& installed, const WebExchange& exchange)
{
    const std::optional<Version> mine = parseVersion(installed);
    if (!mine) return failed({kTextUpgradeVersionUnknown, {}});
    std::string body;
    CheckFailure failure;
    if (!fetchBody(address, exchange, body, failure)) return failed(failure);
    const std::optional<Version> newest = versionInReply(body);
    if (!newest) return failed({kTextUpgradeNoVersion, {}});
    CheckOutcome outcome;
    outcome.kind = compareVersions(*newest, *mine) > 0 ? CheckOutcome::Kind::Newer : CheckOutcome::Kind::Current;
    outcome.newest = newest->text();
    return outcome;
}

Notice noticeFor(CheckStart start, const CheckOutcome& outcome, const std::string& address)
{
    Notice notice;
    const bool asked = start == CheckStart::Asked;
    if (start != CheckStart::Asked && start != CheckStart::Background) return notice;
    switch (outcome.kind) {
    case CheckOutcome::Kind::Newer:
        notice.shown = true;
        notice.body = upgradeText(kTextNewVersion);
        notice.caption = upgradeText(kTextNewVersionCaption);
        notice.icon = Icon::Question;
        notice.buttons = Buttons::YesNo;
        notice.offersHomePage = true;
        break;
    case CheckOutcome::Kind::Current:
        notice.shown = asked;
        notice.body = upgradeText(kTextUpToDate);
        notice.caption = upgradeText(kTextUpgradeCaption);
        break;
    case CheckOutcome::Kind::Failed:
        notice.shown = asked;
        notice.body = fillPlaceholders(upgradeText(outcome.failure.textId), outcome.failure.values) + "\r\n\r\n" +
                      address;
        notice.caption = upgradeText(kTextUpgradeCaption);
        notice.icon = Icon::Warning;
        break;
    }
    return notice;
}

std::string upgradeText(int id)
{
    switch (id) {
    case kTextUpgradeHostUnknown:
        return textOr(id,
                      "I can't connect to the Internet: the host %s cannot be found.\r\n"
                      "Check your connection and the address, and try again later.");
    case kTextUpgradeTimedOut: return textOr(id, "The server did not answer within %s seconds.\r\nTry again later.");
    case kTextUpgradeConnectionBroke:
        return textOr(id, "The connection broke before the server's reply was complete.\r\nTry again later.");
    case kTextUpgradeBadReply: return textOr(id, "The server's reply is not a valid HTTP reply.");
    case kTextUpgradeServerStatus:
        return textOr(id, "The server answered with status %s: there is no version file at this address.");
    case kTextUpgradeReplyTooLarge:
        return textOr(id, "The server's reply is longer than %s KB: it cannot be a version file.");
    case kTextUpgradeRedirectRefused:
        return textOr(id,
                      "The server sends the request on to another host, to an address that is not valid, "
                      "or too many times: it is not followed.");
    case kTextUpgradeNoVersion: return textOr(id, "The server's reply does not name a version.");
    case kTextUpgradeBadAddress:
        return textOr(id, "The address to ask is not a plain http address (http://host/path).");
    case kTextUpgradeVersionUnknown:
        return textOr(id, "The installed version is not known (the registry value VER): reinstall Sublira.");
    case kTextUpgradeNotStarted: return textOr(id, "The check could not be made.");
    case kTextChecking: return textOr(id, "Checking for new version of Sublira...");
    case kTextNewVersion:
        return textOr(id, "New version of Sublira is available !\r\n\r\nDo you want to visit download page now ?");
    case kTextNewVersionCaption: return textOr(id, "New version found !");
    case kTextUpToDate: return textOr(id, "You have the newest version of Sublira.");
    case kTextCannotConnect:
        return textOr(id, "I can't connect to the Internet.\r\nCheck your connection and try again later.");
    case kTextUpgradeCaption: return textOr(id, "Sublira upgrade");
    default: return std::string();
    }
}
