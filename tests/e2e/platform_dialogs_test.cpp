// Message boxes and file dialogs of the Win32 platform layer, shown by the
// platform probe and answered from outside.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/e2e_support.h"
#include "tests/e2e/platform_probe.h"

namespace {

// Each case starts the probe as its own process, finds the window it raises by process id, answers
// it from the test and reads the exit code as the verdict. File dialogs report through a second
// channel as well, a result file that is read only after exit code 0. The order matters: window,
// answer, exit code, then file.
constexpr DWORD kCancelled = 6;
constexpr DWORD kAnswerOk = 10, kAnswerCancel = 11, kAnswerYes = 12, kAnswerNo = 13;

TEST(PlatformMessageBox, ShowsTheButtonsAskedForAndReturnsTheAnswerPressed)
{
    const struct {
        const char* buttons;
        int press;
        // A button id that the box must not have, so that a box with too many buttons fails as
        // well.
        int absent;
        DWORD answer;
    } cases[] = {
        {"ok", IDOK, IDCANCEL, kAnswerOk},    {"okcancel", IDCANCEL, IDYES, kAnswerCancel},
        {"okcancel", IDOK, IDNO, kAnswerOk},  {"yesno", IDYES, IDOK, kAnswerYes},
        {"yesno", IDNO, IDCANCEL, kAnswerNo},
    };
    for (const auto& c : cases) {
        auto probe = startPlatformProbe({"message", "Body of the question", "Probe caption", "question", c.buttons});
        const e2e::MessageBoxSeen box = e2e::waitForMessageBox(probe->id(), "Probe caption");
        ASSERT_TRUE(box) << c.buttons;
        EXPECT_EQ(box.body, "Body of the question");
        EXPECT_EQ(GetDlgItem(box.window, c.absent), nullptr) << c.buttons;
        EXPECT_EQ(GetWindow(box.window, GW_OWNER), nullptr) << "no owner was given";
        EXPECT_TRUE(e2e::pressButton(box.window, c.press));
        EXPECT_EQ(probeExitCode(*probe), c.answer) << c.buttons << " pressed " << c.press;
    }
}

class PlatformFileDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = e2e::freshFolder("platform_file_dialog");
        result_ = folder_ + "\\chosen.txt";
        // Both files exist before the dialog opens, and the test picks the one not proposed, so a
        // probe that merely echoed its proposal would fail.
        e2e::writeTextFile(folder_ + "\\proposed.srt", "1\r\n");
        e2e::writeTextFile(folder_ + "\\other.srt", "1\r\n");
    }

    // Runs the dialog, picks `typed` in it and returns what the probe chose.
    std::string choose(const std::string& kind, const std::string& proposed, const std::string& typed)
    {
        auto probe = startPlatformProbe({"choose", kind, proposed, result_});
        HWND dialog = e2e::waitForFileDialog(probe->id());
        // Each failed stage comes back as text in parentheses, which the caller's EXPECT_EQ then
        // prints in place of a path.
        if (!dialog) return "(no file dialog)";
        if (!e2e::chooseFile(dialog, typed)) return "(the dialog did not take the name)";
        const DWORD code = probeExitCode(*probe);
        if (code != 0) return "(exit code " + std::to_string(code) + ")";
        return readWholeFile(result_);
    }

    std::string folder_;
    std::string result_;
};

TEST_F(PlatformFileDialog, OpenReturnsTheChosenPathAndItsTitle)
{
    EXPECT_EQ(choose("open", folder_ + "\\proposed.srt", folder_ + "\\other.srt"), folder_ + "\\other.srt|other.srt");
}

TEST_F(PlatformFileDialog, SaveAddsTheDefaultExtension)
{
    // The typed name has no extension, yet path and title both come back with one: "result"
    // becomes "result.srt|result.srt".
    EXPECT_EQ(choose("save", folder_ + "\\proposed.srt", folder_ + "\\result"), folder_ + "\\result.srt|result.srt");
}

TEST_F(PlatformFileDialog, CancelLeavesNothingChosen)
{
    auto probe = startPlatformProbe({"choose", "open", folder_ + "\\proposed.srt", result_});
    HWND dialog = e2e::waitForFileDialog(probe->id());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(e2e::pressButton(dialog, IDCANCEL));
    EXPECT_EQ(probeExitCode(*probe), kCancelled);
    EXPECT_FALSE(e2e::fileExists(result_));
}

}  // namespace
