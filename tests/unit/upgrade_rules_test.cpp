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

TEST(CheckStartTest, EachParameterHasItsStart)
{
    EXPECT_EQ(readCheckStart(""), CheckStart::Asked);
    EXPECT_EQ(readCheckStart("  "), CheckStart::Asked);
    EXPECT_EQ(readCheckStart("1"), CheckStart::Background);
    // Blanks outside and a pair of quotes are taken off before the comparison.
    EXPECT_EQ(readCheckStart(" \"1\" "), CheckStart::Background);
    EXPECT_EQ(readCheckStart("2"), CheckStart::Nothing);
    // The parameter is compared as a whole: "12" and "1 2" begin with 1 and are still Unknown, and
    // text after the closing quote spoils a quoted one.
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
    EXPECT_EQ(parseVersion(GetParam().text).has_value(), GetParam().valid) << GetParam().text;
}

// A version has one to four parts of one to five digits: 99999 passes, 123456 and a fifth part do
// not. 4294967297 is 2 to the power 32 plus 1 and would wrap to 1 in 32 bits, so it has to be
// refused and not converted. Empty parts, as in "2..9" or "2.", are refused as well.
INSTANTIATE_TEST_SUITE_P(Texts, ParseVersionTest, ::testing::Values(
    VersionCase{"2.9", true}, VersionCase{"3", true}, VersionCase{"10.0.1.99999", true},
    VersionCase{"", false}, VersionCase{".", false}, VersionCase{"2.", false}, VersionCase{".9", false},
    VersionCase{"2..9", false}, VersionCase{"1.2.3.4.5", false}, VersionCase{"123456", false},
    VersionCase{"2.9 beta", false}, VersionCase{"-3", false}, VersionCase{"<html>", false},
    VersionCase{"4294967297", false}));

TEST(VersionTextTest, ComparesPartByPartAsNumbers)
{
    // Dereferences without a check, so v may be given valid versions only.
    auto v = [](const char* text) { return *parseVersion(text); };
    // As text "2.10" would sort before "2.9"; as numbers 10 is above 9.
    EXPECT_GT(compareVersions(v("2.10"), v("2.9")), 0);
    EXPECT_LT(compareVersions(v("2.9"), v("3")), 0);
    // Parts that are not given count as 0.
    EXPECT_EQ(compareVersions(v("3"), v("3.0.0")), 0);
    EXPECT_GT(compareVersions(v("2.9.1"), v("2.9")), 0);
    EXPECT_EQ(v("02.009").text(), "2.9");
}

TEST(VersionTextTest, AReplyNamesItsVersionOnItsFirstLine)
{
    EXPECT_EQ(versionInReply("3.0\n")->text(), "3.0");
    // A UTF-8 byte order mark, blanks, a leading v and the CR are skipped, and later lines are not
    // looked at.
    EXPECT_EQ(versionInReply("\xEF\xBB\xBF  v3.1 \r\nnotes follow\r\n")->text(), "3.1");
    // The empty first line decides; the version on the second is not searched for.
    EXPECT_FALSE(versionInReply("\n3.0\n"));
    // The length 8 keeps the NUL and what follows in the string. Without it the constructor would
    // stop after 3.0 and the case would test a valid reply.
    EXPECT_FALSE(versionInReply(std::string("3.0\0junk", 8)));
    EXPECT_FALSE(versionInReply("<html><body>3.0</body></html>"));
    EXPECT_FALSE(versionInReply(""));
}

TEST(WebAddressTest, TakesPlainHttpAddressesOnly)
{
    WebAddress address;
    std::string problem;
    ASSERT_TRUE(parseWebAddress("http://www.sublira.example/version.txt", address, problem));
    EXPECT_EQ(address.host, "www.sublira.example");
    EXPECT_EQ(address.port, 80u);
    EXPECT_EQ(address.path, "/version.txt");
    // The scheme is read without regard to case, and a missing path becomes "/", since a request
    // line needs one.
    ASSERT_TRUE(parseWebAddress("HTTP://127.0.0.1:8123", address, problem));
    EXPECT_EQ(address.port, 8123u);
    EXPECT_EQ(address.path, "/");
    EXPECT_EQ(addressText(address), "http://127.0.0.1:8123/");

    // Ports run from 1 to 65535, so both neighbours are here. Line ends in the path have to be
    // refused because requestFor puts the path into the request, where they would begin a header
    // line of their own.
    for (const char* bad : {"https://www.sublira.example/", "ftp://x/", "www.sublira.example", "http://",
                            "http://user@host/", "http://host:0/", "http://host:65536/", "http://host:/",
                            "http://host/a b", "http://host/\r\nHost: evil", "http://-host/"}) {
        // Emptied each time, so that a reason left from the address before cannot pass for a new
        // one.
        problem.clear();
        EXPECT_FALSE(parseWebAddress(bad, address, problem)) << bad;
        EXPECT_FALSE(problem.empty()) << bad;
    }
}

TEST(WebAddressTest, TheRequestNamesTheHostAndClosesTheConnection)
{
    WebAddress address{"127.0.0.1", 8123, "/v.txt"};
    // HTTP/1.0 with Connection: close asks the server to close after its reply, so the end of the
    // connection marks the end of the bytes.
    EXPECT_EQ(requestFor(address, "agent/1"),
              "GET /v.txt HTTP/1.0\r\nHost: 127.0.0.1:8123\r\nUser-Agent: agent/1\r\n"
              "Accept: text/plain\r\nConnection: close\r\n\r\n");
}

struct ReplyCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    std::string bytes;
    WebReply::Kind kind;
    // Compared with the body or the redirect target, depending on kind; not used for Refused.
    std::string bodyOrLocation;
};

class ReadReplyTest : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(ReadReplyTest, ReadsBodiesAndRedirectsAndRefusesTheRest)
{
    const WebReply reply = readReply(GetParam().bytes, false);
    EXPECT_EQ(reply.kind, GetParam().kind);
    if (reply.kind == WebReply::Kind::Body) {
        EXPECT_EQ(reply.body, GetParam().bodyOrLocation);
    } else if (reply.kind == WebReply::Kind::Redirect) {
        EXPECT_EQ(reply.location, GetParam().bodyOrLocation);
    } else {
        EXPECT_FALSE(reply.problem.empty());
    }
}

// In Chunked the pieces "3." and "1" join to "3.1", and the chunk of size 0 ends them.
// BrokenChunks announces hexadecimal fffffff, 268435455 bytes, but has three. Moved has its header
// name in lower case and two blanks before the target. NotFound carries a body that would read as
// a version, but the status decides.
INSTANTIATE_TEST_SUITE_P(Replies, ReadReplyTest, ::testing::Values(
    ReplyCase{"Plain", "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\n3.0\n", WebReply::Kind::Body, "3.0\n"},
    ReplyCase{"BareLineFeeds", "HTTP/1.0 200 OK\nX: y\n\n3.0", WebReply::Kind::Body, "3.0"},
    ReplyCase{"Chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n3.\r\n1\r\n1\r\n0\r\n\r\n",
              WebReply::Kind::Body, "3.1"},
    ReplyCase{"BrokenChunks", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nfffffff\r\n3.0",
              WebReply::Kind::Refused, ""},
    ReplyCase{"Moved", "HTTP/1.1 302 Found\r\nlocation:  /new/version.txt\r\n\r\n", WebReply::Kind::Redirect,
              "/new/version.txt"},
    ReplyCase{"MovedNowhere", "HTTP/1.1 301 Moved\r\n\r\n", WebReply::Kind::Refused, ""},
    ReplyCase{"NotFound", "HTTP/1.1 404 Not Found\r\n\r\n3.0", WebReply::Kind::Refused, ""},
    ReplyCase{"NoHeaderEnd", "HTTP/1.1 200 OK\r\nContent-Length: 3", WebReply::Kind::Refused, ""},
    ReplyCase{"Garbage", std::string("\x00\xff\x13garbage", 10), WebReply::Kind::Refused, ""},
    ReplyCase{"Empty", "", WebReply::Kind::Refused, ""},
    ReplyCase{"ShortStatus", "HTTP/1.1 2", WebReply::Kind::Refused, ""}),
    [](const ::testing::TestParamInfo<ReplyCase>& info) { return std::string(info.param.name); });

TEST(ReadReplyTest, AReplyCutOffAtTheLimitIsRefused)
{
    // The same bytes with false would be a body. With true the end may be missing, and a version
    // cut short could read as another one, such as 3.1 for 3.10.
    const WebReply reply = readReply("HTTP/1.1 200 OK\r\n\r\n3.0\n", true);
    EXPECT_EQ(reply.kind, WebReply::Kind::Refused);
    EXPECT_NE(reply.problem.find("16 KB"), std::string::npos);
}

TEST(RedirectTest, FollowsOnlyTheSameHostAndPort)
{
    const WebAddress from{"www.sublira.example", 80, "/version.txt"};
    WebAddress to;
    std::string problem;
    ASSERT_TRUE(redirectTarget(from, "/v2/version.txt", to, problem));
    EXPECT_EQ(addressText(to), "http://www.sublira.example/v2/version.txt");
    // Host names are compared without regard to case, and the missing port stands for 80.
    ASSERT_TRUE(redirectTarget(from, "http://WWW.sublira.example/v3.txt", to, problem));
    EXPECT_EQ(to.path, "/v3.txt");
    // "//evil.example/x" starts with a slash but names a host, so looking at the first character
    // is not enough. Another port or scheme counts as elsewhere, and a path without a leading
    // slash is refused rather than joined to the old one.
    for (const char* elsewhere : {"http://evil.example/version.txt", "//evil.example/x",
                                  "http://www.sublira.example:8080/x", "https://www.sublira.example/x",
                                  "/bad path", "version.txt"}) {
        problem.clear();
        EXPECT_FALSE(redirectTarget(from, elsewhere, to, problem)) << elsewhere;
        EXPECT_FALSE(problem.empty()) << elsewhere;
    }
}

// A network that answers from a list and records what was asked.
struct ScriptedNetwork {
    // Taken from the front, one for each request. A test must queue enough of them, since front()
    // of an empty deque is undefined.
    std::deque<RawReply> replies;
    std::vector<std::string> asked;
    WebExchange exchange()
    {
        // The lambda keeps a pointer to this object, so the network must outlive the exchange.
        return [this](const WebAddress& address) {
            asked.push_back(addressText(address));
            RawReply reply = replies.front();
            replies.pop_front();
            return reply;
        };
    }
};

RawReply answered(const std::string& bytes)
{
    RawReply reply;
    reply.connected = true;
    reply.bytes = bytes;
    return reply;
}

RawReply unreachable()
{
    RawReply reply;
    reply.problem = "the server refuses the connection";
    return reply;
}

constexpr const char* kAddress = "http://127.0.0.1:8123/version.txt";

TEST(CheckForUpgradeTest, ComparesTheServersVersionWithTheInstalledOne)
{
    ScriptedNetwork network;
    // One for each of the three checks below, in this order: newer than 2.9, equal and older.
    network.replies = {answered("HTTP/1.0 200 OK\r\n\r\n3.0\r\n"), answered("HTTP/1.0 200 OK\r\n\r\n2.9\r\n"),
                       answered("HTTP/1.0 200 OK\r\n\r\n2.8\r\n")};
    const CheckOutcome newer = checkForUpgrade(kAddress, "2.9", network.exchange());
    EXPECT_EQ(newer.kind, CheckOutcome::Kind::Newer);
    EXPECT_EQ(newer.newest, "3.0");
    EXPECT_EQ(checkForUpgrade(kAddress, "2.9", network.exchange()).kind, CheckOutcome::Kind::Current);
    // A server that names 2.8 offers nothing to an installed 2.9, so an older version counts as
    // Current.
    EXPECT_EQ(checkForUpgrade(kAddress, "2.9", network.exchange()).kind, CheckOutcome::Kind::Current);
    EXPECT_EQ(network.asked, std::vector<std::string>(3, kAddress));
}

TEST(CheckForUpgradeTest, FollowsRedirectsOnTheSameHostAFewTimesOnly)
{
    ScriptedNetwork network;
    // Both replies serve one check: the redirect sends it on with a second request.
    network.replies = {answered("HTTP/1.0 302 Found\r\nLocation: /moved.txt\r\n\r\n"),
                       answered("HTTP/1.0 200 OK\r\n\r\n3.0")};
    EXPECT_EQ(checkForUpgrade(kAddress, "2.9", network.exchange()).kind, CheckOutcome::Kind::Newer);
    EXPECT_EQ(network.asked.back(), "http://127.0.0.1:8123/moved.txt");

    ScriptedNetwork loop;
    // The supply has to cover kMostRedirects + 1 requests, so that the limit ends the loop and not
    // an empty list.
    for (int i = 0; i < 10; ++i) loop.replies.push_back(answered("HTTP/1.0 302 Found\r\nLocation: /again\r\n\r\n"));
    const CheckOutcome endless = checkForUpgrade(kAddress, "2.9", loop.exchange());
    EXPECT_EQ(endless.kind, CheckOutcome::Kind::Failed);
    // The first request plus each redirect that was followed.
    EXPECT_EQ(loop.asked.size(), static_cast<std::size_t>(kMostRedirects + 1));

    ScriptedNetwork away;
    away.replies = {answered("HTTP/1.0 301 Moved\r\nLocation: http://evil.example/v.txt\r\n\r\n")};
    const CheckOutcome elsewhere = checkForUpgrade(kAddress, "2.9", away.exchange());
    EXPECT_EQ(elsewhere.kind, CheckOutcome::Kind::Failed);
    EXPECT_NE(elsewhere.problem.find("another host"), std::string::npos);
    EXPECT_EQ(away.asked.size(), 1u);
}

TEST(CheckForUpgradeTest, FailsWithACauseAndAsksNothingWhenItCannotCompare)
{
    ScriptedNetwork network;
    network.replies = {unreachable(), answered("HTTP/1.0 200 OK\r\n\r\n<html>3.0</html>")};
    const CheckOutcome refused = checkForUpgrade(kAddress, "2.9", network.exchange());
    EXPECT_EQ(refused.kind, CheckOutcome::Kind::Failed);
    EXPECT_EQ(refused.problem, "the server refuses the connection");
    const CheckOutcome garbage = checkForUpgrade(kAddress, "2.9", network.exchange());
    EXPECT_EQ(garbage.kind, CheckOutcome::Kind::Failed);
    EXPECT_EQ(garbage.problem, "the reply does not name a version");

    // Nothing is asked with an unknown installed version or a bad address.
    EXPECT_EQ(checkForUpgrade(kAddress, "", network.exchange()).kind, CheckOutcome::Kind::Failed);
    EXPECT_EQ(checkForUpgrade("https://www.sublira.example/", "2.9", network.exchange()).kind,
              CheckOutcome::Kind::Failed);
    // Still the two requests from above, so the last two checks failed before they reached the
    // network, whose list is empty by now.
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
    // kind is left at its default, which the expectations below need to be the failed one.
    CheckOutcome failed;
    failed.problem = "no complete answer within 5 seconds";

    for (CheckStart start : {CheckStart::Asked, CheckStart::Background}) {
        const Notice notice = noticeFor(start, newer, kAddress);
        EXPECT_TRUE(notice.shown);
        EXPECT_TRUE(notice.offersHomePage);
        EXPECT_EQ(notice.buttons, Buttons::YesNo);
        EXPECT_EQ(notice.caption, "New version found !");
        EXPECT_EQ(notice.body, "New version of Sublira is available !\r\n\r\nDo you want to visit download page now ?");
    }
    // A background check stays silent about these two outcomes, while both are shown below when
    // the user asked.
    EXPECT_FALSE(noticeFor(CheckStart::Background, current, kAddress).shown);
    EXPECT_FALSE(noticeFor(CheckStart::Background, failed, kAddress).shown);
    EXPECT_FALSE(noticeFor(CheckStart::Nothing, newer, kAddress).shown);

    const Notice upToDate = noticeFor(CheckStart::Asked, current, kAddress);
    EXPECT_TRUE(upToDate.shown);
    EXPECT_FALSE(upToDate.offersHomePage);
    EXPECT_EQ(upToDate.body, "You have the newest version of Sublira.");
    EXPECT_EQ(upToDate.caption, "Sublira upgrade");

    const Notice couldNot = noticeFor(CheckStart::Asked, failed, kAddress);
    EXPECT_TRUE(couldNot.shown);
    EXPECT_EQ(couldNot.icon, Icon::Warning);
    // The cause follows the address that was asked, and the notice adds the full stop that problem
    // does not have.
    EXPECT_EQ(couldNot.body, "I can't connect to the Internet.\r\nCheck your connection and try again later.\r\n\r\n"
                             "http://127.0.0.1:8123/version.txt:\r\nno complete answer within 5 seconds.");
}

TEST_F(UpgradeNoticeTest, TheAddressIsTheCheckersOwnValueOrTheHomePagesVersionFile)
{
    EXPECT_EQ(checkAddress(), "http://www.sublira.example/version.txt");
    fake.values[kCheckAddressValue] = kAddress;
    EXPECT_EQ(checkAddress(), kAddress);
}

TEST_F(UpgradeNoticeTest, EnglishWordsWithoutALanguageFileMatchTheEnglishFile)
{
    ASSERT_FALSE(loadTextsIfReadable("", kTextUpgradeCaption));
    std::vector<std::string> builtIn;
    // Collected before the file is loaded; after that upgradeText would give the file's words and
    // the comparison would hold them against themselves.
    for (int id = kTextChecking; id <= kTextUpgradeCaption; ++id) builtIn.push_back(upgradeText(id));
    ASSERT_TRUE(loadTextsIfReadable(englishLanguageFile(), kTextUpgradeCaption));
    // Both ends are included, so id - kTextChecking is the index in builtIn as long as both loops
    // run over the same range.
    for (int id = kTextChecking; id <= kTextUpgradeCaption; ++id)
        EXPECT_EQ(builtIn[id - kTextChecking], upgradeText(id)) << id;
}

}  // namespace
