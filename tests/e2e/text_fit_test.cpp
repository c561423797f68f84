// Every text of every dialog fits its control in every language: each
// dialog opened as a user opens it, in each of the language files, and each
// control's text measured inside the program with the control's own font
// against the control's rectangle (tests/e2e/text_fit.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/command_dialog_fixture.h"
#include "tests/e2e/command_dialog_support.h"
#include "tests/e2e/text_fit.h"

using namespace e2e;

namespace {

struct Language {
    const char* file;
    UINT codePage;
};

const Language kLanguages[] = {
    {"BRAZILIAN_PORTUGUESE_language.lan", 1252},
    {"Catalan_language.lan", 1252},
    {"Cesky_jazyk.lan", 1250},
    {"DANISH_language.lan", 1252},
    {"Dutch_language.lan", 1252},
    {"ENGLISH_language.lan", 1252},
    {"Eesti_keel.lan", 1257},
    {"Espanol_language.lan", 1252},
    {"FRENCH_language.lan", 1252},
    {"Finnish_language.lan", 1252},
    {"GERMAN_language.lan", 1252},
    {"GREEK_language.lan", 1253},
    {"Galego_language.lan", 1252},
    {"HEBREW_language.lan", 1255},
    {"Hrvatski_jezik.lan", 1250},
    {"ITALIAN_language.lan", 1252},
    {"Jezyk_POLSKI.lan", 1250},
    {"Latvieshu_LATVIAN.lan", 1257},
    {"Lithuanian_language.lan", 1257},
    {"MAGYAR_nyelv.lan", 1250},
    {"Norvegian_language.lan", 1252},
    {"Portuguese_language.lan", 1252},
    {"Romana_language.lan", 1250},
    {"SLOVENSKI_jezik.lan", 1250},
    {"SWEDISH_language.lan", 1252},
    {"Slovensky_jazyk.lan", 1250},
    {"TURKSH_language.lan", 1254},
};

constexpr int kExitQuestionCaption = 69;

// The commands whose dialog opens over an SRT source, as its menu item opens it.
const int kSrtDialogs[] = {
    IDM_MOVE_TIME,       IDM_CONVERT,              IDM_REPAIR,         IDM_SYNCHRONIZE, IDM_SPLIT,
    IDM_ADD_STAMP_LINE,  IDM_AVI_INFORMATION,      IDM_SUBTITLE_INFORMATION, IDM_TIP_OF_THE_DAY, IDM_CREDITS,
    IDM_DONATE,          IDM_ABOUT,
};
// The list line splitting begins the second file with: the second record's number.
constexpr int kSplitLine = 4;

const std::string kSrt = "1\r\n00:00:01,000 --> 00:00:02,000\r\nOne\r\n\r\n"
                         "2\r\n00:00:03,000 --> 00:00:04,000\r\nTwo\r\n\r\n";
const std::string kSecondSrt = "1\r\n00:00:05,000 --> 00:00:06,000\r\nThree\r\n\r\n";

std::string testName(const ::testing::TestParamInfo<Language>& info)
{
    std::string name = info.param.file;
    name = name.substr(0, name.find('.'));
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

class TextFitTest : public CommandDialogTest, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override
    {
        CommandDialogTest::SetUp();
        file_ = productFolder() + "\\languages\\" + GetParam().file;
        ASSERT_TRUE(fileExists(file_)) << file_;
        setProductValue("LANGUAGE", file_);
    }

    void TearDown() override
    {
        if (program_ && program_->running() && IsWindow(frame())) {
            PostMessageA(frame(), WM_CLOSE, 0, 0);
            MessageBoxSeen question = waitForWideMessageBox(processId(), text(kExitQuestionCaption), 3000);
            if (question) pressButton(question.window, IDYES);
        }
        CommandDialogTest::TearDown();
    }

    std::string text(int id) const { return languageFileText(file_, id, GetParam().codePage); }
    std::string language() const { return testName(::testing::TestParamInfo<Language>(GetParam(), 0)); }

    // The dialog `command` opens: the first dialog of the program that was not there before.
    HWND openByCommand(int command)
    {
        const std::vector<HWND> before = dialogs(processId());
        postCommand(frame(), command);
        HWND opened = nullptr;
        waitUntil([&] {
            for (HWND candidate : dialogs(processId()))
                if (std::find(before.begin(), before.end(), candidate) == before.end() && IsWindowVisible(candidate))
                    opened = candidate;
            return opened != nullptr;
        });
        EXPECT_NE(opened, nullptr) << "command " << command << " opened no dialog";
        return opened;
    }

    // Measures `window` as it stands; a window without a text to measure is a fault of the meter.
    void expectTextsFit(HWND window, const std::string& name)
    {
        ASSERT_TRUE(roundTrip(window));
        const std::vector<TextFit> fits = meter().measure(window);
        EXPECT_FALSE(fits.empty()) << name << ": nothing measured";
        const std::string unfit = unfitTexts(fits);
        EXPECT_TRUE(unfit.empty()) << language() << ", " << name << " (\"" << wideWindowText(window)
                                   << "\"), texts cut off:\n" << unfit;
        savePictureOf(window, language() + "_" + name);
    }

    void close(HWND dialog)
    {
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        EXPECT_TRUE(waitUntilGone(dialog)) << "the dialog stayed open";
    }

    void expectDialogFits(int command, const std::string& name)
    {
        HWND dialog = openByCommand(command);
        if (!dialog) return;
        expectTextsFit(dialog, name);
        close(dialog);
    }

    TextFitMeter& meter()
    {
        if (!meter_) meter_ = std::make_unique<TextFitMeter>(temp());
        return *meter_;
    }

    std::string file_;
    std::unique_ptr<TextFitMeter> meter_;
};

TEST_P(TextFitTest, EveryDialogOfTheProgramShowsItsTextsWhole)
{
    launch();
    HWND source = openSource("fit.srt", kSrt);
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(waitUntil([&] { return listBoxLines(GetDlgItem(source, 1)).size() > kSplitLine; }));
    ASSERT_TRUE(clickListLine(GetDlgItem(source, 1), kSplitLine));
    ASSERT_TRUE(roundTrip(frame()));
    for (int command : kSrtDialogs) expectDialogFits(command, "command" + std::to_string(command));

    // The configuration's pages, each as its tab shows it.
    HWND configuration = openByCommand(IDM_CONFIGURATION);
    ASSERT_NE(configuration, nullptr);
    for (int page = 0; page < 3; ++page) {
        expectTextsFit(configuration, "configuration_page" + std::to_string(page));
        HWND tabs = FindWindowExA(configuration, nullptr, "SysTabControl32", nullptr);
        ASSERT_NE(tabs, nullptr);
        PostMessageA(tabs, WM_KEYDOWN, VK_RIGHT, 0);
        PostMessageA(tabs, WM_KEYUP, VK_RIGHT, 0);
    }
    close(configuration);

    // The count form of moving the time, over a MicroDVD source.
    ASSERT_NE(openSource("fit.sub", documents::kMicroDvdFile), nullptr);
    expectDialogFits(IDM_MOVE_TIME, "move_time_count");

    // Joining, with its second file open beside the first.
    ASSERT_NE(openSource("second.srt", kSecondSrt), nullptr);
    expectDialogFits(IDM_JOIN, "join");
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest, ::testing::ValuesIn(kLanguages), testName);

}  // namespace
