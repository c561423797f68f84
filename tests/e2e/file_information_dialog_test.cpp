// Subtitle file information, driven as a user: the listed files, the size,
// count and format of the selected one, the switch that shows the dialog
// after an open, and a listed file that has gone.
#include "operations/file_information/file_information_dialog_ids.h"
#include "tests/e2e/command_dialog_fixture.h"
#include "tests/e2e/command_dialog_support.h"

using namespace e2e;
using namespace documents;

namespace {

// An SRT file of exactly 2048 bytes: two records, the second padded.
std::string srtOf2048Bytes()
{
    std::string file =
        "1\r\n00:00:01,500 --> 00:00:04,000\r\nLine one\r\n\r\n"
        "2\r\n00:00:05,200 --> 00:00:07,000\r\n";
    file += std::string(2048 - file.size() - 4, 'x') + "\r\n\r\n";
    return file;
}

// The size line of a file of `bytes` bytes.
std::string kilobytes(std::size_t bytes)
{
    char shown[32];
    // Dividing by 1024.0 keeps the fraction: 2048 gives "2.00 kb" and 1536 gives "1.50 kb".
    std::snprintf(shown, sizeof shown, "%.2f kb", bytes / 1024.0);
    return shown;
}

class FileInformationTest : public CommandDialogTest {
protected:
    // Selects list line `index` and waits until the size shows `size`.
    bool select(HWND dialog, int index, const std::string& size)
    {
        // The size text is the sign that the click was handled, so the field must not already show
        // `size`; otherwise the wait ends before the new selection counts. The tests call this on
        // a freshly opened dialog, whose size is empty.
        clickListLine(GetDlgItem(dialog, IDC_INFO_FILES), index);
        return waitUntil([&] { return controlText(dialog, IDC_INFO_SIZE) == size; });
    }
};

TEST_F(FileInformationTest, ASourceAloneIsOneLineAndShowsItsPropertiesWhenSelected)
{
    launch();
    HWND dialog = openCommandDialogOn(IDM_SUBTITLE_INFORMATION, "film.srt", srtOf2048Bytes());
    ASSERT_NE(dialog, nullptr);

    const std::vector<std::string> listed = listBoxLines(GetDlgItem(dialog, IDC_INFO_FILES));
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0], "Source file:\t" + source());
    EXPECT_EQ(controlText(dialog, IDC_INFO_SIZE), "") << "nothing is shown before a selection";
    EXPECT_FALSE(isChecked(dialog, IDC_INFO_SHOW_ON_OPENING));

    ASSERT_TRUE(select(dialog, 0, "2.00 kb")) << controlText(dialog, IDC_INFO_SIZE);
    EXPECT_EQ(controlText(dialog, IDC_INFO_COUNT), "2");
    EXPECT_EQ(controlText(dialog, IDC_INFO_FORMAT).rfind("Time format (SRT):   hh:mm:ss,xxx --> hh:mm:ss,xxx", 0), 0u)
        << controlText(dialog, IDC_INFO_FORMAT);
    holdForScreenshot();
    ASSERT_TRUE(pressButton(dialog, IDOK));
    EXPECT_EQ(productValue("_CNF_ASK_6"), "1");
}

TEST_F(FileInformationTest, ASourceAndItsOutputAreTwoLinesAndTheOutputCountsItsSubtitles)
{
    launch();
    ASSERT_NE(openSource("film.srt", kSrtFile), nullptr);
    ASSERT_NE(moveOneSecondLater(), nullptr);
    HWND dialog = openCommandDialog(IDM_SUBTITLE_INFORMATION);
    ASSERT_NE(dialog, nullptr);

    const std::vector<std::string> listed = listBoxLines(GetDlgItem(dialog, IDC_INFO_FILES));
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0], "Source file:\t" + source());
    EXPECT_EQ(listed[1].rfind("Output file:\t", 0), 0u) << listed[1];
    // Moved one second later, the output has as many bytes as the source.
    ASSERT_TRUE(select(dialog, 1, kilobytes(kSrtFile.size()))) << controlText(dialog, IDC_INFO_SIZE);
    EXPECT_EQ(controlText(dialog, IDC_INFO_COUNT), "4") << "subtitles, not text lines";
    holdForScreenshot();

    // Checked, the dialog follows every open.
    clickControl(dialog, IDC_INFO_SHOW_ON_OPENING);
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);  // the Escape key
    ASSERT_TRUE(waitUntilGone(dialog));
    EXPECT_EQ(productValue("_CNF_ASK_6"), "") << "Cancel stores the switch too";
}

TEST_F(FileInformationTest, SwitchedOnItFollowsAnOpen)
{
    setProductValue("_CNF_ASK_6", "");
    launch();
    chooseThroughDialog(IDM_OPEN, caseFile("film.sub", kMicroDvdFile));
    HWND dialog = waitForDialog(processId(), captionOf(IDM_SUBTITLE_INFORMATION));
    ASSERT_NE(dialog, nullptr) << "no information after the open";
    EXPECT_TRUE(isChecked(dialog, IDC_INFO_SHOW_ON_OPENING));
    ASSERT_TRUE(select(dialog, 0, kilobytes(kMicroDvdFile.size())));
    EXPECT_EQ(controlText(dialog, IDC_INFO_COUNT), "2");
    EXPECT_EQ(controlText(dialog, IDC_INFO_FORMAT), "\r\nFrame format:  {start frame}{stop frame}");
    clickControl(dialog, IDC_INFO_SHOW_ON_OPENING);
    ASSERT_TRUE(pressButton(dialog, IDOK));
    EXPECT_EQ(productValue("_CNF_ASK_6"), "1");
}

TEST_F(FileInformationTest, AListedFileThatHasGoneIsReportedAndTheFieldsStay)
{
    launch();
    ASSERT_NE(openSource("film.srt", kSrtFile), nullptr);
    ASSERT_NE(moveOneSecondLater(), nullptr);
    HWND dialog = openCommandDialog(IDM_SUBTITLE_INFORMATION);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(select(dialog, 1, kilobytes(kSrtFile.size())));
    const std::string count = controlText(dialog, IDC_INFO_COUNT);
    ASSERT_TRUE(DeleteFileA(source().c_str()));

    clickListLine(GetDlgItem(dialog, IDC_INFO_FILES), 0);
    MessageBoxSeen failure = waitForMessageBox(processId(), "WARNING !");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure.body, "There was a problem during TEMP file creation!");
    EXPECT_EQ(GetWindow(failure.window, GW_OWNER), dialog);
    ASSERT_TRUE(pressButton(failure.window, IDOK));
    EXPECT_EQ(controlText(dialog, IDC_INFO_COUNT), count);
    EXPECT_TRUE(IsWindow(dialog));
    ASSERT_TRUE(pressButton(dialog, IDOK));
}

// True when `upper` is above `lower` in the order of the top-level windows.
bool inFrontOf(HWND upper, HWND lower)
{
    for (HWND above = GetWindow(lower, GW_HWNDPREV); above; above = GetWindow(above, GW_HWNDPREV))
        if (above == upper) return true;
    return false;
}

// The warning that lines were passed over, after an open that the
// information follows: it stands in front of the window the user looks at,
// owned by it, and the information opens only once it has been answered, so
// it can neither hide behind the information nor be left unanswered.
TEST_F(FileInformationTest, TheWarningThatLinesWerePassedOverIsSeenBeforeTheInformation)
{
    setProductValue("_CNF_ASK_6", "");
    launch();
    const std::string kPassedOver =
        "1\r\n00:00:01,000 --> 00:00:02,000\r\nHello\r\n\r\n"
        "2\r\n00:00:03.000 --> 00:00:04.000\r\nWorld\r\n\r\n";
    chooseThroughDialog(IDM_OPEN, caseFile("film.srt", kPassedOver));
    MessageBoxSeen warning = waitForMessageBox(processId(), "WARNING !");
    ASSERT_TRUE(warning);
    EXPECT_NE(warning.body.find("were passed over: 1 (the first is line 6)"), std::string::npos) << warning.body;
    EXPECT_EQ(GetWindow(warning.window, GW_OWNER), frame());
    EXPECT_TRUE(inFrontOf(warning.window, frame()));
    EXPECT_EQ(waitForDialog(processId(), captionOf(IDM_SUBTITLE_INFORMATION), 1500), nullptr)
        << "the information opened over the warning";
    holdForScreenshot();

    ASSERT_TRUE(pressButton(warning.window, IDOK));
    HWND information = waitForDialog(processId(), captionOf(IDM_SUBTITLE_INFORMATION));
    ASSERT_NE(information, nullptr) << "no information after the warning";
    ASSERT_TRUE(select(information, 0, kilobytes(kPassedOver.size())));
    ASSERT_TRUE(pressButton(information, IDOK));
}

}  // namespace
