// The configuration dialog driven as a user does: boxes clicked, tabs
// changed with the keyboard, "Save changes." and OK pressed, a language
// chosen from the list; the registry values and questions checked.
#include <algorithm>
#include <cstring>

#include "tests/e2e/command_dialog_fixture.h"
#include "tests/e2e/command_dialog_support.h"
#include "ui/configuration/configuration_dialog_ids.h"

using namespace e2e;

namespace {

constexpr const char* kSaveQuestionCaption = "Some changes are not saved yet !";

// Compares as strict "less", as std::sort and std::is_sorted require; names that differ only in
// case count as equal.
bool lessIgnoringCase(const std::string& a, const std::string& b)
{
    return _stricmp(a.c_str(), b.c_str()) < 0;
}

}  // namespace

// The helpers here rest on one idea: a page is known by a control only it holds. A tab change is
// started with moveTab and is over once pageWith finds the new page's control, so each move is
// followed by a wait for either the page or the question that holds it back.
class ConfigurationDialogTest : public CommandDialogTest {
protected:
    // Opens the dialog from the frame; its Important settings page shows.
    HWND open()
    {
        HWND dialog = openCommandDialog(IDM_CONFIGURATION);
        // EXPECT, since a function that returns a value cannot use ASSERT; the caller checks the
        // handle for null.
        if (dialog) EXPECT_NE(pageWith(dialog, IDC_SHOW_IDLE_ANIMATION), nullptr);
        return dialog;
    }

    // The page now shown, once it holds control `id`.
    static HWND pageWith(HWND dialog, int id)
    {
        HWND page = nullptr;
        // The child is looked up again on each round, because the page seen first may be the one
        // the tab change is about to replace.
        waitUntil([&] {
            page = FindWindowExA(dialog, nullptr, "#32770", nullptr);
            return page && GetDlgItem(page, id) && IsWindowVisible(page);
        });
        // After a time-out the last page seen may still be the old one; without this check the
        // caller would get a page that lacks the control.
        return page && GetDlgItem(page, id) ? page : nullptr;
    }

    // The next or previous tab, chosen with the arrow keys on the tab control.
    static void moveTab(HWND dialog, UINT key)
    {
        // Posted rather than sent: the tab change can open the modal save question, and a sent key
        // would not return until that was answered.
        PostMessageA(GetDlgItem(dialog, IDC_CONFIGURATION_TABS), WM_KEYDOWN, key, 0);
    }

    // The Languages page, two tabs to the right of the first.
    static HWND languagesPage(HWND dialog)
    {
        moveTab(dialog, VK_RIGHT);
        // The second key must wait until the first change is done, and this page's control is the
        // sign of it.
        EXPECT_NE(pageWith(dialog, IDC_ASK_EXIT_UNSAVED), nullptr) << "no Confirmations page on the way";
        moveTab(dialog, VK_RIGHT);
        return pageWith(dialog, IDC_AVAILABLE_LANGUAGES);
    }

    // Clicks a box and waits for "Save changes." to be offered.
    static void clickBox(HWND page, int box)
    {
        clickControl(page, box);
        // Enabled state is polled because the page decides it while handling the click. On a page
        // that already has a change the button is enabled before, so the wait ends at once.
        EXPECT_TRUE(waitUntil([&] { return IsWindowEnabled(GetDlgItem(page, IDC_SAVE_CHANGES)) != 0; }));
    }

    static void save(HWND page)
    {
        clickControl(page, IDC_SAVE_CHANGES);
        // The button going gray again marks the end of saving; a test may read the registry values
        // after this.
        EXPECT_TRUE(waitUntil([&] { return !IsWindowEnabled(GetDlgItem(page, IDC_SAVE_CHANGES)); }));
    }

    void closeWithOk(HWND dialog) { ASSERT_TRUE(pressButton(dialog, IDOK)); }

    // Tests that expect the question use the default time. Those that expect none pass 300 ms,
    // since proving its absence costs the whole wait.
    MessageBoxSeen saveQuestion(DWORD timeoutMs = kDefaultTimeoutMs)
    {
        return waitForMessageBox(processId(), kSaveQuestionCaption, timeoutMs);
    }
};

// The stored values do not all run the same way. For the _CNF_ASK_ switches "1" means off and an
// absent value means on, so unchecking the animation box stores "1" in _CNF_ASK_9. STOPKA_AUTO
// runs straight: "0" is unchecked, "1" checked.
TEST_F(ConfigurationDialogTest, SavedSwitchesAreStoredAndShownOnReopening)
{
    // Set before the start so that this box begins unchecked; the test then turns one box off and
    // another on in a single save.
    setProductValue("STOPKA_AUTO", "0");
    launch();
    HWND dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(windowText(GetDlgItem(dialog, IDOK)), "OK");
    HWND page = pageWith(dialog, IDC_SHOW_IDLE_ANIMATION);
    EXPECT_EQ(windowText(GetDlgItem(page, IDC_SHOW_IDLE_ANIMATION)), "Show funny stuff during idle time.");
    EXPECT_EQ(windowText(GetDlgItem(page, IDC_SAVE_CHANGES)), "Save changes.");
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, IDC_SAVE_CHANGES))) << "nothing changed yet";
    EXPECT_TRUE(isChecked(page, IDC_SHOW_IDLE_ANIMATION)) << "an absent switch is on";
    EXPECT_FALSE(isChecked(page, IDC_SHOW_LOGO)) << "_CNF_ASK_8 is \"1\"";
    EXPECT_FALSE(isChecked(page, IDC_AUTO_STAMP_LINE));

    clickBox(page, IDC_SHOW_IDLE_ANIMATION);
    clickBox(page, IDC_AUTO_STAMP_LINE);
    holdForScreenshot();
    save(page);
    EXPECT_EQ(productValue("_CNF_ASK_9"), "1");
    EXPECT_EQ(productValue("STOPKA_AUTO"), "1");
    EXPECT_EQ(productValue("_CNF_ASK_8"), "1") << "the boxes left alone keep their values";
    EXPECT_EQ(productValue("_CNF_ASK_6"), "1") << "the case's own setting";
    closeWithOk(dialog);
    EXPECT_FALSE(saveQuestion(300)) << "nothing was left unsaved";

    // A second dialog has to fill its boxes from what was stored, which shows that the saved
    // values are also read back with the right sense.
    dialog = open();
    ASSERT_NE(dialog, nullptr);
    page = pageWith(dialog, IDC_SHOW_IDLE_ANIMATION);
    EXPECT_FALSE(isChecked(page, IDC_SHOW_IDLE_ANIMATION));
    EXPECT_TRUE(isChecked(page, IDC_AUTO_STAMP_LINE));
    closeWithOk(dialog);
}

// Follows a change that is refused: the question holds the tab change back, No lets it go on, and
// the page left behind forgets the click.
TEST_F(ConfigurationDialogTest, UnsavedChangeAsksOnTabChangeAndNoDropsIt)
{
    launch();
    HWND dialog = open();
    ASSERT_NE(dialog, nullptr);
    clickBox(pageWith(dialog, IDC_SHOW_IDLE_ANIMATION), IDC_SHOW_IDLE_ANIMATION);
    moveTab(dialog, VK_RIGHT);
    MessageBoxSeen question = saveQuestion();
    ASSERT_TRUE(question);
    EXPECT_EQ(question.body, "Do you want to SAVE changes ?");
    // The new page can only be expected after this answer.
    ASSERT_TRUE(pressButton(question.window, IDNO));

    HWND confirmations = pageWith(dialog, IDC_ASK_EXIT_UNSAVED);
    ASSERT_NE(confirmations, nullptr) << "the Confirmations page follows";
    EXPECT_EQ(windowText(GetDlgItem(confirmations, IDC_ASK_PAGE_CHANGES)),
              "Ask if changes are going to be lost in this menu.");
    EXPECT_EQ(productValue("_CNF_ASK_9"), "") << "No dropped the change";
    // Going back shows what the first page now holds: the box is checked again, as the absent
    // value asks, and not as it was clicked.
    moveTab(dialog, VK_LEFT);
    HWND important = pageWith(dialog, IDC_SHOW_IDLE_ANIMATION);
    ASSERT_NE(important, nullptr);
    EXPECT_TRUE(isChecked(important, IDC_SHOW_IDLE_ANIMATION));
    closeWithOk(dialog);
}

// Here the question comes from OK instead of a tab change, and Yes must both store the change and
// let the dialog close.
TEST_F(ConfigurationDialogTest, OkOnTheConfirmationsPageAsksAndYesSaves)
{
    launch();
    HWND dialog = open();
    ASSERT_NE(dialog, nullptr);
    moveTab(dialog, VK_RIGHT);
    HWND page = pageWith(dialog, IDC_ASK_EXIT_UNSAVED);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(isChecked(page, IDC_ASK_EXIT_UNSAVED));
    clickBox(page, IDC_ASK_EXIT_UNSAVED);
    // Pressed with false because the dialog is not to close yet: the question stands in between,
    // and waitUntilGone below takes up the wait after Yes.
    ASSERT_TRUE(pressButton(dialog, IDOK, false));
    MessageBoxSeen question = saveQuestion();
    ASSERT_TRUE(question);
    ASSERT_TRUE(pressButton(question.window, IDYES));
    EXPECT_TRUE(waitUntilGone(dialog));
    // The box was checked and is now cleared, which the inverted switch stores as "1".
    EXPECT_EQ(productValue("_CNF_ASK_1"), "1");
}

TEST_F(ConfigurationDialogTest, WithTheQuestionSwitchedOffChangesAreDroppedUnasked)
{
    // This switch is inverted too, so "1" turns the question off.
    setProductValue("_CNF_ASK_7", "1");
    launch();
    HWND dialog = open();
    ASSERT_NE(dialog, nullptr);
    clickBox(pageWith(dialog, IDC_SHOW_IDLE_ANIMATION), IDC_SHOW_IDLE_ANIMATION);
    moveTab(dialog, VK_RIGHT);
    // The page change is awaited first; only then does a short wait without a question show that
    // none came with it.
    ASSERT_NE(pageWith(dialog, IDC_ASK_EXIT_UNSAVED), nullptr);
    EXPECT_FALSE(saveQuestion(300));
    EXPECT_EQ(productValue("_CNF_ASK_9"), "");
    closeWithOk(dialog);
}

// Compares the list with the folder's own content, then tries both outcomes of the button:
// choosing the file already in use changes nothing, choosing another stores its full path and asks
// for a restart.
TEST_F(ConfigurationDialogTest, LanguagesPageListsEveryInstalledFileAndStoresTheChoice)
{
    launch();
    HWND dialog = open();
    ASSERT_NE(dialog, nullptr);
    HWND page = languagesPage(dialog);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(windowText(GetDlgItem(page, IDC_CURRENT_LANGUAGE_FILE)), englishLanguageFile());
    EXPECT_EQ(windowText(GetDlgItem(page, IDC_USE_SELECTED_LANGUAGE)), "Use selected file...");

    std::vector<std::string> installed;
    WIN32_FIND_DATAA found{};
    HANDLE search = FindFirstFileA((productFolder() + "\\languages\\*.lan").c_str(), &found);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    // FindFirstFileA has already delivered the first name, so the loop stores before it asks for
    // the next.
    do installed.push_back(found.cFileName);
    while (FindNextFileA(search, &found));
    FindClose(search);
    ASSERT_EQ(installed.size(), 27u) << "the installer lays out 27 language files";

    HWND list = GetDlgItem(page, IDC_AVAILABLE_LANGUAGES);
    std::vector<std::string> listed = listBoxLines(list);
    EXPECT_EQ(listed.size(), 27u);
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end(), lessIgnoringCase));
    // The folder search promises no order, so its names are put in the list's order before the two
    // are compared.
    std::sort(installed.begin(), installed.end(), lessIgnoringCase);
    EXPECT_EQ(listed, installed);
    holdForScreenshot();

    // The file in use: nothing happens.
    const auto english = std::find(listed.begin(), listed.end(), "ENGLISH_language.lan");
    ASSERT_NE(english, listed.end());
    // LB_SETCURSEL selects without notifying the dialog, so the button has to read the selection
    // itself when it is clicked. The index is the name's distance from the start of the list,
    // counted from 0.
    SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(english - listed.begin()), 0);
    clickControl(page, IDC_USE_SELECTED_LANGUAGE);
    EXPECT_FALSE(waitForMessageBox(processId(), "Restart program.", 500));

    const auto german = std::find(listed.begin(), listed.end(), "GERMAN_language.lan");
    ASSERT_NE(german, listed.end());
    SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(german - listed.begin()), 0);
    clickControl(page, IDC_USE_SELECTED_LANGUAGE);
    MessageBoxSeen restart = waitForMessageBox(processId(), "Restart program.");
    ASSERT_TRUE(restart);
    EXPECT_EQ(restart.body, "You selected new LANGUAGE file.\r\n\r\nYou must restart program to load new language.");
    ASSERT_TRUE(pressButton(restart.window, IDOK));
    const std::string chosen = productFolder() + "\\languages\\GERMAN_language.lan";
    EXPECT_EQ(productValue("LANGUAGE"), chosen);
    // Polled, since the label may be rewritten only after the message box has closed.
    EXPECT_TRUE(waitUntil([&] { return windowText(GetDlgItem(page, IDC_CURRENT_LANGUAGE_FILE)) == chosen; }));
    closeWithOk(dialog);
    // rfind with position 0 matches only at the start, so this tests for a prefix.
    EXPECT_EQ(windowText(frame()).rfind("Sublira", 0), 0u) << "the running program keeps its texts";
}

// Tests the list with many entries and one very long one. The folder holds 300 numbered files, the
// English file and the long name, which makes the 302 expected below; notes.txt has another
// extension and must not be counted.
TEST_F(ConfigurationDialogTest, AFolderOfHundredsOfLongNamesIsListedWhole)
{
    const std::string folder = freshFolder("many_languages");
    const std::string inUse = folder + "\\ENGLISH_language.lan";
    ASSERT_TRUE(CopyFileA(englishLanguageFile().c_str(), inUse.c_str(), FALSE));
    const std::string longName(180, 'L');
    writeTextFile(folder + "\\" + longName + ".lan", "");
    // Starting at 1000 gives every number four digits.
    for (int i = 0; i < 300; ++i) writeTextFile(folder + "\\extra_" + std::to_string(1000 + i) + ".lan", "");
    writeTextFile(folder + "\\notes.txt", "");
    // The page lists the folder of the file in use, so pointing this value at the new folder is
    // what brings these files into the list. The English copy is a real one because the program
    // loads it at its start.
    setProductValue("LANGUAGE", inUse);
    launch();

    HWND dialog = open();
    ASSERT_NE(dialog, nullptr);
    HWND page = languagesPage(dialog);
    ASSERT_NE(page, nullptr);
    HWND list = GetDlgItem(page, IDC_AVAILABLE_LANGUAGES);
    const std::vector<std::string> listed = listBoxLines(list);
    ASSERT_EQ(listed.size(), 302u);
    EXPECT_EQ(listed.front(), "ENGLISH_language.lan");
    // Ignoring case, "L" comes after the "e" of "extra_"; a plain byte comparison would put the
    // capital first and end the list with extra_1299.lan.
    EXPECT_EQ(listed.back(), longName + ".lan");
    RECT inside{};
    GetClientRect(list, &inside);
    DWORD_PTR extent = 0;
    SendMessageTimeoutA(list, LB_GETHORIZONTALEXTENT, 0, 0, SMTO_ABORTIFHUNG, 2000, &extent);
    // A list box scrolls sideways only when its extent exceeds its visible width. The extent
    // starts at 0, so a list that does not answer fails here.
    EXPECT_GT(static_cast<LONG>(extent), inside.right) << "the long name can be scrolled into view";
    closeWithOk(dialog);
}

// Walks the other way to a language: a notice, the file dialog, then the restart message, each
// confirmed before the next can appear.
TEST_F(ConfigurationDialogTest, LoadOtherFileListsTheFolderOfTheFileChosen)
{
    const std::string folder = freshFolder("other_languages");
    const std::string other = folder + "\\Dutch_language.lan";
    ASSERT_TRUE(CopyFileA((productFolder() + "\\languages\\Dutch_language.lan").c_str(), other.c_str(), FALSE));
    // Never chosen; it is there to show that the list takes in the whole folder and not just the
    // file picked.
    writeTextFile(folder + "\\Second_language.lan", "");
    launch();
    HWND dialog = open();
    ASSERT_NE(dialog, nullptr);
    HWND page = languagesPage(dialog);
    ASSERT_NE(page, nullptr);

    clickControl(page, IDC_LOAD_OTHER_LANGUAGE);
    MessageBoxSeen ready = waitForMessageBox(processId(), "Ready to select language ?");
    ASSERT_TRUE(ready);
    ASSERT_TRUE(pressButton(ready.window, IDOK));
    HWND picker = waitForFileDialog(processId());
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(chooseFile(picker, other));
    MessageBoxSeen restart = waitForMessageBox(processId(), "Restart program.");
    ASSERT_TRUE(restart);
    ASSERT_TRUE(pressButton(restart.window, IDOK));
    EXPECT_EQ(productValue("LANGUAGE"), other);
    EXPECT_TRUE(waitUntil([&] { return windowText(GetDlgItem(page, IDC_CURRENT_LANGUAGE_FILE)) == other; }));
    HWND list = GetDlgItem(page, IDC_AVAILABLE_LANGUAGES);
    EXPECT_EQ(listBoxLines(list), (std::vector<std::string>{"Dutch_language.lan", "Second_language.lan"}))
        << "a name picked from the list is joined to its own folder";
    closeWithOk(dialog);
}

TEST_F(ConfigurationDialogTest, AMissingLanguageFolderListsNothingAndUseSelectedDoesNothing)
{
    launch();
    const std::string missing = productFolder() + "\\no_such_folder\\ENGLISH_language.lan";
    // Written after the launch, so the program has started with a proper language file and only
    // the dialog, opened later, meets the missing path.
    setProductValue("LANGUAGE", missing);
    HWND dialog = open();
    ASSERT_NE(dialog, nullptr);
    HWND page = languagesPage(dialog);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(windowText(GetDlgItem(page, IDC_CURRENT_LANGUAGE_FILE)), missing);
    EXPECT_TRUE(listBoxLines(GetDlgItem(page, IDC_AVAILABLE_LANGUAGES)).empty());
    // With an empty list there is no selection for the button to use, and the stored path must
    // come through untouched.
    clickControl(page, IDC_USE_SELECTED_LANGUAGE);
    EXPECT_FALSE(waitForMessageBox(processId(), "Restart program.", 500));
    EXPECT_EQ(productValue("LANGUAGE"), missing);
    closeWithOk(dialog);
}
