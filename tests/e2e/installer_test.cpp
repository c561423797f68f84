// setup.exe driven as a user: the four pages, the language chosen on the
// first page speaking from the second, a reinstallation, the unattended
// mode, and the folders it cannot use.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "help_pages.h"  // written by the build: the help pages setup installs
#include "tests/e2e/e2e_support.h"
#include "tests/e2e/help_viewer.h"
#include "tests/e2e/installer_support.h"

namespace {

// Control ids in setup's dialogs. The language buttons do not follow the number stored in
// SELECTED_LAN: English is 1 and Polish 2, but Danish, button 1042, is stored as 25.
constexpr int kPolishButton = 1001;
constexpr int kEnglishButton = 1000;
constexpr int kDanishButton = 1042;
constexpr int kProgramLine = 1004;
constexpr int kFolderField = 1009;
constexpr int kChangeButton = 1008;
constexpr int kProgressBar = 1012;
constexpr int kProgressStatus = 1014;
constexpr int kReadmeBox = 1016, kLaunchBox = 1017, kDesktopBox = 1018, kStartMenuBox = 1019;

// The caption is how the tests tell the pages apart: page(3) gives "Sublira (3/4)".
std::string page(int number)
{
    return "Sublira (" + std::to_string(number) + "/4)";
}

// Expected words are read from the same source files that payloadFiles compares with, so a changed
// translation needs no change in the tests.
std::string languageFile(const char* name)
{
    return e2e::besideDriver(std::string("..\\..\\resources\\languages\\") + name);
}

// Each case starts without product key, uninstall entry or shortcuts and ends with a standard
// English installation. The product folder itself is not emptied in between, so a case cannot take
// files found there as proof that its own run wrote them unless it compares or clears them.
class InstallerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The installer's cases never pass untested: a missing setup.exe fails them.
        ASSERT_TRUE(e2e::fileExists(e2e::setupProgram()))
            << e2e::setupProgram() << " is not built: its build names the payload it lacks";
        e2e::clearInstallationTraces();
    }

    // The standard installation the other cases expect, as tools/test.sh makes it.
    void TearDown() override
    {
        // googletest runs TearDown even after a fatal failure in SetUp, so a missing setup.exe has
        // to be caught here again.
        if (!e2e::fileExists(e2e::setupProgram())) return;
        // A running Sublira.exe cannot be overwritten, so the program has to end before setup
        // writes the standard installation.
        endLaunchedProgram();
        e2e::clearInstallationTraces();
        EXPECT_EQ(e2e::runAndWait(e2e::setupProgram(), "/S /LANG=1 /D=" + e2e::productFolder()), 0);
    }

    // Does nothing when no frame window is open. The process is terminated, not closed, so none of
    // its own closing code runs.
    static void endLaunchedProgram()
    {
        if (HWND frame = FindWindowA("MdiSL_Frame", nullptr)) {
            // SYNCHRONIZE is needed for the wait below, PROCESS_TERMINATE for ending it.
            HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, e2e::processOf(frame));
            if (process) {
                TerminateProcess(process, 0);
                // TerminateProcess returns before the process is fully gone, and until then its
                // files can still be in use.
                WaitForSingleObject(process, 5000);
                CloseHandle(process);
            }
        }
    }

    // Goes through the progress page to the completion page and leaves it with
    // the boxes as given; the installer must then end with code 0. A
    // `registryStatus` given must show in the status line on the way.
    void finishInstallation(e2e::Process& setup, bool launch, bool desktop, bool startMenu,
                            const std::string& registryStatus = "")
    {
        // A fatal assertion in this method leaves just the method, not the test that called it, so
        // the test's later checks still run and may fail as a consequence.
        HWND progress = e2e::waitForAnyDialog(page(3));
        ASSERT_NE(progress, nullptr) << "the progress page did not open";
        // The status line is overwritten as setup proceeds, so the text has to be caught by
        // polling while it shows, before the wait for the last page.
        if (!registryStatus.empty())
            EXPECT_TRUE(
                e2e::waitUntil([&] { return e2e::wideControlText(progress, kProgressStatus) == registryStatus; },
                               60000))
                << "the status line never read " << registryStatus;
        HWND completion = e2e::waitForAnyDialog(page(4), 60000);
        ASSERT_NE(completion, nullptr) << "the completion page did not open";
        // These calls return once the box has taken its state, so the marks are in place before
        // the OK click is posted.
        e2e::setButtonChecked(completion, kLaunchBox, launch);
        e2e::setButtonChecked(completion, kDesktopBox, desktop);
        e2e::setButtonChecked(completion, kStartMenuBox, startMenu);
        e2e::clickButton(completion, IDOK);
        // A value setup is not expected to return, so a code that was not filled in cannot pass
        // for success.
        DWORD code = 99;
        ASSERT_TRUE(setup.waitForExit(code, 30000)) << "setup did not end after the completion page";
        EXPECT_EQ(code, 0u);
    }
};

// With the product key cleared by SetUp, setup has no stored language or folder to go by, so the
// checks on the first two pages are checks of its defaults.
TEST_F(InstallerTest, FreshInstallThroughTheFourPagesWritesEveryFileTheKeysAndTheShortcuts)
{
    e2e::Process setup(e2e::setupProgram());
    HWND languages = e2e::waitForAnyDialog(page(1));
    ASSERT_NE(languages, nullptr) << "the language page did not open";
    EXPECT_TRUE(e2e::buttonChecked(languages, kEnglishButton));
    EXPECT_FALSE(e2e::buttonChecked(languages, kPolishButton));
    EXPECT_FALSE(e2e::buttonChecked(languages, kDanishButton));
    e2e::holdForScreenshot();
    e2e::clickButton(languages, IDOK);

    // No earlier installation: no question, straight to the folder page.
    HWND folder = e2e::waitForAnyDialog(page(2));
    ASSERT_NE(folder, nullptr) << "the folder page did not open";
    EXPECT_EQ(e2e::wideControlText(folder, kFolderField), "C:\\Program Files\\Sublira");
    EXPECT_EQ(e2e::wideControlText(folder, kProgramLine),
              "Program:  Sublira v2.9     (STANDARD)\r\n\r\nHDD space required:  1.45MB");
    EXPECT_EQ(e2e::wideControlText(folder, IDOK), "Start installation");
    EXPECT_EQ(e2e::wideControlText(folder, IDCANCEL), "Quit installation");
    e2e::holdForScreenshot();
    e2e::clickButton(folder, IDOK);

    // The progress page opens by itself after the folder page's OK, so it is looked for at once
    // while the copying is still going on.
    HWND progress = e2e::waitForAnyDialog(page(3));
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(e2e::wideControlText(progress, 1010), "Progress...");
    // The copying paces itself at 100 ms a file: the bar and the file being
    // written are seen on their way (read together, since on a loaded machine
    // the copying can reach the registry between two readings).
    int position = 0;
    std::string status;
    // The last reading is kept outside the lambda so that a failure can print where the bar and
    // the status stood.
    EXPECT_TRUE(e2e::waitUntil([&] {
        DWORD_PTR value = 0;
        SendMessageTimeoutW(GetDlgItem(progress, kProgressBar), PBM_GETPOS, 0, 0, SMTO_ABORTIFHUNG, 2000, &value);
        position = static_cast<int>(value);
        status = e2e::wideControlText(progress, 1014);
        // Asking for at least 2 shows the bar moving, and the folder in the status shows that a
        // file is being named at the same moment.
        return position >= 2 && status.find("C:\\Program Files\\Sublira") != std::string::npos;
    }))
        << "the bar at " << position << ", the status \"" << status << "\"";
    e2e::holdForScreenshot();

    HWND completion = e2e::waitForAnyDialog(page(4), 60000);
    ASSERT_NE(completion, nullptr);
    // The defaults of the last page: the read-me is not offered for opening, while launching and
    // both kinds of shortcut are.
    EXPECT_FALSE(e2e::buttonChecked(completion, kReadmeBox));
    EXPECT_TRUE(e2e::buttonChecked(completion, kLaunchBox));
    EXPECT_TRUE(e2e::buttonChecked(completion, kDesktopBox));
    EXPECT_TRUE(e2e::buttonChecked(completion, kStartMenuBox));
    EXPECT_EQ(e2e::wideControlText(completion, kLaunchBox), "Launch Sublira.");
    e2e::holdForScreenshot();
    // Only the extras a first start would show; the installer writes none of these values.
    e2e::switchOffStartupExtras();
    // This click launches the program, so the startup extras have to be switched off before it.
    e2e::clickButton(completion, IDOK);
    DWORD code = 99;
    ASSERT_TRUE(setup.waitForExit(code, 30000));
    EXPECT_EQ(code, 0u);

    // "Launch Sublira." started the installed program, which found its key.
    HWND frame = nullptr;
    // The program opens in its own time after setup has ended, so the window is polled for.
    EXPECT_TRUE(e2e::waitUntil([&] { return (frame = FindWindowA("MdiSL_Frame", nullptr)) != nullptr; }))
        << "the installed Sublira did not open";
    // Half a second is allowed for the program's refusal box to appear; null means it did not.
    EXPECT_EQ(e2e::waitForAnyDialog("Can't run program.", 500), nullptr);
    // Ended before the registry is read, so the values below are checked without the program still
    // running.
    endLaunchedProgram();

    const std::string installed = e2e::productFolder();
    for (const e2e::PayloadFile& file : e2e::payloadFiles()) {
        const std::string built = e2e::wholeFile(file.built);
        // wholeFile returns an empty string for a missing file. Without this check, a file missing
        // on both sides would count as equal.
        ASSERT_FALSE(built.empty()) << file.built;
        // Compared inside EXPECT_TRUE so that a difference does not print the contents of whole
        // binary files.
        EXPECT_TRUE(e2e::wholeFile(installed + file.installed) == built)
            << file.installed << " differs from the build's";
    }
    // 4 programs, 17 documents and 27 language files make the 48.
    EXPECT_EQ(e2e::payloadFiles().size(), 48u + SUBLIRA_HELP_PAGE_COUNT);

    EXPECT_EQ(e2e::productValue("UNINSTALL"), "no");
    EXPECT_EQ(e2e::productValue("VER"), "2.9");
    EXPECT_EQ(e2e::productValue("VERSION_TODISPLAY"), "2.9");
    EXPECT_EQ(e2e::productValue("PATH"), installed);
    EXPECT_EQ(e2e::productValue("LANGUAGE"), installed + "\\languages\\ENGLISH_language.lan");
    EXPECT_EQ(e2e::productValue("HELP_FILE_PATH"), installed + "\\help.hlp");
    EXPECT_EQ(e2e::productValue("SELECTED_LAN"), "1");
    EXPECT_EQ(e2e::productValue("WINDOW_LEFT"), "50");
    EXPECT_EQ(e2e::productValue("WINDOW_TOP"), "50");
    // The stored right and bottom edges leave 50 pixels of the usable screen, matching the 50 of
    // left and top, so the expected numbers depend on the machine.
    EXPECT_EQ(e2e::productNumber("WINDOW_RIGHT"), GetSystemMetrics(SM_CXFULLSCREEN) - 50);
    EXPECT_EQ(e2e::productNumber("WINDOW_BOTTOM"), GetSystemMetrics(SM_CYFULLSCREEN) - 50);
    // On this one screen size the results are also checked as fixed text: 1024 - 50 = 974 and 742
    // - 50 = 692.
    if (GetSystemMetrics(SM_CXSCREEN) == 1024 && GetSystemMetrics(SM_CYFULLSCREEN) == 742) {
        EXPECT_EQ(e2e::productValue("WINDOW_RIGHT"), "974");
        EXPECT_EQ(e2e::productValue("WINDOW_BOTTOM"), "692");
    }

    EXPECT_EQ(e2e::uninstallEntryValue("DisplayName"), "Sublira v2.9     (STANDARD)");
    // The quotes belong to the stored value, since the default folder has a space in it.
    EXPECT_EQ(e2e::uninstallEntryValue("UninstallString"), "\"" + installed + "\\uninstall.exe\"");
    EXPECT_EQ(e2e::uninstallEntryValue("DisplayIcon"), installed + "\\Sublira.exe");
    EXPECT_EQ(e2e::uninstallEntryValue("DisplayVersion"), "2.9");
    EXPECT_EQ(e2e::uninstallEntryValue("Publisher"), "Korvane");
    EXPECT_EQ(e2e::uninstallEntryValue("InstallLocation"), installed);
    // uninstallEntryNumber gives 0xFFFFFFFF for a missing value or another type, so 1 proves a
    // REG_DWORD was written.
    EXPECT_EQ(e2e::uninstallEntryNumber("NoModify"), 1u);
    EXPECT_EQ(e2e::uninstallEntryNumber("NoRepair"), 1u);

    const std::vector<std::string> links = e2e::allShortcutPaths();
    // Fatal because the table below indexes up to 18.
    ASSERT_EQ(links.size(), 19u);
    // `index` is a position in allShortcutPaths, and `target` is relative to the installation
    // folder.
    struct Expected {
        std::size_t index;
        const char* target;
        const char* description;
    };
    // A sample of links with their exact target and description. Number 15 is FAQ-Romanian.lnk,
    // whose document is named FAQ-Romana.doc. The French description is split into two literals
    // because the "a" after \xa7 is a hex digit and would otherwise be read as part of the escape.
    for (const Expected& expected :
         {Expected{0, "\\Sublira.exe", "Sublira by Pavo Brenholt"},
          Expected{1, "\\Sublira.exe", "Sublira by Pavo Brenholt"}, Expected{2, "\\uninstall.exe", "Uninstall"},
          Expected{3, "\\help.hlp", "Help file"}, Expected{4, "\\readme.txt", "Read Me"},
          Expected{14, "\\FAQ-French.doc",
                   "FAQ - Fran\xc3\xa7"
                   "ais"},
          Expected{15, "\\FAQ-Romana.doc", "FAQ - Romana"}, Expected{18, "\\PMF-Catalan.doc", "PMF-Catalan"}}) {
        const e2e::LinkSeen link = e2e::readShortcut(links[expected.index]);
        ASSERT_TRUE(link.read) << links[expected.index];
        EXPECT_EQ(link.target, installed + expected.target) << links[expected.index];
        EXPECT_EQ(link.description, expected.description) << links[expected.index];
    }
    // After the sample, each of the 19 links must at least load and point to a file that exists.
    for (const std::string& path : links) {
        const e2e::LinkSeen link = e2e::readShortcut(path);
        EXPECT_TRUE(link.read && e2e::fileExists(link.target)) << path << " -> " << link.target;
    }
}

TEST_F(InstallerTest, PolishChosenSpeaksPolishFromTheSecondPageAndNamesItsFile)
{
    e2e::Process setup(e2e::setupProgram());
    HWND languages = e2e::waitForAnyDialog(page(1));
    ASSERT_NE(languages, nullptr);
    e2e::clickButton(languages, kPolishButton);
    // The click was posted, so OK has to wait until the button shows its mark; otherwise setup
    // could leave the page with English.
    EXPECT_TRUE(e2e::waitUntil([&] { return e2e::buttonChecked(languages, kPolishButton); }));
    EXPECT_FALSE(e2e::buttonChecked(languages, kEnglishButton));
    e2e::clickButton(languages, IDOK);

    HWND folder = e2e::waitForAnyDialog(page(2));
    ASSERT_NE(folder, nullptr);
    const std::string polish = languageFile("Jezyk_POLSKI.lan");
    // The text is looked up by number in the Polish file and decoded with code page 1250, then
    // compared with what the window shows.
    EXPECT_EQ(e2e::wideControlText(folder, IDOK), e2e::languageFileText(polish, 130, 1250));
    EXPECT_EQ(e2e::wideControlText(folder, 1008), e2e::languageFileText(polish, 128, 1250));
    // Rules out that the page simply stayed in English.
    EXPECT_NE(e2e::wideControlText(folder, IDOK), "Start installation");
    e2e::holdForScreenshot();
    e2e::clickButton(folder, IDOK);

    // Both shortcut boxes unchecked: no link and no Start-menu folder.
    constexpr int kCreatingRegistryText = 598;
    // Passing the registry text makes the helper check that the progress page speaks Polish too,
    // not just the folder page.
    finishInstallation(setup, false, false, false, e2e::languageFileText(polish, kCreatingRegistryText, 1250));
    const std::string language = e2e::productValue("LANGUAGE");
    EXPECT_EQ(language, e2e::productFolder() + "\\languages\\Jezyk_POLSKI.lan");
    EXPECT_TRUE(e2e::fileExists(language));
    EXPECT_EQ(e2e::productValue("SELECTED_LAN"), "2");
    // SetUp removed the links of earlier runs, so one found here would have been made by this
    // installation.
    for (const std::string& link : e2e::allShortcutPaths()) EXPECT_FALSE(e2e::fileExists(link)) << link;
    EXPECT_FALSE(e2e::folderExists(e2e::shellFolder("Programs") + "\\Sublira"));
}

TEST_F(InstallerTest, ReinstallationPreselectsTheStoredLanguageAsksAndKeepsTheWindowValues)
{
    // Writes the values of an earlier installation first; the lines below then replace single
    // ones.
    e2e::writeInstallerValues();
    // 25 is the number stored for Danish, which makes the first page preselect the Danish button.
    e2e::setProductValue("SELECTED_LAN", "25");
    e2e::setProductValue("WINDOW_LEFT", "123");
    e2e::setProductValue("WINDOW_BOTTOM", "456");
    e2e::setProductValue("LDIR1", "C:\\Films\\");
    const std::string danish = languageFile("DANISH_language.lan");
    // Text 139 is the caption and 138 the body of the question about the earlier installation,
    // here in Danish.
    const std::string caption = e2e::languageFileText(danish, 139, 1252);

    // Answering No to the question ends the installer and changes nothing.
    {
        // The block ends the first run's objects before setup is started a second time.
        e2e::Process setup(e2e::setupProgram());
        HWND languages = e2e::waitForAnyDialog(page(1));
        ASSERT_NE(languages, nullptr);
        EXPECT_TRUE(e2e::buttonChecked(languages, kDanishButton));
        EXPECT_FALSE(e2e::buttonChecked(languages, kEnglishButton));
        e2e::clickButton(languages, IDOK);
        HWND question = e2e::waitForAnyDialog(caption);
        ASSERT_NE(question, nullptr) << "the previous-version question did not appear";
        EXPECT_EQ(e2e::messageBoxBody(question), e2e::languageFileText(danish, 138, 1252));
        e2e::clickButton(question, IDNO);
        DWORD code = 99;
        ASSERT_TRUE(setup.waitForExit(code));
        EXPECT_EQ(code, 0u);
        // A short wait for a page that must not come. Setup has already ended by now, so 300 ms is
        // enough.
        EXPECT_EQ(e2e::waitForAnyDialog(page(2), 300), nullptr);
        // SetUp deleted this entry, so its absence shows that answering No installed nothing.
        EXPECT_FALSE(e2e::uninstallEntryExists());
    }

    // The second run answers Yes and goes through to the end.
    e2e::Process setup(e2e::setupProgram());
    HWND languages = e2e::waitForAnyDialog(page(1));
    ASSERT_NE(languages, nullptr);
    e2e::clickButton(languages, IDOK);
    HWND question = e2e::waitForAnyDialog(caption);
    ASSERT_NE(question, nullptr);
    e2e::clickButton(question, IDYES);
    HWND folder = e2e::waitForAnyDialog(page(2));
    ASSERT_NE(folder, nullptr);
    // The folder field now comes from the stored PATH rather than from the default.
    EXPECT_EQ(e2e::wideControlText(folder, kFolderField), e2e::productFolder());
    e2e::clickButton(folder, IDOK);
    finishInstallation(setup, false, false, false);

    // A fresh installation would store 50 here, so 123 proves that the earlier window position
    // survived.
    EXPECT_EQ(e2e::productValue("WINDOW_LEFT"), "123");
    EXPECT_EQ(e2e::productValue("WINDOW_BOTTOM"), "456");
    EXPECT_EQ(e2e::productValue("LDIR1"), "C:\\Films\\");
    // Danish was not clicked in this run: it was preselected from the 25 and is stored again, with
    // LANGUAGE naming the matching file.
    EXPECT_EQ(e2e::productValue("SELECTED_LAN"), "25");
    EXPECT_EQ(e2e::productValue("LANGUAGE"), e2e::productFolder() + "\\languages\\DANISH_language.lan");
}

TEST_F(InstallerTest, ADamagedStoredLanguageSelectsNothingUntilTheUserPicksOne)
{
    e2e::writeInstallerValues();
    // Starts with a digit but is not a number, so reading just the leading 9 would wrongly select
    // a language.
    e2e::setProductValue("SELECTED_LAN", "9x");
    e2e::Process setup(e2e::setupProgram());
    HWND languages = e2e::waitForAnyDialog(page(1));
    ASSERT_NE(languages, nullptr);
    for (int button : {kEnglishButton, kPolishButton, kDanishButton})
        EXPECT_FALSE(e2e::buttonChecked(languages, button)) << button;
    // Without a chosen language there is nothing to go on with, so OK stays disabled until a
    // button is picked.
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(languages, IDOK)));
    e2e::clickButton(languages, kDanishButton);
    EXPECT_TRUE(e2e::waitUntil([&] { return IsWindowEnabled(GetDlgItem(languages, IDOK)) != FALSE; }));
    EXPECT_TRUE(e2e::buttonChecked(languages, kDanishButton));
    e2e::clickButton(languages, IDCANCEL);
    DWORD code = 99;
    ASSERT_TRUE(setup.waitForExit(code));
    EXPECT_EQ(code, 0u);
    // Cancelling writes nothing back, not even a repaired language number.
    EXPECT_EQ(e2e::productValue("SELECTED_LAN"), "9x");
}

// In the language of the earlier installation, preselected on the first page.
struct EarlierLanguage {
    // Kept as text because the registry stores it that way.
    const char* selectedLan;
    const char* file;
    // Decodes the language file and also names the test case.
    UINT codePage;
};

class InstallerEarlierLanguageTest : public InstallerTest, public testing::WithParamInterface<EarlierLanguage> {};

TEST_P(InstallerEarlierLanguageTest, AnEarlierFolderWhereAFileCannotBeWrittenEndsWithItsPathNamed)
{
    // Numbers of the texts in the language files, the same in each language.
    constexpr int kQuestionCaptionText = 139, kErrorCaptionText = 52, kFileNotOpenedText = 596;
    const std::string language = languageFile(GetParam().file);
    auto words = [&](int id) { return e2e::languageFileText(language, id, GetParam().codePage); };
    // A folder of the user's where the read-me goes: the write is refused
    // (a read-only attribute does not stop a root user's Wine).
    const std::string target = e2e::freshFolder("blocked_install") + "\\Sublira";
    // CreateDirectoryA makes one level at a time, so the installation folder comes before the
    // readme.txt folder inside it.
    CreateDirectoryA(target.c_str(), nullptr);
    const std::string blocked = target + "\\readme.txt";
    CreateDirectoryA(blocked.c_str(), nullptr);
    // A file inside the blocking folder shows afterwards whether setup touched it.
    e2e::writeTextFile(blocked + "\\mine.txt", "the user's own\r\n");
    // The earlier installation's values come first, because the next two lines point them at the
    // prepared folder and language.
    e2e::writeInstallerValues();
    e2e::setProductValue("PATH", target);
    e2e::setProductValue("SELECTED_LAN", GetParam().selectedLan);

    e2e::Process setup(e2e::setupProgram());
    HWND languages = e2e::waitForAnyDialog(page(1));
    ASSERT_NE(languages, nullptr);
    e2e::clickButton(languages, IDOK);
    // Searching within setup's own process keeps a box with the same caption from another program
    // out of the way.
    e2e::MessageBoxSeen question = e2e::waitForWideMessageBox(setup.id(), words(kQuestionCaptionText));
    ASSERT_TRUE(question);
    e2e::clickButton(question.window, IDYES);
    HWND folder = e2e::waitForAnyDialog(page(2));
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(e2e::wideControlText(folder, kFolderField), target);
    e2e::clickButton(folder, IDOK);
    // Setup copies other files before it reaches the blocked one, hence the longer time.
    e2e::MessageBoxSeen error = e2e::waitForWideMessageBox(setup.id(), words(kErrorCaptionText), 60000);
    ASSERT_TRUE(error) << "no message for the file that could not be written";
    // The message is the translated sentence, an empty line and the full path, for example ending
    // in "\Sublira\readme.txt".
    EXPECT_EQ(error.body, words(kFileNotOpenedText) + "\n\n" + blocked);
    e2e::clickButton(error.window, IDOK);
    DWORD code = 99;
    ASSERT_TRUE(setup.waitForExit(code));
    // The attended installation ends with 1 here, whereas the unattended one reports a file it
    // cannot write with 2.
    EXPECT_EQ(code, 1u);
    EXPECT_EQ(e2e::wholeFile(blocked + "\\mine.txt"), "the user's own\r\n");
    // No registry values after a failed copy: the earlier key is as it was.
    EXPECT_EQ(e2e::productValue("PATH"), target);
    // The uninstall entry was cleared by SetUp and must not appear after a failed copy.
    EXPECT_FALSE(e2e::uninstallEntryExists());
}

INSTANTIATE_TEST_SUITE_P(Languages, InstallerEarlierLanguageTest,
                         testing::Values(EarlierLanguage{"1", "ENGLISH_language.lan", 1252},
                                         EarlierLanguage{"2", "Jezyk_POLSKI.lan", 1250}),
                         [](const testing::TestParamInfo<EarlierLanguage>& info) {
                             // Names the cases cp1252 and cp1250, which keeps to the letters and
                             // digits googletest accepts.
                             return "cp" + std::to_string(info.param.codePage);
                         });

TEST_F(InstallerTest, UnattendedInstallRefusesWhatItCannotUseAndTellsByItsExitCode)
{
    // SetUp has already cleared the key; deleting it here keeps the check for its absence
    // independent of that.
    e2e::deleteProductKey();
    // "C:\" and 777 letters make 780 characters, three times the MAX_PATH of 260.
    EXPECT_EQ(e2e::runAndWait(e2e::setupProgram(), "/S /D=C:\\" + std::string(777, 'a')), 1);
    EXPECT_EQ(e2e::runAndWait(e2e::setupProgram(), "/S /D=relative\\Sublira"), 1);
    // The payload holds 27 language files, so 28 is one too many.
    EXPECT_EQ(e2e::runAndWait(e2e::setupProgram(), "/S /LANG=28"), 1);
    // Folders the uninstaller would refuse to remove: a drive, Windows.
    EXPECT_EQ(e2e::runAndWait(e2e::setupProgram(), "/S /D=C:\\."), 1);
    // Written in lower case, so the Windows folder has to be recognised whatever the case of its
    // letters.
    EXPECT_EQ(e2e::runAndWait(e2e::setupProgram(), "/S /D=C:\\windows"), 1);
    // None of the five refused runs may leave a product key behind.
    EXPECT_FALSE(e2e::productKeyExists());

    const std::string target = e2e::freshFolder("silent_blocked") + "\\Sublira";
    e2e::removeFolderTree(target);  // files an earlier run left there would count as the user's
    CreateDirectoryA(target.c_str(), nullptr);
    // A folder with the program's name makes writing Sublira.exe fail.
    CreateDirectoryA((target + "\\Sublira.exe").c_str(), nullptr);
    // Code 2 stands apart from the 1 of the runs above: the command line was fine, but a file
    // could not be written.
    EXPECT_EQ(e2e::runAndWait(e2e::setupProgram(), "/S /D=" + target), 2);
    EXPECT_FALSE(e2e::productKeyExists());

    // Chosen language and folder; the Start-menu shortcuts, not the desktop's.
    const std::string folder = e2e::freshFolder("silent_install") + "\\My Sublira";
    // The folder has a space in it and is passed without quotes, so setup has to take the rest of
    // the line after /D= as the path.
    EXPECT_EQ(e2e::runAndWait(e2e::setupProgram(), "/S /LANG=13 /D=" + folder), 0);
    EXPECT_EQ(e2e::productValue("PATH"), folder);
    EXPECT_EQ(e2e::productValue("LANGUAGE"), folder + "\\languages\\GREEK_language.lan");
    EXPECT_EQ(e2e::productValue("SELECTED_LAN"), "13");
    for (const e2e::PayloadFile& file : e2e::payloadFiles())
        EXPECT_TRUE(e2e::wholeFile(folder + file.installed) == e2e::wholeFile(file.built)) << file.installed;
    const std::vector<std::string> links = e2e::allShortcutPaths();
    // Position 0 is the desktop link, which an unattended installation does not make.
    EXPECT_FALSE(e2e::fileExists(links[0]));
    // Starts at 1 for the links in the Start menu.
    for (std::size_t i = 1; i < links.size(); ++i) EXPECT_TRUE(e2e::fileExists(links[i])) << links[i];
    EXPECT_EQ(FindWindowA("MdiSL_Frame", nullptr), nullptr) << "the unattended install launched the program";
}

// A command line setup refuses is answered before the language page, in
// the earlier installation's language.
struct RefusedLine {
    const char* name;
    const char* selectedLan;
    const char* languageFile;
    UINT codePage;
    const char* arguments;
    // Number of the text that explains the refusal; it holds a %s for the offending word.
    int causeText;
    // What setup is expected to put in place of the %s.
    const char* word;
};

class InstallerRefusalTest : public InstallerTest, public testing::WithParamInterface<RefusedLine> {};

TEST_P(InstallerRefusalTest, ARefusedCommandLineSpeaksTheEarlierInstallationsLanguage)
{
    const RefusedLine& c = GetParam();
    // The language number is set alone, without the other values of an installation, which is
    // enough for setup to choose its language.
    e2e::setProductValue("SELECTED_LAN", c.selectedLan);
    e2e::Process setup(e2e::setupProgram(), {}, c.arguments);
    e2e::MessageBoxSeen box = e2e::waitForWideMessageBox(setup.id(), "setup");
    ASSERT_TRUE(box) << "no refusal";
    std::string cause = e2e::languageFileText(languageFile(c.languageFile), c.causeText, c.codePage);
    // A text without %s makes find return npos, and replace then throws, so a broken translation
    // fails the case instead of passing unnoticed.
    cause.replace(cause.find("%s"), 2, c.word);
    // The usage line follows the translated cause and is the same in each language.
    EXPECT_EQ(box.body, cause + "\n\nsetup.exe [/S [/LANG=n] [/D=folder]]");
    e2e::holdForScreenshot();
    ASSERT_TRUE(e2e::pressButton(box.window, IDOK));
    DWORD code = 99;
    ASSERT_TRUE(setup.waitForExit(code));
    EXPECT_EQ(code, 1u);
}

// With /LANG=99 the whole option is quoted back, not just the number, and the Polish on the
// earlier installation's record is used rather than the unknown language asked for.
INSTANTIATE_TEST_SUITE_P(
    Lines, InstallerRefusalTest,
    testing::Values(RefusedLine{"GreekUnknownOption", "13", "GREEK_language.lan", 1253, "/Q", 595, "/Q"},
                    RefusedLine{"PolishUnknownLanguage", "2", "Jezyk_POLSKI.lan", 1250, "/LANG=99", 595, "/LANG=99"}),
    [](const testing::TestParamInfo<RefusedLine>& info) { return std::string(info.param.name); });

// Where the chosen language's file cannot be written before it is read,
// the first page says so in the earlier installation's language.
TEST_F(InstallerTest, ATemporaryFolderThatCannotBeWrittenIsToldInTheEarlierLanguage)
{
    constexpr int kErrorCaptionText = 52, kFileNotOpenedText = 596;
    const std::string greek = languageFile("GREEK_language.lan");
    // The folder is not created, so setup's temporary copy of the language file cannot be written
    // there.
    const std::string temp = "C:\\no such folder for setup";
    // 13 is Greek, the language in which the failure has to be told.
    e2e::setProductValue("SELECTED_LAN", "13");
    // The changed TEMP is handed to setup along with its start.
    e2e::Process setup(e2e::setupProgram(), {{"TEMP", temp}});
    e2e::MessageBoxSeen box =
        e2e::waitForWideMessageBox(setup.id(), e2e::languageFileText(greek, kErrorCaptionText, 1253));
    ASSERT_TRUE(box) << "no message in Greek";
    // The path in the message also checks that setup used the TEMP it was given.
    EXPECT_EQ(box.body,
              e2e::languageFileText(greek, kFileNotOpenedText, 1253) + "\n\n" + temp + "\\_TMP_LANGUAGE_FILE.TMP");
    ASSERT_TRUE(e2e::pressButton(box.window, IDOK));
    DWORD code = 99;
    ASSERT_TRUE(setup.waitForExit(code));
    EXPECT_EQ(code, 1u);
}

// The user's shell folders key taken away for a case, and put back with
// its values when the case ends.
class ShellFoldersKeyAway {
public:
    ShellFoldersKeyAway()
    {
        HKEY key = nullptr;
        // A key that cannot be opened leaves removed_ false, and the destructor then has nothing
        // to put back.
        if (RegOpenKeyExA(HKEY_CURRENT_USER, kPath, 0, KEY_READ, &key) != ERROR_SUCCESS) return;
        // Reads the values by rising index until the call fails, which is how the end of the list
        // shows.
        for (DWORD index = 0;; ++index) {
            char name[256];
            // Both sizes are set anew for each value because the call overwrites them with the
            // lengths it returned.
            DWORD nameSize = sizeof name;
            BYTE data[2048];
            DWORD dataSize = sizeof data;
            DWORD type = 0;
            if (RegEnumValueA(key, index, name, &nameSize, nullptr, &type, data, &dataSize) != ERROR_SUCCESS) break;
            // Stored with its length, since registry data may contain zero bytes.
            values_.push_back({name, type, std::string(reinterpret_cast<char*>(data), dataSize)});
        }
        RegCloseKey(key);
        // Deleted only after the values have been copied and the handle closed.
        removed_ = RegDeleteKeyA(HKEY_CURRENT_USER, kPath) == ERROR_SUCCESS;
    }
    // Runs when the test body ends, also after a fatal assertion, and so before TearDown, which
    // needs the key to find the shortcuts and to install again.
    ~ShellFoldersKeyAway()
    {
        if (!removed_) return;
        HKEY key = nullptr;
        if (RegCreateKeyExA(HKEY_CURRENT_USER, kPath, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) !=
            ERROR_SUCCESS)
            return;
        for (const Value& value : values_)
            RegSetValueExA(key, value.name.c_str(), 0, value.type, reinterpret_cast<const BYTE*>(value.data.data()),
                           static_cast<DWORD>(value.data.size()));
        RegCloseKey(key);
    }
    // A copy would put the key back a second time, possibly while another object still needs it
    // gone.
    ShellFoldersKeyAway(const ShellFoldersKeyAway&) = delete;
    ShellFoldersKeyAway& operator=(const ShellFoldersKeyAway&) = delete;
    // Lets the test stop early if the key is still there, since it would then prove nothing.
    bool removed() const { return removed_; }

private:
    // The same key that shellFolder reads in the support code.
    static constexpr const char* kPath = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
    struct Value {
        std::string name;
        // Kept so that each value returns with the registry type it had.
        DWORD type;
        std::string data;
    };
    std::vector<Value> values_;
    bool removed_ = false;
};

TEST_F(InstallerTest, WithoutTheShellFoldersKeyItSaysSoInTheChosenLanguageAndGoesOn)
{
    constexpr int kErrorCaptionText = 52, kNoSystemRegistryText = 594;
    // Declared before the setup process, so it is destroyed after it and the key stays away for as
    // long as that object lives.
    ShellFoldersKeyAway away;
    ASSERT_TRUE(away.removed());
    e2e::Process setup(e2e::setupProgram());
    HWND languages = e2e::waitForAnyDialog(page(1));
    ASSERT_NE(languages, nullptr);
    e2e::clickButton(languages, kPolishButton);
    ASSERT_TRUE(e2e::waitUntil([&] { return e2e::buttonChecked(languages, kPolishButton); }));
    e2e::clickButton(languages, IDOK);

    const std::string polish = languageFile("Jezyk_POLSKI.lan");
    // The box must be in Polish, the language picked a moment ago, although no installation has
    // stored it yet.
    e2e::MessageBoxSeen box =
        e2e::waitForWideMessageBox(setup.id(), e2e::languageFileText(polish, kErrorCaptionText, 1250));
    ASSERT_TRUE(box) << "no message that the system registry is missing";
    EXPECT_EQ(box.body, e2e::languageFileText(polish, kNoSystemRegistryText, 1250));
    e2e::holdForScreenshot();
    ASSERT_TRUE(e2e::pressButton(box.window, IDOK));
    // The missing key is reported but does not stop setup: the next page still has to open.
    HWND folder = e2e::waitForAnyDialog(page(2));
    ASSERT_NE(folder, nullptr) << "setup did not go on to the folder page";
    e2e::clickButton(folder, IDCANCEL);
    DWORD code = 99;
    ASSERT_TRUE(setup.waitForExit(code));
    // Quitting on the folder page counts as a normal end.
    EXPECT_EQ(code, 0u);
}

// A folder of the user's own that happens to be named Sublira, chosen in
// the browser: its readme.txt is replaced only after the user says so.
TEST_F(InstallerTest, AUsersOwnFileInTheChosenFolderIsReplacedOnlyWhenTheUserSaysSo)
{
    // The browser lists no hidden folder, so not TEMP's.
    const std::string parent = "C:\\Films of mine";
    const std::string target = parent + "\\Sublira";
    // Clears what an interrupted run may have left, so the contents of the folder are known.
    e2e::removeFolderTree(parent);
    CreateDirectoryA(parent.c_str(), nullptr);
    CreateDirectoryA(target.c_str(), nullptr);
    const std::string readme = target + "\\readme.txt";
    e2e::writeTextFile(readme, "my notes about films\r\n");
    // The same bytes setup writes are no file of the user's.
    ASSERT_TRUE(CopyFileA(e2e::besideDriver("help.hlp").c_str(), (target + "\\help.hlp").c_str(), FALSE));

    e2e::Process setup(e2e::setupProgram());
    HWND languages = e2e::waitForAnyDialog(page(1));
    ASSERT_NE(languages, nullptr);
    e2e::clickButton(languages, IDOK);
    HWND folder = e2e::waitForAnyDialog(page(2));
    ASSERT_NE(folder, nullptr);
    e2e::clickButton(folder, kChangeButton);
    // This caption comes from the system's folder browser rather than from setup's language files.
    HWND browser = e2e::waitForAnyDialog("Browse for Folder");
    ASSERT_NE(browser, nullptr) << "the folder browser did not open";
    ASSERT_TRUE(e2e::chooseInFolderBrowser(browser, parent));
    // Setup adds its own folder name to the choice: picking "C:\Films of mine" must show "C:\Films
    // of mine\Sublira".
    EXPECT_TRUE(e2e::waitUntil([&] { return e2e::wideControlText(folder, kFolderField) == target; }))
        << e2e::wideControlText(folder, kFolderField);

    // No: the folder page stays and nothing is written.
    e2e::clickButton(folder, IDOK);
    HWND question = e2e::waitForAnyDialog("Your files found !");
    ASSERT_NE(question, nullptr) << "setup went on to replace the user's readme.txt without a word";
    // The body must list readme.txt but not help.hlp, whose bytes equal the ones setup would
    // write.
    const std::string body = e2e::messageBoxBody(question);
    EXPECT_NE(body.find("This folder already holds files of yours"), std::string::npos) << body;
    EXPECT_NE(body.find("    readme.txt"), std::string::npos) << body;
    EXPECT_EQ(body.find("help.hlp"), std::string::npos) << body;
    e2e::holdForScreenshot();
    e2e::clickButton(question, IDNO);
    ASSERT_TRUE(e2e::waitUntilGone(question));
    // Gives the progress page half a second to appear by mistake.
    EXPECT_EQ(e2e::waitForAnyDialog(page(3), 500), nullptr);
    EXPECT_TRUE(IsWindowVisible(folder));
    EXPECT_EQ(e2e::wholeFile(readme), "my notes about films\r\n");
    // The target was emptied at the start, so a program file here would mean that copying had
    // begun.
    EXPECT_FALSE(e2e::fileExists(target + "\\Sublira.exe"));

    // Yes: the user has agreed.
    e2e::clickButton(folder, IDOK);
    // The question comes again on the second attempt; the earlier No is not remembered as an
    // answer.
    question = e2e::waitForAnyDialog("Your files found !");
    ASSERT_NE(question, nullptr);
    e2e::clickButton(question, IDYES);
    finishInstallation(setup, false, false, false);
    EXPECT_EQ(e2e::productValue("PATH"), target);
    EXPECT_TRUE(e2e::wholeFile(readme) == e2e::wholeFile(e2e::besideDriver("readme.txt")));
    // TearDown leaves product folders in place, so the case removes its own.
    e2e::removeFolderTree(parent);
}

TEST_F(InstallerTest, UnattendedAUsersOwnFileStopsTheInstallationBeforeAnythingIsWritten)
{
    const std::string target = e2e::freshFolder("silent_users_files") + "\\Sublira";
    // Files of an earlier run in this folder would change what setup finds there.
    e2e::removeFolderTree(target);
    CreateDirectoryA(target.c_str(), nullptr);
    const std::string readme = target + "\\readme.txt";
    e2e::writeTextFile(readme, "mine\r\n");
    // With nobody to ask, the unattended run takes the user's file as a refusal and returns 1.
    EXPECT_EQ(e2e::runAndWait(e2e::setupProgram(), "/S /LANG=1 /D=" + target), 1);
    EXPECT_EQ(e2e::wholeFile(readme), "mine\r\n");
    EXPECT_FALSE(e2e::fileExists(target + "\\Sublira.exe"));
    EXPECT_FALSE(e2e::productKeyExists());

    // Setup's own read-me is no file of the user's.
    ASSERT_TRUE(CopyFileA(e2e::besideDriver("readme.txt").c_str(), readme.c_str(), FALSE));
    // The copy has replaced the user's text with setup's own bytes, so the same command now goes
    // through.
    EXPECT_EQ(e2e::runAndWait(e2e::setupProgram(), "/S /LANG=1 /D=" + target), 0);
    EXPECT_EQ(e2e::productValue("PATH"), target);
    e2e::removeFolderTree(target);
}

// tools/run.sh reinstalls with setup.exe /S at every start.
TEST_F(InstallerTest, AReinstallationKeepsTheLanguageInUseUnlessOneIsChosen)
{
    ASSERT_EQ(e2e::runAndWait(e2e::setupProgram(), "/S /LANG=1 /D=" + e2e::productFolder()), 0);
    const std::string german = e2e::productFolder() + "\\languages\\GERMAN_language.lan";
    // LANGUAGE now says German while SELECTED_LAN still says 1, English. The difference shows
    // which of the two a reinstallation follows.
    e2e::setProductValue("LANGUAGE", german);  // as the configuration dialog stores the user's choice
    e2e::setProductValue("LDIR1", "C:\\Films\\");
    // Neither a language nor a folder is given, so setup has to take both from the earlier
    // installation.
    EXPECT_EQ(e2e::runAndWait(e2e::setupProgram(), "/S"), 0);
    EXPECT_EQ(e2e::productValue("LANGUAGE"), german);
    EXPECT_EQ(e2e::productValue("SELECTED_LAN"), "1");
    EXPECT_EQ(e2e::productValue("LDIR1"), "C:\\Films\\");

    // The user's own language file elsewhere is kept too; one that is gone is not.
    const std::string own = e2e::freshFolder("own_language") + "\\Klingon.lan";
    ASSERT_TRUE(CopyFileA(languageFile("GERMAN_language.lan").c_str(), own.c_str(), FALSE));
    e2e::setProductValue("LANGUAGE", own);
    EXPECT_EQ(e2e::runAndWait(e2e::setupProgram(), "/S"), 0);
    EXPECT_EQ(e2e::productValue("LANGUAGE"), own);
    // With the stored file gone, the next run falls back to English, the language of the
    // SELECTED_LAN that is still 1.
    DeleteFileA(own.c_str());
    EXPECT_EQ(e2e::runAndWait(e2e::setupProgram(), "/S"), 0);
    EXPECT_EQ(e2e::productValue("LANGUAGE"), e2e::englishLanguageFile());

    // A language chosen for the installation is the one stored.
    e2e::setProductValue("LANGUAGE", german);
    // Here an explicit /LANG=2 wins over the German file, although that file exists, and both
    // values change together.
    EXPECT_EQ(e2e::runAndWait(e2e::setupProgram(), "/S /LANG=2"), 0);
    EXPECT_EQ(e2e::productValue("LANGUAGE"), e2e::productFolder() + "\\languages\\Jezyk_POLSKI.lan");
    EXPECT_EQ(e2e::productValue("SELECTED_LAN"), "2");
}

// An earlier PATH that names Windows by a detour: the folder page shows it
// plain and will not install there, in the chosen language's words.
TEST_F(InstallerTest, TheFolderPageShowsThePlainFolderAndRefusesWindows)
{
    e2e::writeInstallerValues();
    // The ".." takes back "Program Files", the "." adds nothing and the last backslash is dropped,
    // which leaves C:\windows.
    e2e::setProductValue("PATH", "C:\\Program Files\\..\\windows\\.\\");
    e2e::Process setup(e2e::setupProgram());
    HWND languages = e2e::waitForAnyDialog(page(1));
    ASSERT_NE(languages, nullptr);
    e2e::clickButton(languages, kPolishButton);
    EXPECT_TRUE(e2e::waitUntil([&] { return e2e::buttonChecked(languages, kPolishButton); }));
    e2e::clickButton(languages, IDOK);
    const std::string polish = languageFile("Jezyk_POLSKI.lan");
    // The earlier values make setup ask its question first; the caption is already in the Polish
    // just chosen.
    HWND question = e2e::waitForAnyDialog(e2e::languageFileText(polish, 139, 1250));
    ASSERT_NE(question, nullptr);
    e2e::clickButton(question, IDYES);
    HWND folder = e2e::waitForAnyDialog(page(2));
    ASSERT_NE(folder, nullptr);
    // The field shows the folder in its plain form, so the user sees where the stored path really
    // leads.
    EXPECT_EQ(e2e::wideControlText(folder, kFolderField), "C:\\windows");

    e2e::clickButton(folder, IDOK);
    HWND refusal = e2e::waitForAnyDialog(e2e::languageFileText(polish, 52, 1250));
    ASSERT_NE(refusal, nullptr) << "setup went on to install into Windows";
    // The refusal is made of text 440, the folder and text 441, with an empty line between each.
    EXPECT_EQ(e2e::messageBoxBody(refusal), e2e::languageFileText(polish, 440, 1250) + "\n\nC:\\windows\n\n" +
                                                e2e::languageFileText(polish, 441, 1250));
    e2e::holdForScreenshot();
    e2e::clickButton(refusal, IDOK);
    ASSERT_TRUE(e2e::waitUntilGone(refusal));
    // After the refusal the progress page must not open, and the folder page has to be there for
    // the Cancel below.
    EXPECT_EQ(e2e::waitForAnyDialog(page(3), 500), nullptr);
    e2e::clickButton(folder, IDCANCEL);
    DWORD code = 99;
    ASSERT_TRUE(setup.waitForExit(code));
    EXPECT_EQ(code, 0u);
    EXPECT_FALSE(e2e::fileExists("C:\\windows\\Sublira.exe"));
}

}  // namespace
