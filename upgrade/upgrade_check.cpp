/*
 * Takes a check from the address to the notice shown to the user. checkForUpgrade reads the
 * installed version, has fetchBody ask the server through the exchange it is given, and compares
 * the two versions. The result travels as a CheckOutcome, which noticeFor combines with the way
 * the checker was started to decide whether anything is said. Failures at each stage carry their
 * problem text through to that notice.
 */
#include "upgrade/upgrade_check.h"

#include "core/config_store.h"
#include "core/product.h"
#include "core/texts_with_fallback.h"
#include "upgrade/version_text.h"

const char* const kCheckAddressValue = "UPGRADE_CHECK_ADDRESS";

namespace {

CheckOutcome failed(const std::string& problem)
{
    // A new outcome already has the kind Failed, so only the cause needs setting.
    CheckOutcome outcome;
    outcome.problem = problem;
    return outcome;
}

// The body of the version file, following redirects on the same host.
bool fetchBody(const std::string& addressText, const WebExchange& exchange, std::string& body,
               std::string& problem)
{
    WebAddress address;
    if (!parseWebAddress(addressText, address, problem)) return false;
    // The counter holds the redirects already followed. With kMostRedirects at 3 there are at most
    // four requests, and a fourth redirect is refused.
    for (int redirects = 0;; ++redirects) {
        const RawReply raw = exchange(address);
        if (!raw.connected) {
            problem = raw.problem;
            return false;
        }
        const WebReply reply = readReply(raw.bytes, raw.cutOff);
        if (reply.kind == WebReply::Kind::Body) {
            body = reply.body;
            return true;
        }
        if (reply.kind == WebReply::Kind::Refused) {
            problem = reply.problem;
            return false;
        }
        if (redirects == kMostRedirects) {
            problem = "the server sends the request on too many times";
            return false;
        }
        WebAddress next;
        // The target is judged against the address just asked, not the first one. As each step
        // keeps host and port, the whole chain stays on the server it began with.
        if (!redirectTarget(address, reply.location, next, problem)) return false;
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

CheckOutcome checkForUpgrade(const std::string& address, const std::string& installed,
                             const WebExchange& exchange)
{
    const std::optional<Version> mine = parseVersion(installed);
    // Tested before the request, so an unreadable installed version costs no network traffic.
    if (!mine) return failed("the installed version is not known (the value VER)");
    std::string body;
    std::string problem;
    if (!fetchBody(address, exchange, body, problem)) return failed(problem);
    const std::optional<Version> newest = versionInReply(body);
    if (!newest) return failed("the reply does not name a version");
    CheckOutcome outcome;
    // Only a strictly greater version is Newer. With 3.1 installed and 3.0 on the server the
    // outcome is Current.
    outcome.kind = compareVersions(*newest, *mine) > 0 ? CheckOutcome::Kind::Newer : CheckOutcome::Kind::Current;
    outcome.newest = newest->text();
    return outcome;
}

Notice noticeFor(CheckStart start, const CheckOutcome& outcome, const std::string& address)
{
    Notice notice;
    const bool asked = start == CheckStart::Asked;
    // The notice returned here is still the default one, with shown false.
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
        // A background start stays silent here and on failure, though the texts are filled in
        // either way.
        notice.shown = asked;
        notice.body = upgradeText(kTextUpToDate);
        notice.caption = upgradeText(kTextUpgradeCaption);
        break;
    case CheckOutcome::Kind::Failed:
        notice.shown = asked;
        // The full stop is added here, so problem texts are written without one.
        notice.body = upgradeText(kTextCannotConnect) + "\r\n\r\n" + address + ":\r\n" + outcome.problem + ".";
        notice.caption = upgradeText(kTextUpgradeCaption);
        notice.icon = Icon::Warning;
        break;
    }
    return notice;
}

std::string upgradeText(int id)
{
    switch (id) {
    case kTextChecking: return textOr(id, "Checking for new version of Sublira...");
    case kTextNewVersion:
        return textOr(id, "New version of Sublira is available !\r\n\r\nDo you want to visit download page now ?");
    case kTextNewVersionCaption: return textOr(id, "New version found !");
    case kTextUpToDate: return textOr(id, "You have the newest version of Sublira.");
    case kTextCannotConnect:
        return textOr(id, "I can't connect to the Internet.\r\nCheck your connection and try again later.");
    case kTextUpgradeCaption: return textOr(id, "Sublira upgrade");
    // An unknown id gives an empty text, not an error.
    default: return std::string();
    }
}
