// The configuration dialog's rules: how a switch shows and is stored, what
// a page saves and asks before it goes, and the Languages page's list and choice.
#include <functional>

#include "core/config_store.h"
#include "tests/unit/test_support.h"
#include "ui/configuration/configuration_dialog_ids.h"
#include "ui/configuration/language_page_rules.h"
#include "ui/configuration/switch_page_rules.h"

namespace {

// Looks through both pages for the switch. An unknown name marks the test as failed and gives an
// empty switch, so the caller still runs on and its later failures follow from this one.
ConfigSwitch switchNamed(const std::string& name)
{
    for (SwitchPageKind page : {SwitchPageKind::ImportantSettings, SwitchPageKind::Confirmations})
        for (const ConfigSwitch& entry : switchesOf(page))
            if (entry.name == name) return entry;
    ADD_FAILURE() << "no switch " << name;
    return ConfigSwitch{};
}

// One stored text of one switch, how its box shows, and what saving that box writes back.
struct SwitchCase {
    const char* name;
    const char* stored;
    bool checked;
    const char* saved;  // what the box as shown saves
};

class SwitchConvention : public ::testing::TestWithParam<SwitchCase> {};

// Goes both ways through the rules: from the stored text to the box, then from the box to the text
// to store. The second step gets only the state of the box, so the saved text may differ from the
// stored one.
TEST_P(SwitchConvention, ShowsAndStoresTheValue)
{
    const SwitchCase& c = GetParam();
    const ConfigSwitch entry = switchNamed(c.name);
    EXPECT_EQ(switchBoxChecked(entry, c.stored), c.checked);
    EXPECT_EQ(switchValueFor(entry, c.checked), c.saved);
}

// Two opposite conventions meet here. A _CNF_ASK_ switch is on when its value is empty and is
// stored as "1" when off, while STOPKA_AUTO is stored as "1" when on and "0" when off. Saving also
// tidies odd values: "0" in _CNF_ASK_1 shows an unchecked box and is saved as "1", and "1 and
// more" in STOPKA_AUTO is saved as plain "1".
INSTANTIATE_TEST_SUITE_P(
    Switches, SwitchConvention,
    ::testing::Values(SwitchCase{"_CNF_ASK_9", "", true, ""}, SwitchCase{"_CNF_ASK_9", "1", false, "1"},
                      SwitchCase{"_CNF_ASK_1", "0", false, "1"},  // only empty is on
                      SwitchCase{"STOPKA_AUTO", "1", true, "1"}, SwitchCase{"STOPKA_AUTO", "1 and more", true, "1"},
                      SwitchCase{"STOPKA_AUTO", "0", false, "0"}, SwitchCase{"STOPKA_AUTO", "", false, "0"}));

using SwitchPageTest = SubliraTest;

// The lists are compared in order, so moving a switch within its page fails here too. Between them
// the pages hold _CNF_ASK_1 to _CNF_ASK_12 once each, and STOPKA_AUTO; a new switch has to be
// added to one of these lists.
TEST_F(SwitchPageTest, EachPageHoldsItsOwnSwitches)
{
    std::vector<std::string> important;
    for (const ConfigSwitch& entry : switchesOf(SwitchPageKind::ImportantSettings)) important.push_back(entry.name);
    std::vector<std::string> confirmations;
    for (const ConfigSwitch& entry : switchesOf(SwitchPageKind::Confirmations)) confirmations.push_back(entry.name);
    EXPECT_EQ(important, (std::vector<std::string>{"_CNF_ASK_6", "_CNF_ASK_8", "_CNF_ASK_9", "_CNF_ASK_10",
                                                   "_CNF_ASK_11", "_CNF_ASK_12", "STOPKA_AUTO"}));
    EXPECT_EQ(confirmations, (std::vector<std::string>{"_CNF_ASK_1", "_CNF_ASK_2", "_CNF_ASK_3", "_CNF_ASK_4",
                                                       "_CNF_ASK_5", "_CNF_ASK_7"}));
}

TEST_F(SwitchPageTest, SaveWritesEveryBoxOfThePageAndNothingElse)
{
    // _CNF_ASK_9 starts on and _CNF_ASK_12 off, the reverse of what the boxes below say, so both
    // values must change. _CNF_ASK_1 belongs to the other page and must keep its "1".
    fake.values = {{"_CNF_ASK_9", ""}, {"_CNF_ASK_12", "1"}, {"_CNF_ASK_1", "1"}};
    SwitchPageChanges page(SwitchPageKind::ImportantSettings);
    EXPECT_FALSE(page.storedChecked(switchNamed("_CNF_ASK_12")));
    page.markChanged();
    // The function passed to save answers for the dialog's boxes: each is checked but the idle
    // animation's, which belongs to _CNF_ASK_9. That switch therefore gets "1", the other
    // _CNF_ASK_ switches of the page get an empty value, and STOPKA_AUTO gets "1" for its checked
    // box.
    page.save([](int box) { return box != IDC_SHOW_IDLE_ANIMATION; });
    EXPECT_FALSE(page.changed());
    EXPECT_EQ(fake.values["_CNF_ASK_9"], "1");
    EXPECT_EQ(fake.values["_CNF_ASK_12"], "");
    EXPECT_EQ(fake.values["_CNF_ASK_6"], "");
    EXPECT_EQ(fake.values["STOPKA_AUTO"], "1");
    EXPECT_EQ(fake.values["_CNF_ASK_1"], "1") << "a switch of the other page stays";
    EXPECT_TRUE(fake.messages.empty());
}

// One way of leaving a page: its state before, the answer waiting for a question, and whether a
// question and a save must follow.
struct LeaveCase {
    bool changed;
    const char* askSwitch;  // _CNF_ASK_7
    Answer answer;
    bool asks;
    bool saves;
};

class LeavingPage : public SubliraTest, public ::testing::WithParamInterface<LeaveCase> {};

// Whatever the answer, the page ends with no changes pending, so the same changes are not asked
// about a second time.
TEST_P(LeavingPage, AsksOnlyForUnsavedChangesWhileTheQuestionIsOn)
{
    const LeaveCase& c = GetParam();
    // _CNF_ASK_9 starts empty and its box is given as unchecked below, so a "1" in it afterwards
    // shows that the page was saved.
    fake.values = {{"_CNF_ASK_7", c.askSwitch}, {"_CNF_ASK_9", ""}};
    fake.answers = {c.answer};
    SwitchPageChanges page(SwitchPageKind::ImportantSettings);
    if (c.changed) page.markChanged();
    // A made-up handle, used only to see that the question gets the owner passed to leave.
    const WindowHandle owner = reinterpret_cast<WindowHandle>(0x1234);
    page.leave(owner, [](int box) { return box != IDC_SHOW_IDLE_ANIMATION; });

    EXPECT_FALSE(page.changed());
    // This must stop the test when the count is wrong, because the checks below read the first
    // message.
    ASSERT_EQ(fake.messages.size(), c.asks ? 1u : 0u);
    if (c.asks) {
        EXPECT_EQ(fake.messages[0].text, "Do you want to SAVE changes ?");
        EXPECT_EQ(fake.messages[0].caption, "Some changes are not saved yet !");
        EXPECT_EQ(fake.messages[0].icon, Icon::Warning);
        EXPECT_EQ(fake.messages[0].buttons, Buttons::YesNo);
        EXPECT_EQ(fake.messages[0].owner, owner);
    }
    EXPECT_EQ(fake.values["_CNF_ASK_9"], c.saves ? "1" : "");
}

// Only a Yes to a question that was really asked saves. In the third case the question is switched
// off by "1", so the changes are dropped without a word, although a Yes is waiting. In the last
// one nothing was changed, so nothing is asked.
INSTANTIATE_TEST_SUITE_P(Questions, LeavingPage,
                         ::testing::Values(LeaveCase{true, "", Answer::Yes, true, true},
                                           LeaveCase{true, "", Answer::No, true, false},
                                           LeaveCase{true, "1", Answer::Yes, false, false},
                                           LeaveCase{false, "", Answer::Yes, false, false}));

struct FolderCase {
    const char* value;
    const char* folder;
};

class LanguageFolder : public ::testing::TestWithParam<FolderCase> {};

// The folder keeps its closing backslash, so a file name can be put straight after it, as
// useLanguageFile is given it below. A value without a backslash has no folder and gives an empty
// text.
TEST_P(LanguageFolder, IsTheValueUpToItsLastBackslash)
{
    EXPECT_EQ(languageFolderOf(GetParam().value), GetParam().folder);
}

INSTANTIATE_TEST_SUITE_P(Values, LanguageFolder,
                         ::testing::Values(FolderCase{"C:\\Sublira\\languages\\ENGLISH_language.lan",
                                                      "C:\\Sublira\\languages\\"},
                                           FolderCase{"C:\\x.lan", "C:\\"}, FolderCase{"C:\\a", ""},  // shorter than 5
                                           FolderCase{"english.lan", ""}, FolderCase{"", ""}));

// Three of the eight names are left out: readme.txt, backup.lan.old, where .lan is not at the end,
// and .lan, which has no name before it. The ending itself may be in capitals. The five others and
// the 300 added below make 305.
TEST(LanguageList, HoldsEveryLanguageFileSortedByNameWithoutRegardToCase)
{
    std::vector<std::string> names = {"TURKSH_language.lan",
                                      "readme.txt",
                                      "Catalan_language.lan",
                                      "ENGLISH_language.LAN",
                                      "backup.lan.old",
                                      "Eesti_keel.lan",
                                      ".lan",
                                      "BRAZILIAN_PORTUGUESE_language.lan"};
    // Counting from 1000 keeps the numbers at four digits, so their order as text is their order
    // as numbers and 1299 comes last.
    for (int i = 0; i < 300; ++i) names.push_back("zz_extra_" + std::to_string(1000 + i) + ".lan");
    const std::vector<std::string> listed = languageFilesToList(names);
    ASSERT_EQ(listed.size(), 305u) << "no limit on the number of files";
    // Eesti before ENGLISH shows that case is ignored: a comparison of bytes would put the capital
    // N before the small e.
    EXPECT_EQ(std::vector<std::string>(listed.begin(), listed.begin() + 5),
              (std::vector<std::string>{"BRAZILIAN_PORTUGUESE_language.lan", "Catalan_language.lan", "Eesti_keel.lan",
                                        "ENGLISH_language.LAN", "TURKSH_language.lan"}));
    EXPECT_EQ(listed.back(), "zz_extra_1299.lan");
}

using LanguageChoiceTest = SubliraTest;

// The stored value is the folder and the file name joined. The result is true when a new value was
// stored, and the message tells the user that it works only after a restart.
TEST_F(LanguageChoiceTest, AnotherFileIsStoredAndTheUserToldToRestart)
{
    fake.values["LANGUAGE"] = "C:\\S\\languages\\ENGLISH_language.lan";
    EXPECT_TRUE(useLanguageFile(nullptr, "C:\\S\\languages\\", "GERMAN_language.lan"));
    EXPECT_EQ(configGet("LANGUAGE"), "C:\\S\\languages\\GERMAN_language.lan");
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text,
              "You selected new LANGUAGE file.\r\n\r\nYou must restart program to load new language.");
    EXPECT_EQ(fake.messages[0].caption, "Restart program.");
    EXPECT_EQ(fake.messages[0].icon, Icon::Information);
}

// Folder and name together give just the stored value, so the result is false and no restart
// message appears.
TEST_F(LanguageChoiceTest, TheFileInUseChangesNothingAndAsksNothing)
{
    fake.values["LANGUAGE"] = "C:\\S\\languages\\ENGLISH_language.lan";
    EXPECT_FALSE(useLanguageFile(nullptr, "C:\\S\\languages\\", "ENGLISH_language.lan"));
    EXPECT_TRUE(fake.messages.empty());
    // The comparison is exact: another spelling is another value.
    EXPECT_TRUE(useLanguageFile(nullptr, "C:\\S\\languages\\", "english_language.lan"));
    EXPECT_EQ(configGet("LANGUAGE"), "C:\\S\\languages\\english_language.lan");
}

}  // namespace
