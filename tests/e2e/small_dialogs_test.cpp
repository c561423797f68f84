// The start-up logo, the tip of the day, the about and translators' boxes
// and the donation request, driven as a user does.
#include <fstream>
#include <sstream>

#include "tests/e2e/command_dialog_fixture.h"
#include "tests/e2e/command_dialog_support.h"
#include "ui/small_dialogs/about/about_dialog_ids.h"
#include "ui/small_dialogs/credits/credits_dialog_ids.h"
#include "ui/small_dialogs/donation/donation_dialog_ids.h"
#include "ui/small_dialogs/tip_of_the_day/tip_of_the_day_dialog_ids.h"

using namespace e2e;

namespace {

std::string englishText(int id)
{
    return languageFileText(englishLanguageFile(), id, 1252);
}

// The logo: a dialog window without a caption. Its style is read without a
// message, since the logo's thread sleeps while the frame waits for it.
bool isLogo(HWND dialog)
{
    // WS_CAPTION is two bits, so a dialog with just a border or just a dialog frame is not taken
    // for the logo.
    return (GetWindowLongA(dialog, GWL_STYLE) & WS_CAPTION) == 0;
}

// A copy of the English language file with line `id` replaced.
void writeLanguageFileWith(const std::string& path, int id, const std::string& text)
{
    std::ifstream in(englishLanguageFile(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string all = bytes.str();
    char prefix[8];
    // Ids are padded to four digits: 110 gives a newline followed by 0110 and a colon. The newline
    // ties the match to the start of a line, so digits inside a text are not hit and the file's
    // first line cannot be replaced.
    std::snprintf(prefix, sizeof prefix, "\n%04d:", id);
    const std::size_t at = all.find(prefix);
    ASSERT_NE(at, std::string::npos);
    const std::size_t end = all.find("\r\n", at + 1);
    // The 6 skips the newline, four digits and colon. The line's own \r\n stays, and if the line
    // is the last and has none, replace clips the count at the end of the file.
    all.replace(at + 6, end - at - 6, text);
    writeTextFile(path, all);
}

}  // namespace

class SmallDialogsTest : public CommandDialogTest {
protected:
    // The tip shown, once it is one of the tips.
    static std::string shownTip(HWND tip, const std::string& expected)
    {
        // The wait's result is not used: after 3 seconds the text really shown is returned, and
        // the caller's comparison reports it.
        waitUntil([&] { return windowText(GetDlgItem(tip, IDC_TIP_TEXT)) == expected; }, 3000);
        return windowText(GetDlgItem(tip, IDC_TIP_TEXT));
    }
};

TEST_F(SmallDialogsTest, TipOfTheDayShowsTheTipsInTurnAcrossOpenings)
{
    setProductValue("_CNF_ASK_12", "");
    launch();
    HWND tip = waitForDialog(processId(), captionOf(IDM_TIP_OF_THE_DAY));
    ASSERT_NE(tip, nullptr) << "the tip of the day opens at start-up while its switch is on";
    EXPECT_EQ(windowText(GetDlgItem(tip, IDC_TIP_HEADING)), " Did you know...");
    EXPECT_EQ(windowText(GetDlgItem(tip, IDOK)), "&Next tip...");
    EXPECT_EQ(windowText(GetDlgItem(tip, IDCANCEL)), "&Close");
    EXPECT_TRUE(isChecked(tip, IDC_TIP_ON_STARTUP));
    EXPECT_EQ(shownTip(tip, englishText(170)), englishText(170));
    holdForScreenshot();
    for (int press = 1; press <= 9; ++press) {
        ASSERT_TRUE(pressButton(tip, IDOK, false));
        const int expected = press < 9 ? 170 + press : 170;
        EXPECT_EQ(shownTip(tip, englishText(expected)), englishText(expected)) << "press " << press;
    }
    clickControl(tip, IDC_TIP_ON_STARTUP);
    EXPECT_TRUE(waitUntil([&] { return !isChecked(tip, IDC_TIP_ON_STARTUP); }));
    ASSERT_TRUE(pressButton(tip, IDCANCEL));
    EXPECT_EQ(productValue("_CNF_ASK_12"), "1");

    tip = openCommandDialog(IDM_TIP_OF_THE_DAY);
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(isChecked(tip, IDC_TIP_ON_STARTUP));
    // The first opening ended on 170, so the position is kept when the box closes and this opening
    // moves on by one.
    EXPECT_EQ(shownTip(tip, englishText(171)), englishText(171)) << "the next opening goes on";
    ASSERT_TRUE(pressButton(tip, IDCANCEL));
}

TEST_F(SmallDialogsTest, TipOfTheDayFallsBackToArialForAFontNameTheSystemCannotTake)
{
    const std::string language = freshFolder("font_language") + "\\ENGLISH_language.lan";
    // The name has 41 characters, while a Windows LOGFONT holds 31 and a terminator. The file is
    // in place before the launch, so the program starts with it.
    writeLanguageFileWith(language, 110, "A font name far longer than any face name");
    setProductValue("LANGUAGE", language);
    launch();
    postCommand(frame(), IDM_TIP_OF_THE_DAY);
    MessageBoxSeen error = waitForMessageBox(processId(), "ERROR !");
    ASSERT_TRUE(error);
    EXPECT_EQ(error.body, englishText(115));
    ASSERT_TRUE(pressButton(error.window, IDOK));
    HWND tip = waitForDialog(processId(), captionOf(IDM_TIP_OF_THE_DAY));
    ASSERT_NE(tip, nullptr) << "the tip opens with Arial";
    EXPECT_EQ(shownTip(tip, englishText(170)), englishText(170));
    ASSERT_TRUE(pressButton(tip, IDCANCEL));
}

TEST_F(SmallDialogsTest, AboutBoxShowsTheCompileLineAndTheTitle)
{
    launch();
    postCommand(frame(), IDM_ABOUT);
    HWND about = nullptr;
    // The caption holds the compile date and time, so the box is found by the fixed beginning of
    // its caption. rfind from position 0 can match at position 0 alone, which makes it a
    // starts-with test.
    ASSERT_TRUE(waitUntil([&] {
        for (HWND dialog : dialogs(processId()))
            if (windowText(dialog).rfind("[ This version was compiled: ", 0) == 0) about = dialog;
        return about != nullptr;
    }));
    const std::string caption = windowText(about);
    EXPECT_EQ(caption.back(), ']') << caption;
    EXPECT_NE(caption.find(" - "), std::string::npos) << "date - time: " << caption;
    EXPECT_EQ(windowText(GetDlgItem(about, IDC_ABOUT_TITLE_GROUP)), "Sublira 2.9");
    EXPECT_EQ(windowText(GetDlgItem(about, IDC_ABOUT_HOME_PAGE_GROUP)), "Program home page:");
    EXPECT_EQ(windowText(GetDlgItem(about, IDC_ABOUT_HOME_PAGE)).rfind("http://", 0), 0u);
    EXPECT_EQ(windowText(GetDlgItem(about, IDOK)), "OK");
    holdForScreenshot();
    ASSERT_TRUE(pressButton(about, IDOK));
}

TEST_F(SmallDialogsTest, TranslatorsBoxCreditsTheProject)
{
    launch();
    HWND credits = openCommandDialog(IDM_CREDITS);
    ASSERT_NE(credits, nullptr);
    EXPECT_EQ(windowText(GetDlgItem(credits, IDC_CREDITS_LANGUAGES_GROUP)), englishText(112));
    EXPECT_EQ(windowText(GetDlgItem(credits, IDC_CREDITS_TRANSLATE_GROUP)), englishText(113));
    EXPECT_EQ(windowText(GetDlgItem(credits, IDC_CREDITS_TRANSLATION_PAGE)).rfind("http://", 0), 0u);
    holdForScreenshot();
    ASSERT_TRUE(pressButton(credits, IDOK));
}

TEST_F(SmallDialogsTest, DonationRequestAtStartupStartsTheCountAgain)
{
    setProductValue("NUMBER_OF_SAVED_FILES", "-5");
    // The request comes before the frame exists, so the case starts the program itself and fills
    // frame_ once the request is closed.
    program_ = start();
    HWND request = waitForDialog(program_->id(), captionOf(IDM_DONATE));
    ASSERT_NE(request, nullptr) << "the request comes at start-up below -4";
    // FindWindowA looks through the windows of the whole desktop, so another running copy would
    // fail this check.
    EXPECT_EQ(FindWindowA("MdiSL_Frame", nullptr), nullptr) << "before the frame";
    EXPECT_EQ(GetWindow(request, GW_OWNER), nullptr);
    EXPECT_EQ(windowText(GetDlgItem(request, IDCANCEL)), "&Close");
    EXPECT_EQ(windowText(GetDlgItem(request, IDOK)), "Visit DONATIONS page for more details !")
        << "a standard button the template names keeps its words";
    EXPECT_FALSE(isChecked(request, IDC_DONATION_NEVER_ASK));
    holdForScreenshot();
    ASSERT_TRUE(pressButton(request, IDCANCEL));
    // Closing the request starts the count again at 15; closing it with the box ticked stores
    // 10000000 instead, and the next opening reads the tick back from that.
    EXPECT_EQ(productValue("NUMBER_OF_SAVED_FILES"), "15");
    frame_ = waitForFrame(*program_);
    ASSERT_NE(frame_, nullptr) << "the program goes on to its frame";

    request = openCommandDialog(IDM_DONATE);
    ASSERT_NE(request, nullptr);
    clickControl(request, IDC_DONATION_NEVER_ASK);
    EXPECT_TRUE(waitUntil([&] { return isChecked(request, IDC_DONATION_NEVER_ASK); }));
    ASSERT_TRUE(pressButton(request, IDCANCEL));
    EXPECT_EQ(productValue("NUMBER_OF_SAVED_FILES"), "10000000");

    request = openCommandDialog(IDM_DONATE);
    ASSERT_NE(request, nullptr);
    EXPECT_TRUE(isChecked(request, IDC_DONATION_NEVER_ASK)) << "never again, as stored";
    ASSERT_TRUE(pressButton(request, IDCANCEL));
}

TEST_F(SmallDialogsTest, PolishInstallationGetsThePolishRequest)
{
    setProductValue("SELECTED_LAN", "2");
    launch();
    postCommand(frame(), IDM_DONATE);
    HWND request = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        // The expected caption is UTF-8. The literal is split after \x9b because b and a are hex
        // digits and would otherwise be read as part of the escape; the space after \x98 needs no
        // split.
        for (HWND dialog : dialogs(processId()))
            if (wideWindowText(dialog) ==
                "Pro\xc5\x9b"
                "ba o DAROWIZN\xc4\x98 .... :-D")
                request = dialog;
        return request != nullptr;
    }));
    EXPECT_EQ(windowText(GetDlgItem(request, IDCANCEL)), "&Close");
    holdForScreenshot();
    ASSERT_TRUE(pressButton(request, IDCANCEL));
    EXPECT_EQ(productValue("NUMBER_OF_SAVED_FILES"), "15");
}

TEST_F(SmallDialogsTest, LogoStaysUntilTwoSecondsAfterTheFrameIsReady)
{
    setProductValue("_CNF_ASK_8", "");
    program_ = start();
    HWND logo = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (HWND dialog : dialogs(program_->id()))
            if (isLogo(dialog)) logo = dialog;
        return logo != nullptr;
    })) << "no logo at start-up";
    const DWORD seen = GetTickCount();
    RECT area{};
    GetWindowRect(logo, &area);
    EXPECT_GT(area.right - area.left, 200);
    holdForScreenshot();
    frame_ = waitForFrame(*program_);
    ASSERT_NE(frame_, nullptr);
    // seen is taken a little after the logo appeared, so the limit is 1900 ms rather than the full
    // two seconds. Unsigned subtraction keeps the difference right if the tick count wraps.
    EXPECT_GE(GetTickCount() - seen, 1900u) << "the frame waits for the logo";
    EXPECT_FALSE(IsWindow(logo)) << "the logo is gone when the frame shows";
}

// No switch is set here: the case counts on the fixture's own settings having the logo off.
TEST_F(SmallDialogsTest, LogoSwitchedOffShowsNoLogo)
{
    program_ = start();
    bool logoSeen = false;
    ASSERT_TRUE(waitUntil([&] {
        // The flag is kept once set, since a logo seen in one poll could be gone by the poll that
        // finds the frame.
        for (HWND dialog : dialogs(program_->id())) logoSeen = logoSeen || isLogo(dialog);
        return FindWindowA("MdiSL_Frame", nullptr) != nullptr;
    }));
    frame_ = waitForFrame(*program_);
    EXPECT_FALSE(logoSeen);
}
