// The small dialogs' rules: the tip of the day's order and font name, and
// the donation request's countdown.
#include "core/config_store.h"
#include "core/product.h"
#include "tests/unit/test_support.h"
#include "ui/small_dialogs/donation/donate_word.h"
#include "ui/small_dialogs/donation/donation_rules.h"
#include "ui/small_dialogs/tip_of_the_day/tip_of_the_day_rules.h"

namespace {

TEST(TipCounter, ShowsTheNineTipsInTurnAndGoesOnWhereItStopped)
{
    TipCounter counter;
    std::vector<int> shown;
    for (int i = 0; i < 11; ++i) shown.push_back(counter.next());
    // Eleven calls on one counter go once through the nine numbers 170 to 178, and the tenth call
    // wraps back to 170.
    EXPECT_EQ(shown, (std::vector<int>{170, 171, 172, 173, 174, 175, 176, 177, 178, 170, 171}));
}

TEST(TipFonts, FaceNamesTheSystemCannotTakeAreRefused)
{
    // The longest accepted name has 31 characters. One of 32 is refused, and so is an empty one.
    EXPECT_TRUE(fontFaceUsable("Arial"));
    EXPECT_TRUE(fontFaceUsable(std::string(31, 'x')));
    EXPECT_FALSE(fontFaceUsable(std::string(32, 'x')));
    EXPECT_FALSE(fontFaceUsable(""));
    EXPECT_EQ(headingFontHeight(16), 24);
    EXPECT_EQ(bodyFontHeight(16), 19);
}

// The stored count as text, with the answer each of the two questions must give for it.
struct CountdownCase {
    const char* stored;
    bool due;
    bool neverAsk;
};

class DonationCountdown : public SubliraTest, public ::testing::WithParamInterface<CountdownCase> {};

TEST_P(DonationCountdown, DecidesTheRequestAndItsBox)
{
    // The value goes straight into the fake's settings, so texts that storeDonationAnswer would
    // not write can be tried too.
    fake.values["NUMBER_OF_SAVED_FILES"] = GetParam().stored;
    EXPECT_EQ(donationDueAtStartup(), GetParam().due);
    EXPECT_EQ(donationNeverAskStored(), GetParam().neverAsk);
}

INSTANTIATE_TEST_SUITE_P(Values, DonationCountdown,
                         ::testing::Values(CountdownCase{"", false, false}, CountdownCase{"-4", false, false},
                                           CountdownCase{"-5", true, false}, CountdownCase{"15", false, false},
                                           CountdownCase{"1001", false, true}, CountdownCase{"10000000", false, true}));

using DonationAnswerTest = SubliraTest;

TEST_F(DonationAnswerTest, StartsTheCountAgainOrStopsItForGood)
{
    // A plain answer restarts the count at 15. The "never" answer stores 10000000, which the
    // reading side takes as never ask.
    storeDonationAnswer(false);
    EXPECT_EQ(configGet("NUMBER_OF_SAVED_FILES"), "15");
    EXPECT_FALSE(donationNeverAskStored());
    storeDonationAnswer(true);
    EXPECT_EQ(configGet("NUMBER_OF_SAVED_FILES"), "10000000");
    EXPECT_TRUE(donationNeverAskStored());
}

TEST_F(DonationAnswerTest, ThePolishInstallationGetsThePolishWordingAndPage)
{
    EXPECT_FALSE(donationInPolish());
    EXPECT_STREQ(donationPage(), kDonationPage);
    // The answer changes with the setting within one test, so the language must not be remembered
    // from the first call.
    fake.values["SELECTED_LAN"] = "2";
    EXPECT_TRUE(donationInPolish());
    EXPECT_STREQ(donationPage(), kDonationPagePolish);
}

// The gold icon stands for the first capital O of the word, or comes first.
TEST(DonateWord, TheIconTakesTheFirstCapitalOOrComesFirst)
{
    struct Case {
        const wchar_t* word;
        const wchar_t* before;
        const wchar_t* after;
    };
    const Case cases[] = {
        {L"DONATE...", L"D", L"NATE..."},
        {L"DAROWIZNA...", L"DAR", L"WIZNA..."},
        {L"DOOR", L"D", L"OR"},
        {L"SPENDEN...", L"", L"SPENDEN..."},
        {L"donate", L"", L"donate"},  // a small o is a letter, not the icon
        {L"\x0394\x03a9\x03a1\x0395\x0391...", L"", L"\x0394\x03a9\x03a1\x0395\x0391..."},
        {L"O", L"", L""},
        {L"", L"", L""},
    };
    for (const Case& c : cases) {
        const DonateWordParts parts = splitDonateWord(c.word);
        EXPECT_EQ(parts.beforeIcon, c.before);
        EXPECT_EQ(parts.afterIcon, c.after);
    }
}

}  // namespace
