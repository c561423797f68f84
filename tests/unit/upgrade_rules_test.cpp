// The upgrade checker's portable rules: what each start does, versions from
// untrusted replies, the address, the reply reader and its redirects, and
// the notice each outcome gives at start-up and from the menu.
#include <gtest/gtest.h>

#include <deque>

#include "core/texts_with_fallback.h"
#include "tests/unit/test_support.h"
#include "upgrade/check_start.h"
#include "upgrade/http_exchange.h"
#include "upgrade/upgrade_check.h"
#include "upgrade/version_text.h"

namespace {

// The whole parameter has to match once blanks and quotes are stripped: " \"1\" " is still
// Background, but "12", "1 2" and "-1" are Unknown, so a matching prefix is not enough.
TEST(CheckStartTest, EachParameterHasItsStart)
{
    EXPECT_EQ(readCheckStart(""), CheckStart::Asked);
    EXPECT_EQ(readCheckStart("  "), CheckStart::Asked);
    EXPECT_EQ(readCheckStart("1"), CheckStart::Background);
    EXPECT_EQ(readCheckStart(" \"1\" "), CheckStart::Background);
    EXPECT_EQ(readCheckStart("2"), CheckStart::Nothing);
    // The last entry is an empty quoted pair followed by a letter; it must not pass as the blank
    // parameter that means Asked.
    for (const char* other : {"3", "12", "1 2", "-1", "/?", "\"\"x"})
        EXPECT_EQ(readCheckStart(other), CheckStart::Unknown) << other;
}

struct VersionCase {
    const char* text;
    bool valid;
};

class ParseVersionTest : public ::testing::TestWithParam<VersionCase> {};

TEST_P(ParseVersionTest, TakesOnlyShortRunsOfNumbersAndDots)
{
    // Only whether a version came back is checked here; what it holds is checked by the comparison
    // tests below. The text is printed because these cases have no names.
    EXPECT_EQ(parseVersion(GetParam().text).has_value(), GetParam().valid) << GetParam().text;
}

// The cases sit on both sides of each limit: four parts pass and five fail, five digits in a part
// pass and six fail, and a dot needs digits on both sides. 4294967297 is 2^32 + 1, which would
// wrap to 1 in a 32-bit number, so it has to be refused rather than read.
INSTANTIATE_TEST_SUITE_P(Texts, ParseVersionTest,
                         ::testing::Values(VersionCase{"2.9", true}, VersionCase{"3", true},
                                           VersionCase{"10.0.1.99999", true}, VersionCase{"", false},
                                           VersionCase{".", false}, VersionCase{"2.", false}, VersionCase{".9", false},
                                           VersionCase{"2..9", false}, VersionCase{"1.2.3.4.5", false},
                                           VersionCase{"123456", false}, VersionCase{"2.9 beta", false},
                                           VersionCase{"-3", false}, VersionCase{"<html>", false},
                                           VersionCase{"4294967297", false}));

TEST(VersionTextTest, ComparesPartByPartAsNumbers)
{
    // Dereferences the result unchecked, so it may only be given text that parseVersion accepts.
    auto v = [](const char* text) { return *parseVersion(text); };
    // Compared as text, "2.10" would come before "2.9" because '1' is less than '9'; as numbers
    // the second parts are 10 and 9.
    EXPECT_GT(compareVersions(v("2.10"), v("2.9")), 0);
    EXPECT_LT(compareVersions(v("2.9"), v("3")), 0);
    // Parts that are not written count as zero, so 3 equals 3.0.0, while 2.9.1 is still newer than
    // 2.9.
    EXPECT_EQ(compareVersions(v("3"), v("3.0.0")), 0);
    EXPECT_GT(compareVersions(v("2.9.1"), v("2.9")), 0);
    // text() is built from the parsed numbers, not from the input: 02 and 009 become 2 and 9,
    // which gives "2.9".
    EXPECT_EQ(v("02.009").text(), "2.9");
}

TEST(VersionTextTest, AReplyNamesItsVersionOnItsFirstLine)
{
    EXPECT_EQ(versionInReply("3.0\n")->text(), "3.0");
    // A UTF-8 byte order mark, blanks on either side, a leading v and a CR before the line feed
    // are all dropped; the lines after the first are ignored.
    EXPECT_EQ(versionInReply("\xEF\xBB\xBF  v3.1 \r\nnotes follow\r\n")->text(), "3.1");
    // An empty first line is not skipped, so the version on the second line does not count.
    EXPECT_FALSE(versionInReply("\n3.0\n"));
    // The length 8 is needed to keep the zero byte and "junk" in the string. Built from the
    // literal alone it would end at the zero byte and read as a valid 3.0.
    EXPECT_FALSE(versionInReply(std::string("3.0\0junk", 8)));
    EXPECT_FALSE(versionInReply("<html><body>3.0</body></html>"));
    EXPECT_FALSE(versionInReply(""));
}

TEST(WebAddressTest, TakesPlainHttpAddressesOnly)
{
    WebAddress address;
    ASSERT_TRUE(parseWebAddress("http://www.sublira.example/version.txt", address));
    EXPECT_EQ(address.host, "www.sublira.example");
    EXPECT_EQ(address.port, 80u);
    EXPECT_EQ(address.path, "/version.txt");
    // The scheme is matched without regard to case, and an address that ends after the port gets
    // the path "/".
    ASSERT_TRUE(parseWebAddress("HTTP://127.0.0.1:8123", address));
    EXPECT_EQ(address.port, 8123u);
    EXPECT_EQ(address.path, "/");
    // The text is put together from the parts: lower-case scheme, the port because it is not 80,
    // and the path that was filled in.
    EXPECT_EQ(addressText(address), "http://127.0.0.1:8123/");

    // Ports must lie between 1 and 65535, and a colon needs a number after it. A blank or line
    // break in the path is refused because the path is copied into the request line, where a blank
    // would end it early and a line break would start a header of its own.
    for (const char* bad : {"https://www.sublira.example/", "ftp://x/", "www.sublira.example", "http://",
                            "http://user@host/", "http://host:0/", "http://host:65536/", "http://host:/",
                            "http://host/a b", "http://host/\r\nHost: evil", "http://-host/"})
        EXPECT_FALSE(parseWebAddress(bad, address)) << bad;
}

TEST(WebAddressTest, TheRequestNamesTheHostAndClosesTheConnection)
{
    WebAddress address{"127.0.0.1", 8123, "/v.txt"};
    // The Host line carries the port, here 8123. Connection: close lets the end of the connection
    // mark the end of the reply, and the empty line at the end closes the request's headers.
    EXPECT_EQ(requestFor(address, "agent/1"),
              "GET /v.txt HTTP/1.0\r\nHost: 127.0.0.1:8123\r\nUser-Agent: agent/1\r\n"
              "Accept: text/plain\r\nConnection: close\r\n\r\n");
}

struct ReplyCase {
    // Becomes part of the test's name through the generator at the end of the suite, so it must be
    // unique and hold only letters, digits or underscores.
    const char* name;
    // A std::string rather than a C string, so that a case can hold zero bytes.
    std::string bytes;
    WebReply::Kind kind;
    std::string bodyOrLocation;  // Refused: the failure's first value
    int failureText = 0;         // Refused: the cause named
};

class ReadReplyTest : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(ReadReplyTest, ReadsBodiesAndRedirectsAndRefusesTheRest)
{
    // The flag says whether the reply was cut off at the size limit; these cases are all whole,
    // and the cut one has its own test.
    const WebReply reply = readReply(GetParam().bytes, false);
    EXPECT_EQ(reply.kind, GetParam().kind);
    if (reply.kind == WebReply::Kind::Body) {
        EXPECT_EQ(reply.body, GetParam().bodyOrLocation);
    } else if (reply.kind == WebReply::Kind::Redirect) {
        EXPECT_EQ(reply.location, GetParam().bodyOrLocation);
    } else {
        EXPECT_EQ(reply.failure.textId, GetParam().failureText);
        // A cause may come without values, so the first one is read only if it exists: NotFound
        // carries "404", the bad replies carry none.
        const std::string value = reply.failure.values.empty() ? "" : reply.failure.values[0];
        EXPECT_EQ(value, GetParam().bodyOrLocation);
    }
}

// Chunked joins two bytes "3." and one byte "1" into "3.1", and the chunk of size 0 ends it.
// BrokenChunks announces hexadecimal fffffff, 268435455 bytes, but only three follow. Moved has a
// lower-case header name and two blanks before its value. NotFound has a readable version in its
// body, yet the status decides. Garbage needs its length of 10 because it starts with a zero byte.
INSTANTIATE_TEST_SUITE_P(
    Replies, ReadReplyTest,
    ::testing::Values(
        ReplyCase{"Plain", "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\n3.0\n", WebReply::Kind::Body, "3.0\n"},
        ReplyCase{"BareLineFeeds", "HTTP/1.0 200 OK\nX: y\n\n3.0", WebReply::Kind::Body, "3.0"},
        ReplyCase{"Chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n3.\r\n1\r\n1\r\n0\r\n\r\n",
                  WebReply::Kind::Body, "3.1"},
        ReplyCase{"BrokenChunks", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nfffffff\r\n3.0",
                  WebReply::Kind::Refused, "", kTextUpgradeBadReply},
        ReplyCase{"Moved", "HTTP/1.1 302 Found\r\nlocation:  /new/version.txt\r\n\r\n", WebReply::Kind::Redirect,
                  "/new/version.txt"},
        ReplyCase{"MovedNowhere", "HTTP/1.1 301 Moved\r\n\r\n", WebReply::Kind::Refused, "", kTextUpgradeBadReply},
        ReplyCase{"NotFound", "HTTP/1.1 404 Not Found\r\n\r\n3.0", WebReply::Kind::Refused, "404",
                  kTextUpgradeServerStatus},
        ReplyCase{"NoHeaderEnd", "HTTP/1.1 200 OK\r\nContent-Length: 3", WebReply::Kind::Refused, "",
                  kTextUpgradeBadReply},
        ReplyCase{"Garbage", std::string("\x00\xff\x13garbage", 10), WebReply::Kind::Refused, "", kTextUpgradeBadReply},
        ReplyCase{"Empty", "", WebReply::Kind::Refused, "", kTextUpgradeBadReply},
        ReplyCase{"ShortStatus", "HTTP/1.1 2", WebReply::Kind::Refused, "", kTextUpgradeBadReply}),
    [](const ::testing::TestParamInfo<ReplyCase>& info) { return std::string(info.param.name); });

TEST(ReadReplyTest, AReplyCutOffAtTheLimitIsRefused)
{
    // The bytes alone form a complete reply that names a version; only the flag makes it a
    // refusal, since a cut reply cannot be relied on to be whole.
    const WebReply reply = readReply("HTTP/1.1 200 OK\r\n\r\n3.0\n", true);
    EXPECT_EQ(reply.kind, WebReply::Kind::Refused);
    EXPECT_EQ(reply.failure.textId, kTextUpgradeReplyTooLarge);
    // The failure carries the limit as text, which fills the "longer than 16 KB" message checked
    // further down.
    EXPECT_EQ(reply.failure.values, std::vector<std::string>{"16"});
}

TEST(RedirectTest, FollowsOnlyTheSameHostAndPort)
{
    const WebAddress from{"www.sublira.example", 80, "/version.txt"};
    WebAddress to;
    // A location that is only a path keeps the host and port of the address that sent it.
    ASSERT_TRUE(redirectTarget(from, "/v2/version.txt", to));
    EXPECT_EQ(addressText(to), "http://www.sublira.example/v2/version.txt");
    // Host names are compared without regard to case, so this is still the same host.
    ASSERT_TRUE(redirectTarget(from, "http://WWW.sublira.example/v3.txt", to));
    EXPECT_EQ(to.path, "/v3.txt");
    // "//evil.example/x" starts with a slash like a path but names another host. Another port or
    // scheme is refused too, and so is "version.txt", which has no leading slash.
    for (const char* elsewhere :
         {"http://evil.example/version.txt", "//evil.example/x", "http://www.sublira.example:8080/x",
          "https://www.sublira.example/x", "/bad path", "version.txt"})
        EXPECT_FALSE(redirectTarget(from, elsewhere, to)) << elsewhere;
}

// A network that answers from a list and records what was asked.
struct ScriptedNetwork {
    // Each request uses up one reply from the front. A test must list at least as many replies as
    // it causes requests, because front() on an empty deque is undefined.
    std::deque<RawReply> replies;
    std::vector<std::string> asked;
    WebExchange exchange()
    {
        // The returned function holds a pointer to this object, so the network must outlive it and
        // must not be moved meanwhile.
        return [this](const WebAddress& address) {
            asked.push_back(addressText(address));
            // Copied before the pop, which destroys the element in the list.
            RawReply reply = replies.front();
            replies.pop_front();
            return reply;
        };
    }
};

RawReply answered(const std::string& bytes)
{
    RawReply reply;
    // Marks that a server replied; the bytes are then judged by readReply's rules.
    reply.connected = true;
    reply.bytes = bytes;
    return reply;
}

RawReply unreachable()
{
    RawReply reply;
    // The cause is set by the network itself and must reach the outcome unchanged, as the failure
    // test below checks.
    reply.failure = {kTextCannotConnect, {}};
    return reply;
}

// Already in the form addressText writes, so the recorded requests can be compared with it
// directly.
constexpr const char* kAddress = "http://127.0.0.1:8123/version.txt";

TEST(CheckForUpgradeTest, ComparesTheServersVersionWithTheInstalledOne)
{
    ScriptedNetwork network;
    // The three calls below take these in order: newer than, equal to and older than the installed
    // 2.9.
    network.replies = {answered("HTTP/1.0 200 OK\r\n\r\n3.0\r\n"), answered("HTTP/1.0 200 OK\r\n\r\n2.9\r\n"),
                       answered("HTTP/1.0 200 OK\r\n\r\n2.8\r\n")};
    const CheckOutcome newer = checkForUpgrade(kAddress, "2.9", network.exchange());
    EXPECT_EQ(newer.kind, CheckOutcome::Kind::Newer);
    EXPECT_EQ(newer.newest, "3.0");
    EXPECT_EQ(checkForUpgrade(kAddress, "2.9", network.exchange()).kind, CheckOutcome::Kind::Current);
    // An older version on the server counts as Current, so nobody is offered a step back from 2.9
    // to 2.8.
    EXPECT_EQ(checkForUpgrade(kAddress, "2.9", network.exchange()).kind, CheckOutcome::Kind::Current);
    EXPECT_EQ(network.asked, std::vector<std::string>(3, kAddress));
}

TEST(CheckForUpgradeTest, FollowsRedirectsOnTheSameHostAFewTimesOnly)
{
    ScriptedNetwork network;
    network.replies = {answered("HTTP/1.0 302 Found\r\nLocation: /moved.txt\r\n\r\n"),
                       answered("HTTP/1.0 200 OK\r\n\r\n3.0")};
    EXPECT_EQ(checkForUpgrade(kAddress, "2.9", network.exchange()).kind, CheckOutcome::Kind::Newer);
    EXPECT_EQ(network.asked.back(), "http://127.0.0.1:8123/moved.txt");

    ScriptedNetwork loop;
    // The list must hold at least kMostRedirects + 1 replies, or the loop would run the deque
    // empty before the limit stops it.
    for (int i = 0; i < 10; ++i) loop.replies.push_back(answered("HTTP/1.0 302 Found\r\nLocation: /again\r\n\r\n"));
    const CheckOutcome endless = checkForUpgrade(kAddress, "2.9", loop.exchange());
    EXPECT_EQ(endless.kind, CheckOutcome::Kind::Failed);
    EXPECT_EQ(endless.failure.textId, kTextUpgradeRedirectRefused);
    // One first request and kMostRedirects followed ones; the redirect in the last reply is
    // refused without another request.
    EXPECT_EQ(loop.asked.size(), static_cast<std::size_t>(kMostRedirects + 1));

    ScriptedNetwork away;
    away.replies = {answered("HTTP/1.0 301 Moved\r\nLocation: http://evil.example/v.txt\r\n\r\n")};
    const CheckOutcome elsewhere = checkForUpgrade(kAddress, "2.9", away.exchange());
    EXPECT_EQ(elsewhere.kind, CheckOutcome::Kind::Failed);
    EXPECT_EQ(elsewhere.failure.textId, kTextUpgradeRedirectRefused);
    // The target is judged before it is asked, so the other host never receives a request.
    EXPECT_EQ(away.asked.size(), 1u);
}

TEST(CheckForUpgradeTest, FailsWithACauseAndAsksNothingWhenItCannotCompare)
{
    ScriptedNetwork network;
    network.replies = {unreachable(), answered("HTTP/1.0 200 OK\r\n\r\n<html>3.0</html>")};
    const CheckOutcome refused = checkForUpgrade(kAddress, "2.9", network.exchange());
    EXPECT_EQ(refused.kind, CheckOutcome::Kind::Failed);
    EXPECT_EQ(refused.failure.textId, kTextCannotConnect);
    const CheckOutcome garbage = checkForUpgrade(kAddress, "2.9", network.exchange());
    EXPECT_EQ(garbage.kind, CheckOutcome::Kind::Failed);
    // The reply is valid HTTP with status 200, so the failure comes from its first line, which is
    // not a version.
    EXPECT_EQ(garbage.failure.textId, kTextUpgradeNoVersion);

    // Nothing is asked with an unknown installed version or a bad address.
    const CheckOutcome unknown = checkForUpgrade(kAddress, "", network.exchange());
    EXPECT_EQ(unknown.kind, CheckOutcome::Kind::Failed);
    EXPECT_EQ(unknown.failure.textId, kTextUpgradeVersionUnknown);
    const CheckOutcome badAddress = checkForUpgrade("https://www.sublira.example/", "2.9", network.exchange());
    EXPECT_EQ(badAddress.kind, CheckOutcome::Kind::Failed);
    EXPECT_EQ(badAddress.failure.textId, kTextUpgradeBadAddress);
    // Still the two requests from the first half. The reply list is empty by now, so the two later
    // calls must fail before they reach the network.
    EXPECT_EQ(network.asked.size(), 2u);
}

using UpgradeNoticeTest = SubliraTest;

TEST_F(UpgradeNoticeTest, AtStartUpOnlyANewerVersionSpeaksFromTheMenuEverything)
{
    ASSERT_TRUE(loadTextsIfReadable(englishLanguageFile(), kTextUpgradeCaption));
    CheckOutcome newer;
    newer.kind = CheckOutcome::Kind::Newer;
    CheckOutcome current;
    current.kind = CheckOutcome::Kind::Current;
    CheckOutcome failed;
    // The kind is left at its default, which noticeFor treats as a failure. The "5" fills the
    // number of seconds in the text.
    failed.failure = {kTextUpgradeTimedOut, {"5"}};

    // A newer version gives the same question however the check was started.
    for (CheckStart start : {CheckStart::Asked, CheckStart::Background}) {
        const Notice notice = noticeFor(start, newer, kAddress);
        EXPECT_TRUE(notice.shown);
        EXPECT_TRUE(notice.offersHomePage);
        EXPECT_EQ(notice.buttons, Buttons::YesNo);
        EXPECT_EQ(notice.caption, "New version found !");
        EXPECT_EQ(notice.body, "New version of Sublira is available !\r\n\r\nDo you want to visit download page now ?");
    }
    EXPECT_FALSE(noticeFor(CheckStart::Background, current, kAddress).shown);
    EXPECT_FALSE(noticeFor(CheckStart::Background, failed, kAddress).shown);
    // The start Nothing stays silent even for a newer version, which Background would show.
    EXPECT_FALSE(noticeFor(CheckStart::Nothing, newer, kAddress).shown);

    const Notice upToDate = noticeFor(CheckStart::Asked, current, kAddress);
    EXPECT_TRUE(upToDate.shown);
    EXPECT_FALSE(upToDate.offersHomePage);
    EXPECT_EQ(upToDate.body, "You have the newest version of Sublira.");
    EXPECT_EQ(upToDate.caption, "Sublira upgrade");

    const Notice couldNot = noticeFor(CheckStart::Asked, failed, kAddress);
    EXPECT_TRUE(couldNot.shown);
    EXPECT_EQ(couldNot.icon, Icon::Warning);
    EXPECT_EQ(couldNot.caption, "Sublira upgrade");
    EXPECT_EQ(couldNot.body,
              "The server did not answer within 5 seconds.\r\nTry again later.\r\n\r\n"
              "http://127.0.0.1:8123/version.txt");
}

// Each failure is told by its own cause; only a failed connection says there is none.
TEST_F(UpgradeNoticeTest, AFailureNamesTheCauseThatHappened)
{
    ASSERT_TRUE(loadTextsIfReadable(englishLanguageFile(), kTextUpgradeCaption));
    const struct {
        CheckFailure failure;
        const char* begins;
    } cases[] = {
        {{kTextCannotConnect, {}}, "I can't connect to the Internet.\r\n"},
        {{kTextUpgradeHostUnknown, {"www.sublira.example"}},
         "I can't connect to the Internet: the host www.sublira.example cannot be found."},
        {{kTextUpgradeConnectionBroke, {}}, "The connection broke before the server's reply was complete."},
        {{kTextUpgradeBadReply, {}}, "The server's reply is not a valid HTTP reply."},
        {{kTextUpgradeServerStatus, {"404"}}, "The server answered with status 404:"},
        {{kTextUpgradeReplyTooLarge, {"16"}}, "The server's reply is longer than 16 KB:"},
        {{kTextUpgradeRedirectRefused, {}}, "The server sends the request on to another host,"},
        {{kTextUpgradeNoVersion, {}}, "The server's reply does not name a version."},
        {{kTextUpgradeBadAddress, {}}, "The address to ask is not a plain http address"},
        {{kTextUpgradeVersionUnknown, {}}, "The installed version is not known"},
        {{kTextUpgradeNotStarted, {}}, "The check could not be made."},
    };
    for (const auto& c : cases) {
        CheckOutcome outcome;
        outcome.failure = c.failure;
        const Notice notice = noticeFor(CheckStart::Asked, outcome, kAddress);
        // rfind with position 0 can match only at the very start, so this tests that the body
        // begins with the text.
        EXPECT_EQ(notice.body.rfind(c.begins, 0), 0u) << notice.body;
        // Whatever the cause, the body ends with the address that was asked.
        EXPECT_EQ(notice.body.substr(notice.body.size() - std::string(kAddress).size()), kAddress);
        // A server that gave a bad answer was reached, so blaming the Internet connection would
        // mislead the user; only these two causes may use those words.
        if (c.failure.textId != kTextCannotConnect && c.failure.textId != kTextUpgradeHostUnknown) {
            EXPECT_EQ(notice.body.find("connect to the Internet"), std::string::npos) << notice.body;
        }
    }
}

TEST_F(UpgradeNoticeTest, TheAddressIsTheCheckersOwnValueOrTheHomePagesVersionFile)
{
    // With no value stored, the address is made from the home page and version.txt; once a value
    // is stored, it wins.
    EXPECT_EQ(checkAddress(), "http://www.sublira.example/version.txt");
    fake.values[kCheckAddressValue] = kAddress;
    EXPECT_EQ(checkAddress(), kAddress);
}

TEST_F(UpgradeNoticeTest, EnglishWordsWithoutALanguageFileMatchTheEnglishFile)
{
    std::vector<int> ids;
    // The texts lie in two separate runs of ids, so both loops are needed, and a new text outside
    // them would not be compared.
    for (int id = kTextChecking; id <= kTextUpgradeCaption; ++id) ids.push_back(id);
    for (int id = kTextUpgradeHostUnknown; id <= kTextUpgradeNotStarted; ++id) ids.push_back(id);
    // Loading must fail here, so that upgradeText falls back on the built-in words. They have to
    // be collected before the English file is loaded below, or the file would be compared with
    // itself.
    ASSERT_FALSE(loadTextsIfReadable("", kTextUpgradeCaption));
    std::vector<std::string> builtIn;
    for (int id : ids) builtIn.push_back(upgradeText(id));
    ASSERT_TRUE(loadTextsIfReadable(englishLanguageFile(), kTextUpgradeCaption));
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Without this check, a text that is empty in both places would pass as equal.
        EXPECT_FALSE(builtIn[i].empty()) << ids[i];
        EXPECT_EQ(builtIn[i], upgradeText(ids[i])) << ids[i];
    }
}

}  // namespace
