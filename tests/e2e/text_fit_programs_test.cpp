// The texts of the other programs that speak the user's language fit their
// controls in every language: setup's pages in the language chosen on its
// first page, the player's window, and the upgrade checker's window
// (tests/e2e/text_fit.h).
// Winsock's header must come before <windows.h>.
#include "tests/e2e/version_server.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "player/player_window_ids.h"
#include "setup/language_page/language_page_ids.h"
#include "tests/e2e/e2e_support.h"
#include "tests/e2e/installer_support.h"
#include "tests/e2e/program_fixture.h"
#include "tests/e2e/text_fit.h"

using namespace e2e;

namespace {

// The radio of each language on setup's first page.
int setupRadioOf(const std::string& file)
{
    static const struct {
        const char* file;
        int radio;
    } radios[] = {
        {"ENGLISH_language.lan", IDC_LANGUAGE_ENGLISH},
        {"Jezyk_POLSKI.lan", IDC_LANGUAGE_POLISH},
        {"Latvieshu_LATVIAN.lan", IDC_LANGUAGE_LATVIAN},
        {"FRENCH_language.lan", IDC_LANGUAGE_FRENCH},
        {"ITALIAN_language.lan", IDC_LANGUAGE_ITALIAN},
        {"Espanol_language.lan", IDC_LANGUAGE_SPANISH},
        {"Slovensky_jazyk.lan", IDC_LANGUAGE_SLOVAK},
        {"MAGYAR_nyelv.lan", IDC_LANGUAGE_HUNGARIAN},
        {"Romana_language.lan", IDC_LANGUAGE_ROMANIAN},
        {"Hrvatski_jezik.lan", IDC_LANGUAGE_CROATIAN},
        {"BRAZILIAN_PORTUGUESE_language.lan", IDC_LANGUAGE_BRAZILIAN},
        {"Cesky_jazyk.lan", IDC_LANGUAGE_CZECH},
        {"GREEK_language.lan", IDC_LANGUAGE_GREEK},
        {"Dutch_language.lan", IDC_LANGUAGE_DUTCH},
        {"Lithuanian_language.lan", IDC_LANGUAGE_LITHUANIAN},
        {"Portuguese_language.lan", IDC_LANGUAGE_PORTUGUESE},
        {"Eesti_keel.lan", IDC_LANGUAGE_ESTONIAN},
        {"Catalan_language.lan", IDC_LANGUAGE_CATALAN},
        {"HEBREW_language.lan", IDC_LANGUAGE_HEBREW},
        {"TURKSH_language.lan", IDC_LANGUAGE_TURKISH},
        {"SLOVENSKI_jezik.lan", IDC_LANGUAGE_SLOVENIAN},
        {"Galego_language.lan", IDC_LANGUAGE_GALICIAN},
        {"SWEDISH_language.lan", IDC_LANGUAGE_SWEDISH},
        {"Finnish_language.lan", IDC_LANGUAGE_FINNISH},
        {"DANISH_language.lan", IDC_LANGUAGE_DANISH},
        {"Norvegian_language.lan", IDC_LANGUAGE_NORWEGIAN},
        {"GERMAN_language.lan", IDC_LANGUAGE_GERMAN},
    };
    for (const auto& row : radios)
        if (file == row.file) return row.radio;
    ADD_FAILURE() << file << " has no radio on setup's first page";
    return 0;
}

std::string setupPage(int number)
{
    return "Sublira (" + std::to_string(number) + "/4)";
}

constexpr int kLaunchBox = 1017;

// The first visible dialog of `process`.
HWND waitForDialogOf(DWORD process, DWORD timeoutMs = kDefaultTimeoutMs)
{
    HWND found = nullptr;
    waitUntil(
        [&] {
            for (HWND dialog : dialogs(process))
                if (IsWindowVisible(dialog)) found = dialog;
            return found != nullptr;
        },
        timeoutMs);
    return found;
}

class ProgramTextFitTest : public ProgramTest, public ::testing::WithParamInterface<LanguageFile> {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        setProductValue("LANGUAGE", productFolder() + "\\languages\\" + GetParam().file);
    }

    std::string name(const std::string& window) const { return languageCaseName(GetParam()) + "_" + window; }

    TextFitMeter& meter()
    {
        if (!meter_) meter_ = std::make_unique<TextFitMeter>(temp());
        return *meter_;
    }

    std::unique_ptr<TextFitMeter> meter_;
};

TEST_P(ProgramTextFitTest, PlayerWindowShowsItsTextsWhole)
{
    const std::string player = productFolder() + "\\Cinevue.exe";
    ASSERT_TRUE(CopyFileA(besideDriver("Cinevue.exe").c_str(), player.c_str(), FALSE));
    setProductValue("_AVI_SYNCHRO_DATA_", "Where are you going?|Home.");
    auto process = start(player);
    // The player's own window (a file dialog it may open stands beside it).
    HWND window = nullptr;
    waitUntil([&] {
        for (HWND dialog : dialogs(process->id()))
            if (GetDlgItem(dialog, IDC_PLAYER_OPEN)) window = dialog;
        return window != nullptr;
    });
    ASSERT_NE(window, nullptr) << "the player showed no window";
    expectTextsFit(meter(), window, name("player"));
}

TEST_P(ProgramTextFitTest, UpgradeCheckersWindowShowsItsTextsWhole)
{
    // A server that never answers keeps the checking window up for the checker's whole bound.
    VersionServer server(VersionServer::Behaviour::Silent, "3.0");
    setProductValue("UPGRADE_CHECK_ADDRESS", server.address());
    const std::string checker = productFolder() + "\\upgrade.exe";
    ASSERT_TRUE(CopyFileA(besideDriver("upgrade.exe").c_str(), checker.c_str(), FALSE));
    auto process = start(checker);
    HWND window = waitForDialogOf(process->id());
    ASSERT_NE(window, nullptr) << "the checker showed no window";
    expectTextsFit(meter(), window, name("upgrade_checking"));
}

INSTANTIATE_TEST_SUITE_P(Languages, ProgramTextFitTest, ::testing::ValuesIn(languageFiles()),
                         [](const ::testing::TestParamInfo<LanguageFile>& info) {
                             return languageCaseName(info.param);
                         });

constexpr int kRemovalLogList = 1000;

// Walks the uninstaller's questions (each answered yes) to its log of what it
// removed, in any language; null when no log came.
HWND answerUntilRemovalLog()
{
    HWND log = nullptr;
    waitUntil(
        [&] {
            for (HWND dialog = FindWindowExA(nullptr, nullptr, "#32770", nullptr); dialog;
                 dialog = FindWindowExA(nullptr, dialog, "#32770", nullptr)) {
                if (!IsWindowVisible(dialog)) continue;
                if (GetDlgItem(dialog, kRemovalLogList))
                    log = dialog;
                else if (GetDlgItem(dialog, IDYES))
                    clickButton(dialog, IDYES);
            }
            return log != nullptr;
        },
        30000);
    return log;
}

// Setup in the language its first page chooses, then the uninstaller in
// that language; the standard installation is made again afterwards, as
// the other cases expect it.
class SetupTextFitTest : public ::testing::TestWithParam<LanguageFile> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fileExists(setupProgram())) << setupProgram() << " is not built";
        clearInstallationTraces();
        temp_ = freshFolder("setup_text_fit");
    }

    void TearDown() override
    {
        // A batch file still deleting the uninstaller's copy finishes first.
        waitUntil([&] { return !fileExists(temporaryFolder() + "\\__uninstall.bat"); }, 20000);
        clearInstallationTraces();
        EXPECT_EQ(runAndWait(setupProgram(), "/S /LANG=1 /D=" + productFolder()), 0);
    }

    std::string name(const std::string& page) const { return languageCaseName(GetParam()) + "_" + page; }

    std::string temp_;
};

TEST_P(SetupTextFitTest, EveryPageOfSetupAndTheRemovalLogShowTheirTextsWhole)
{
    Process setup(setupProgram());
    TextFitMeter meter(temp_);
    HWND languages = waitForAnyDialog(setupPage(1));
    ASSERT_NE(languages, nullptr);
    expectTextsFit(meter, languages, name("setup_languages"));
    const int radio = setupRadioOf(GetParam().file);
    clickButton(languages, radio);
    ASSERT_TRUE(waitUntil([&] { return buttonChecked(languages, radio); }));
    clickButton(languages, IDOK);

    HWND folder = waitForAnyDialog(setupPage(2));
    ASSERT_NE(folder, nullptr);
    expectTextsFit(meter, folder, name("setup_folder"));
    clickButton(folder, IDOK);

    HWND completion = waitForAnyDialog(setupPage(4), 60000);
    ASSERT_NE(completion, nullptr) << "the completion page did not open";
    expectTextsFit(meter, completion, name("setup_completion"));
    setButtonChecked(completion, kLaunchBox, false);
    clickButton(completion, IDOK);
    DWORD code = 99;
    ASSERT_TRUE(setup.waitForExit(code, 30000)) << "setup did not end after the completion page";
    EXPECT_EQ(code, 0u);

    // The installed uninstaller hands over to its copy, which asks, removes and shows its log.
    ASSERT_EQ(runAndWait(productFolder() + "\\uninstall.exe", ""), 0);
    HWND log = answerUntilRemovalLog();
    ASSERT_NE(log, nullptr) << "the uninstaller showed no log";
    expectTextsFit(meter, log, name("removal_log"));
    clickButton(log, IDOK);
    EXPECT_TRUE(waitUntilGone(log));
}

INSTANTIATE_TEST_SUITE_P(Languages, SetupTextFitTest, ::testing::ValuesIn(languageFiles()),
                         [](const ::testing::TestParamInfo<LanguageFile>& info) {
                             return languageCaseName(info.param);
                         });

}  // namespace
