// upgrade.exe against a web server of the driver's own on 127.0.0.1: the
// notices from the menu and at start-up, the bounded wait for servers that
// do not answer as they should, and Sublira's start that never waits.
// Winsock's header must come before <windows.h>, which the fixture brings.
#include "tests/e2e/version_server.h"

#include "tests/e2e/help_viewer.h"
#include "tests/e2e/program_fixture.h"
#include "upgrade/checking_window_ids.h"

using namespace e2e;

namespace {

constexpr const char* kNewVersionCaption = "New version found !";
constexpr const char* kUpgradeCaption = "Sublira upgrade";
// The number under which a language file holds this caption. The language cases look it up in the
// file instead of comparing with the English kUpgradeCaption.
constexpr int kUpgradeCaptionText = 158;
// Ends in a blank line because the checker puts the address it asked right behind it; the expected
// body is this text plus the address.
constexpr const char* kCannotConnect =
    "I can't connect to the Internet.\r\nCheck your connection and try again later.\r\n\r\n";
// The checker's bound is 5 s; the cases allow start-up and Wine's pace on top.
constexpr DWORD kWithinBoundMs = 8000;

// Gives each case its own start of the checker: set UPGRADE_CHECK_ADDRESS first, then call
// check(), since the value has to be there when the process looks for it.
class UpgradeTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // FALSE lets the copy replace an upgrade.exe already in the product folder, so the case
        // runs the one beside the driver.
        ASSERT_TRUE(CopyFileA(besideDriver("upgrade.exe").c_str(), checkerPath().c_str(), FALSE));
    }

    static std::string checkerPath() { return productFolder() + "\\upgrade.exe"; }

    // The parameter picks the kind of start: "" is the menu's, "1" the one at start-up, "2" the
    // start-up's second start. The caller owns the process.
    std::unique_ptr<Process> check(const std::string& parameter)
    {
        return std::make_unique<Process>(checkerPath(), std::map<std::string, std::string>{{"TEMP", temp()}},
                                         parameter);
    }

    // Expects the checker to end within the bound without showing anything.
    static void expectSilentEnd(Process& checker)
    {
        // Any value but 0, so that the comparison below can hold only if waitForExit has written
        // the code.
        DWORD code = 12345;
        bool sawWindow = false;
        const bool ended = waitUntil(
            [&] {
                // Once true it stays true, so a window that one poll saw counts even if it is gone
                // by the next. The look comes before the running test, so the last poll looks too.
                sawWindow = sawWindow || !dialogs(checker.id()).empty();
                return !checker.running();
            },
            kWithinBoundMs);
        // An ASSERT in a helper leaves only the helper: the calling test is marked as failed but
        // goes on with its next line.
        ASSERT_TRUE(ended) << "the checker did not end within its bound";
        ASSERT_TRUE(checker.waitForExit(code));
        EXPECT_EQ(code, 0u);
        EXPECT_FALSE(sawWindow) << "a start-up check that finds nothing new shows nothing";
    }
};

TEST_F(UpgradeTest, ANewerVersionIsOfferedWithTheHomePageFromTheMenuAndAtStartUp)
{
    // Newer than the 2.9 that the next case treats as current. The cases end the version with CR
    // LF, with LF or with nothing, and the checker has to read all three.
    VersionServer server(VersionServer::Behaviour::Version, "3.0\r\n");
    setProductValue("UPGRADE_CHECK_ADDRESS", server.address());
    for (const char* parameter : {"", "1"}) {
        auto checker = check(parameter);
        MessageBoxSeen box = waitForMessageBox(checker->id(), kNewVersionCaption, kWithinBoundMs);
        ASSERT_TRUE(box) << "start with '" << parameter << "'";
        EXPECT_EQ(box.body, "New version of Sublira is available !\r\n\r\nDo you want to visit download page now ?");
        // Yes is only looked up, not pressed, so the test opens no browser; No ends the checker
        // instead.
        EXPECT_NE(GetDlgItem(box.window, IDYES), nullptr) << "Yes opens the home page";
        ASSERT_TRUE(pressButton(box.window, IDNO));
        expectExitCode(*checker, 0);
    }
    // Two starts with one request each: the count adds up over the loop because both starts share
    // one server.
    EXPECT_EQ(server.requests(), 2);
}

TEST_F(UpgradeTest, TheSameVersionIsSilentAtStartUpAndUpToDateFromTheMenu)
{
    VersionServer server(VersionServer::Behaviour::Version, "2.9\n");
    setProductValue("UPGRADE_CHECK_ADDRESS", server.address());
    auto atStartUp = check("1");
    expectSilentEnd(*atStartUp);
    // Shows that the silence came after a real answer and not from a check that was skipped.
    EXPECT_EQ(server.requests(), 1);

    auto fromTheMenu = check("");
    MessageBoxSeen box = waitForMessageBox(fromTheMenu->id(), kUpgradeCaption, kWithinBoundMs);
    ASSERT_TRUE(box);
    EXPECT_EQ(box.body, "You have the newest version of Sublira.");
    ASSERT_TRUE(pressButton(box.window, IDOK));
    expectExitCode(*fromTheMenu, 0);
}

TEST_F(UpgradeTest, TheStartUpsSecondStartAsksNothing)
{
    VersionServer server(VersionServer::Behaviour::Version, "3.0");
    setProductValue("UPGRADE_CHECK_ADDRESS", server.address());
    // The server offers 3.0, which a start with "1" would announce. Silence and a count of 0
    // together show that "2" never gets as far as asking.
    auto second = check("2");
    expectSilentEnd(*second);
    EXPECT_EQ(server.requests(), 0);
}

// One row of the table: the name becomes the end of the test's name, and the cause is the text the
// notice must begin with.
struct BadServer {
    const char* name;
    VersionServer::Behaviour behaviour;
    const char* cause;
};

// The fixture already has a base of its own, so the parameter comes in through WithParamInterface
// rather than TestWithParam.
class UpgradeBadServerTest : public UpgradeTest, public ::testing::WithParamInterface<BadServer> {};

TEST_P(UpgradeBadServerTest, EndsWithinItsBoundSayingWhyFromTheMenuAndSilentAtStartUp)
{
    // The version is sent only by the Version behaviour, which no row uses, so "3.0" has no effect
    // here.
    VersionServer server(GetParam().behaviour, "3.0");
    setProductValue("UPGRADE_CHECK_ADDRESS", server.address());
    // Taken before the process starts, so its start-up counts against the limit too. The unsigned
    // subtraction below stays right when the tick count wraps round to 0.
    const DWORD started = GetTickCount();
    auto fromTheMenu = check("");
    MessageBoxSeen box = waitForMessageBox(fromTheMenu->id(), kUpgradeCaption, kWithinBoundMs);
    ASSERT_TRUE(box) << "no message within the bound";
    EXPECT_LT(GetTickCount() - started, kWithinBoundMs);
    // The server answered (or held the connection): the notice names what
    // went wrong, never a missing connection, and then the address asked.
    EXPECT_EQ(box.body.rfind(GetParam().cause, 0), 0u) << box.body;
    EXPECT_EQ(box.body.find("connect to the Internet"), std::string::npos) << box.body;
    // The notice must close with a blank line and the address. Only its beginning and its end are
    // held to exact words, which leaves room for details after a cause such as "status 404:".
    const std::string address = "\r\n\r\n" + server.address();
    EXPECT_EQ(box.body.substr(box.body.size() - address.size()), address) << box.body;
    holdForScreenshot();
    ASSERT_TRUE(pressButton(box.window, IDOK));
    expectExitCode(*fromTheMenu, 0);

    auto atStartUp = check("1");
    expectSilentEnd(*atStartUp);
}

// Silent and Slow expect the same cause: the 5 seconds bound the whole reply, so a server that
// keeps sending a byte now and then gains no time. The names must be unique and made of letters
// and digits, as GoogleTest puts them into the test names.
INSTANTIATE_TEST_SUITE_P(
    Servers, UpgradeBadServerTest,
    ::testing::Values(
        BadServer{"Silent", VersionServer::Behaviour::Silent, "The server did not answer within 5 seconds."},
        BadServer{"Slow", VersionServer::Behaviour::Slow, "The server did not answer within 5 seconds."},
        BadServer{"TenMegabytes", VersionServer::Behaviour::Huge, "The server's reply is longer than 16 KB:"},
        BadServer{"Garbage", VersionServer::Behaviour::Garbage, "The server's reply is not a valid HTTP reply."},
        BadServer{"RedirectElsewhere", VersionServer::Behaviour::RedirectElsewhere,
                  "The server sends the request on to another host,"},
        BadServer{"NotFound", VersionServer::Behaviour::NotFound, "The server answered with status 404:"},
        BadServer{"NoVersion", VersionServer::Behaviour::NoVersion, "The server's reply does not name a version."}),
    [](const ::testing::TestParamInfo<BadServer>& info) { return std::string(info.param.name); });

TEST_F(UpgradeTest, NoServerAtTheAddressIsToldFromTheMenu)
{
    std::string address;
    {
        // Lives only to be given a port. Its end at the brace closes the listener, which leaves a
        // well-formed address where nobody answers.
        VersionServer gone(VersionServer::Behaviour::Version, "3.0");
        address = gone.address();
    }
    setProductValue("UPGRADE_CHECK_ADDRESS", address);
    auto fromTheMenu = check("");
    MessageBoxSeen box = waitForMessageBox(fromTheMenu->id(), kUpgradeCaption, kWithinBoundMs);
    ASSERT_TRUE(box);
    // The whole body is compared here, unlike in the bad server cases, since both parts are known.
    EXPECT_EQ(box.body, kCannotConnect + address) << "no connection is the one failure that says so";
    ASSERT_TRUE(pressButton(box.window, IDOK));
    expectExitCode(*fromTheMenu, 0);
}

TEST_F(UpgradeTest, SublirasFrameAppearsWithoutWaitingForTheCheck)
{
    // A server that never answers makes any waiting visible: a start that waited for the checker
    // would last the checker's full 5 seconds.
    VersionServer server(VersionServer::Behaviour::Silent);
    setProductValue("UPGRADE_CHECK_ADDRESS", server.address());
    setProductValue("_CNF_ASK_11", "");
    const DWORD started = GetTickCount();
    auto sublira = start();
    HWND frame = waitForFrame(*sublira);
    ASSERT_NE(frame, nullptr);
    // 4 seconds lie below the checker's 5, so a frame held back until the check ended could not
    // pass.
    EXPECT_LT(GetTickCount() - started, 4000u) << "the frame waited for something";
    ASSERT_TRUE(waitUntil([&] { return server.requests() == 1; }, 4000)) << "the start-up check asks once";
    // Past the checker's bound: it has given up without a word.
    Sleep(6000);
    // Still 1 after the bound: the checker that gave up has not asked a second time.
    EXPECT_EQ(server.requests(), 1);
    EXPECT_EQ(FindWindowA(nullptr, kUpgradeCaption), nullptr);
    closeAndExpectCleanExit(*sublira, frame);
}

// In another language the checker speaks it in its own letters: the window
// that says a check runs, and the cause of a failed check.
struct CheckerLanguage {
    const char* file;
    // How the file's bytes are to be read, 1250 or 1253; it also gives the case its name.
    UINT codePage;
};

class UpgradeLanguageTest : public UpgradeTest, public ::testing::WithParamInterface<CheckerLanguage> {};

TEST_P(UpgradeLanguageTest, TheCheckingWindowAndTheCauseAreTheLanguageFilesWords)
{
    constexpr int kCheckingText = 153, kTimedOutText = 468;
    const std::string file = productFolder() + "\\languages\\" + GetParam().file;
    // The expected words come from the language file itself, so a changed translation needs no
    // change here.
    auto words = [&](int id) { return languageFileText(file, id, GetParam().codePage); };
    setProductValue("LANGUAGE", file);
    // Silence serves both halves of the case: it keeps the check running while its window is
    // looked for, and then brings the timeout notice from the same start.
    VersionServer server(VersionServer::Behaviour::Silent);
    setProductValue("UPGRADE_CHECK_ADDRESS", server.address());
    auto fromTheMenu = check("");

    HWND checking = nullptr;
    waitUntil([&] {
        for (HWND dialog : dialogs(fromTheMenu->id()))
            if (wideWindowText(dialog) == words(kUpgradeCaptionText)) checking = dialog;
        return checking != nullptr;
    });
    ASSERT_NE(checking, nullptr) << "no checking window captioned " << words(kUpgradeCaptionText);
    EXPECT_EQ(wideWindowText(GetDlgItem(checking, IDC_UPGRADE_CHECKING_TEXT)), words(kCheckingText));

    // Caption and text are read as wide characters, since the system's ANSI code page may lack the
    // Polish or the Greek letters.
    MessageBoxSeen box = waitForWideMessageBox(fromTheMenu->id(), words(kUpgradeCaptionText), kWithinBoundMs);
    ASSERT_TRUE(box);
    std::string cause = words(kTimedOutText);
    // The text must hold a %s for the seconds; without one, find gives npos and replace throws,
    // which fails the case.
    cause.replace(cause.find("%s"), 2, "5");
    EXPECT_EQ(box.body, cause + "\r\n\r\n" + server.address());
    holdForScreenshot();
    ASSERT_TRUE(pressButton(box.window, IDOK));
    expectExitCode(*fromTheMenu, 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, UpgradeLanguageTest,
                         ::testing::Values(CheckerLanguage{"Jezyk_POLSKI.lan", 1250},
                                           CheckerLanguage{"GREEK_language.lan", 1253}),
                         [](const ::testing::TestParamInfo<CheckerLanguage>& info) {
                             // Gives cp1250 and cp1253; the file names could not serve, as a test
                             // name may not hold a dot.
                             return "cp" + std::to_string(info.param.codePage);
                         });

}  // namespace
