// Every text of every dialog fits its control in every language: each
// dialog opened as a user opens it, in each of the language files, and each
// control's text measured inside the program with the control's own font
// against the control's rectangle (tests/e2e/text_fit.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "operations/convert/convert_dialog_ids.h"
#include "operations/join_split/join_split_dialog_ids.h"
#include "operations/repair/repair_dialog_ids.h"
#include "platform/win32/progress_window_ids.h"
#include "tests/e2e/command_dialog_fixture.h"
#include "tests/e2e/command_dialog_support.h"
#include "tests/e2e/text_fit.h"

using namespace e2e;

namespace {

constexpr int kExitQuestionCaption = 69;
constexpr int kProgressDoneCaption = 24;

// The commands whose dialog opens over an SRT source, as its menu item opens it.
const int kSrtDialogs[] = {
    IDM_MOVE_TIME,      IDM_SYNCHRONIZE, IDM_SPLIT,  IDM_ADD_STAMP_LINE, IDM_AVI_INFORMATION, IDM_SUBTITLE_INFORMATION,
    IDM_TIP_OF_THE_DAY, IDM_CREDITS,     IDM_DONATE, IDM_ABOUT,
};
// The list line splitting begins the second file with: the second record's number.
constexpr int kSplitLine = 4;

const std::string kSrt =
    "1\r\n00:00:01,000 --> 00:00:02,000\r\nOne\r\n\r\n"
    "2\r\n00:00:03,000 --> 00:00:04,000\r\nTwo\r\n\r\n";
const std::string kSecondSrt = "1\r\n00:00:05,000 --> 00:00:06,000\r\nThree\r\n\r\n";

std::string testName(const ::testing::TestParamInfo<LanguageFile>& info)
{
    return languageCaseName(info.param);
}

class TextFitTest : public CommandDialogTest, public ::testing::WithParamInterface<LanguageFile> {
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
    std::string language() const { return languageCaseName(GetParam()); }

    // The dialog `command` opens: the first dialog of the program that was not there before.
    HWND openByCommand(int command)
    {
        const std::vector<HWND> before = dialogs(processId());
        postCommand(frame(), command);
        HWND opened = newDialog(before);
        EXPECT_NE(opened, nullptr) << "command " << command << " opened no dialog";
        return opened;
    }

    // The dialog a click on `button` of `dialog` opens.
    HWND openByButton(HWND dialog, int button)
    {
        const std::vector<HWND> before = dialogs(processId());
        clickControl(dialog, button);
        HWND opened = newDialog(before);
        EXPECT_NE(opened, nullptr) << "button " << button << " opened no dialog";
        return opened;
    }

    HWND newDialog(const std::vector<HWND>& before)
    {
        HWND opened = nullptr;
        waitUntil([&] {
            for (HWND candidate : dialogs(processId()))
                if (std::find(before.begin(), before.end(), candidate) == before.end() && IsWindowVisible(candidate))
                    opened = candidate;
            return opened != nullptr;
        });
        return opened;
    }

    // The progress window once its caption says its command is done (in the
    // language's words, without the marks of its reading order) and its OK
    // button is enabled.
    HWND finishedProgress()
    {
        const std::string done = text(kProgressDoneCaption);
        HWND progress = nullptr;
        waitUntil([&] {
            for (HWND dialog : dialogs(processId()))
                if (GetDlgItem(dialog, IDC_STATUS_TEXT) && withoutReadingMarks(wideWindowText(dialog)) == done &&
                    IsWindowEnabled(GetDlgItem(dialog, IDOK)))
                    progress = dialog;
            return progress != nullptr;
        });
        return progress;
    }

    // UTF-8 without RIGHT-TO-LEFT EMBEDDING and POP DIRECTIONAL FORMATTING.
    static std::string withoutReadingMarks(std::string shown)
    {
        for (const char* mark : {"\xE2\x80\xAB", "\xE2\x80\xAC"})
            for (std::size_t at; (at = shown.find(mark)) != std::string::npos;) shown.erase(at, 3);
        return shown;
    }

    void expectTextsFit(HWND window, const std::string& name)
    {
        e2e::expectTextsFit(meter(), window, language() + "_" + name);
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
    savePictureOf(frame(), language() + "_frame");
    for (int command : kSrtDialogs) expectDialogFits(command, "command" + std::to_string(command));

    // Converting, and the SSA settings it shows beside itself for an SSA target.
    HWND convert = openByCommand(IDM_CONVERT);
    ASSERT_NE(convert, nullptr);
    expectTextsFit(convert, "convert");
    clickControl(convert, IDC_CONVERT_TARGET_SSA);
    HWND panel = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        panel = FindWindowExA(convert, nullptr, "#32770", nullptr);
        return panel && IsWindowVisible(panel);
    }));
    expectTextsFit(convert, "convert_ssa");
    // The panel stands in the room the dialog made for it, beside the dialog's own groups.
    for (int group : {IDC_CONVERT_FILE_NAME_GROUP, IDC_CONVERT_SOURCE_GROUP, IDC_CONVERT_TARGET_GROUP,
                      IDC_CONVERT_FRAME_RATE_GROUP, IDC_CONVERT_AVI_GROUP}) {
        RECT panelPlace{}, groupPlace{}, overlap{};
        GetWindowRect(panel, &panelPlace);
        GetWindowRect(GetDlgItem(convert, group), &groupPlace);
        EXPECT_FALSE(IntersectRect(&overlap, &panelPlace, &groupPlace))
            << language() << ": the panel covers group " << group;
    }
    close(convert);

    // Repairing, and its advanced lengthening settings.
    HWND repair = openByCommand(IDM_REPAIR);
    ASSERT_NE(repair, nullptr);
    expectTextsFit(repair, "repair");
    HWND lengthen = openByButton(repair, IDC_REPAIR_ADVANCED_LENGTHEN);
    ASSERT_NE(lengthen, nullptr);
    expectTextsFit(lengthen, "repair_lengthen");
    close(lengthen);
    close(repair);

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
    ASSERT_NE(openSource("first.srt", kSrt), nullptr);
    ASSERT_NE(openSecondSource(caseFile("second.srt", kSecondSrt)), nullptr);
    expectDialogFits(IDM_JOIN, "join");

    // A split: its finished progress window, and the dialog that saves its two results.
    source = openSource("split.srt", kSrt);
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(waitUntil([&] { return listBoxLines(GetDlgItem(source, 1)).size() > kSplitLine; }));
    ASSERT_TRUE(clickListLine(GetDlgItem(source, 1), kSplitLine));
    ASSERT_TRUE(roundTrip(frame()));
    HWND split = openByCommand(IDM_SPLIT);
    ASSERT_NE(split, nullptr);
    clickControl(split, IDC_JOIN_SPLIT_BY_COUNT);
    ASSERT_TRUE(pressButton(split, IDOK));
    HWND progress = finishedProgress();
    ASSERT_NE(progress, nullptr) << "the split did not finish";
    expectTextsFit(progress, "progress");
    ASSERT_TRUE(pressButton(progress, IDOK));
    ASSERT_NE(waitForDocument(documents::kOutput2Class), nullptr);
    expectDialogFits(IDM_SAVE_AS, "save_two_files");
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest, ::testing::ValuesIn(languageFiles()), testName);

}  // namespace
