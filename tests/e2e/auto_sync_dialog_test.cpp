// "Find automatically..." of the synchronize dialog driven as a user drives
// it: a file 2.5 s late and stretched to 25 frames a second opened, the
// button pressed, a reference picked in the file dialog (another language's
// subtitle file, or the film), the progress window's last status read and
// the output window's file held against what sublira-cli align writes. The
// film (tools/make_sync_films.sh) holds MP3 sound, which the Audio
// Compression Manager decodes, and a copy with AC-3 sound, which it cannot.
#include <windows.h>

#include <string>
#include <vector>

#include "operations/synchronize/synchronize_dialog_ids.h"
#include "tests/e2e/cli_runner.h"
#include "tests/e2e/command_dialog_fixture.h"
#include "tests/e2e/command_dialog_support.h"

using namespace e2e;

namespace {

constexpr const char* kLastFilm = "_AVI_SYNCHRO_LASTFILE_";

std::string film(const std::string& name)
{
    return besideDriver("films\\" + name);
}

}  // namespace

class AutoSyncDialogTest : public CommandDialogTest {
protected:
    void SetUp() override
    {
        CommandDialogTest::SetUp();
        setProductValue(kLastFilm, "");
    }

    // Sublira with the file 2.5 s late opened.
    void launchOnTheLateFile()
    {
        launch();
        ASSERT_NE(openSource(copyIntoCase(film("sync_film_wrong.srt"))), nullptr);
    }

    // The synchronize dialog on the opened file, its button pressed: the
    // reference's file dialog.
    HWND pressFindAutomatically()
    {
        HWND dialog = openCommandDialog(IDM_SYNCHRONIZE);
        if (!dialog) return nullptr;
        EXPECT_EQ(controlText(dialog, IDC_SYNC_FIND_AUTOMATICALLY), "Find automatically...");
        holdForScreenshot();
        pressButton(dialog, IDC_SYNC_FIND_AUTOMATICALLY, false);
        HWND files = waitForFileDialog(processId());
        EXPECT_NE(files, nullptr);
        return files;
    }

    // The name the file dialog proposes.
    static std::string proposedName(HWND files)
    {
        HWND combo = findChildOfClass(files, "ComboBoxEx32");
        HWND edit = combo ? findChildOfClass(combo, "Edit") : nullptr;
        return edit ? windowText(edit) : std::string();
    }

    // The finished progress window's status text; the window is closed.
    std::string finishedStatus()
    {
        const std::string status = finishedProgressStatus(60000);
        holdForScreenshot();
        closeFinishedProgressWindow();
        return status;
    }
};

TEST_F(AutoSyncDialogTest, AReferenceSubtitleFileGivesWhatTheCommandLineWritesAndTheProgressWindowSaysWhatWasFound)
{
    launchOnTheLateFile();
    HWND files = pressFindAutomatically();
    ASSERT_NE(files, nullptr);
    ASSERT_TRUE(chooseFile(files, film("sync_film_ref.srt")));

    const std::string status = finishedStatus();
    EXPECT_NE(status.find("Frame-rate ratio: 0.959040 (23.976/25)"), std::string::npos) << status;
    EXPECT_NE(status.find("From line 1 (0:00:07."), std::string::npos) << status;
    EXPECT_NE(status.find("Confidence: "), std::string::npos) << status;
    ASSERT_NE(waitForDocument(documents::kOutputClass), nullptr);
    EXPECT_EQ(shownResult(), commandLineResult({"align", source(), "--to", film("sync_film_ref.srt")}));
    EXPECT_EQ(productValue(kLastFilm), "") << "a subtitle file is no film to remember";
}

TEST_F(AutoSyncDialogTest, AnAviFilmWithMp3SoundIsDecodedGivesWhatTheCommandLineWritesAndIsProposedNextTime)
{
    launchOnTheLateFile();
    HWND files = pressFindAutomatically();
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(proposedName(files), "");
    ASSERT_TRUE(chooseFile(files, film("sync_film_mp3.avi")));

    const std::string status = finishedStatus();
    EXPECT_NE(status.find("Frame-rate ratio: 0.959040 (23.976/25)"), std::string::npos) << status;
    ASSERT_NE(waitForDocument(documents::kOutputClass), nullptr);
    EXPECT_EQ(shownResult(), commandLineResult({"align", source(), "--to", film("sync_film_mp3.avi")}));
    EXPECT_EQ(productValue(kLastFilm), film("sync_film_mp3.avi"));

    // The next time the film used last is proposed.
    HWND dialog = openCommandDialog(IDM_SYNCHRONIZE);
    ASSERT_NE(dialog, nullptr);
    pressButton(dialog, IDC_SYNC_FIND_AUTOMATICALLY, false);
    files = waitForFileDialog(processId());
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(proposedName(files), "sync_film_mp3.avi") << "in its own folder";
    pressButton(files, IDCANCEL);
    EXPECT_TRUE(IsWindow(dialog)) << "a cancelled pick leaves the dialog open";
    pressButton(dialog, IDCANCEL);
}

TEST_F(AutoSyncDialogTest, AnAviFilmWithAc3SoundIsRefusedNamingTheCodec)
{
    launchOnTheLateFile();
    HWND files = pressFindAutomatically();
    ASSERT_NE(files, nullptr);
    ASSERT_TRUE(chooseFile(files, film("sync_film_ac3.avi")));

    MessageBoxSeen refusal = waitForMessageBox(processId(), "Automatic synchronization", 30000);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal.body, "Its sound is AC-3, which this build of Sublira cannot decode.");
    holdForScreenshot();
    pressButton(refusal.window, IDOK);
    roundTrip(frame());
    EXPECT_EQ(document(documents::kOutputClass), nullptr);
    EXPECT_EQ(runCli({"align", source(), "--to", film("sync_film_ac3.avi"), "-o", besideSource("cli.srt")}), 2);
}

TEST_F(AutoSyncDialogTest, AReferenceOfAnotherFilmIsRefusedAfterItsLineEndsAreRepaired)
{
    const std::string other = realWorldFile("044__alexpoint__Remember_the_Titans_2000_DvDrip_Eng_-prithwi.srt");
    if (other.empty()) GTEST_SKIP() << "the shared collection of real files is not there";
    launchOnTheLateFile();
    HWND files = pressFindAutomatically();
    ASSERT_NE(files, nullptr);
    ASSERT_TRUE(chooseFile(files, other));

    MessageBoxSeen lineEnds = waitForMessageBox(processId(), "WARNING !", 30000);
    ASSERT_TRUE(lineEnds);
    EXPECT_NE(lineEnds.body.find("wrong line ends (LF instead of CR LF)"), std::string::npos) << lineEnds.body;
    pressButton(lineEnds.window, IDYES);
    MessageBoxSeen refusal = waitForMessageBox(processId(), "Automatic synchronization", 30000);
    ASSERT_TRUE(refusal);
    EXPECT_NE(refusal.body.find("This reference does not belong to the file (another film?)"), std::string::npos)
        << refusal.body;
    pressButton(refusal.window, IDOK);
    roundTrip(frame());
    EXPECT_EQ(document(documents::kOutputClass), nullptr);
    EXPECT_FALSE(fileExists(resultWorkFile()));
}
