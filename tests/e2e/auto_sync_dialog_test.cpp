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

#include "tests/e2e/cli_runner.h"
#include "tests/e2e/command_dialog_support.h"
#include "tests/e2e/document_fixture.h"

using namespace e2e;

namespace {

constexpr int IDM_SYNCHRONIZE = 40013;
constexpr const char* kCaption = "Synchronizing text with video...";
constexpr int kFindAutomatically = 1129;
constexpr int kProgressStatus = 1016;
constexpr const char* kLastFilm = "_AVI_SYNCHRO_LASTFILE_";

std::string film(const std::string& name)
{
    return besideDriver("films\\" + name);
}

}  // namespace

class AutoSyncDialogTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        setProductValue(kLastFilm, "");
        source_ = freshFolder("auto_sync") + "\\wrong.srt";
        ASSERT_TRUE(CopyFileA(film("sync_film_wrong.srt").c_str(), source_.c_str(), FALSE));
    }

    // The synchronize dialog on the opened file, its button pressed: the
    // reference's file dialog.
    HWND pressFindAutomatically()
    {
        postCommand(frame(), IDM_SYNCHRONIZE);
        HWND dialog = waitForDialog(processId(), kCaption);
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return nullptr;
        EXPECT_EQ(controlText(dialog, kFindAutomatically), "Find automatically...");
        holdForScreenshot();
        pressButton(dialog, kFindAutomatically, false);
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
        HWND progress = nullptr;
        EXPECT_TRUE(waitUntil(
            [&] {
                for (HWND dialog : dialogs(processId()))
                    if (windowText(dialog).find("DONE !") != std::string::npos) progress = dialog;
                return progress != nullptr && IsWindowEnabled(GetDlgItem(progress, IDOK));
            },
            60000))
            << "the progress window did not finish";
        if (!progress) return std::string();
        const std::string status = controlText(progress, kProgressStatus);
        holdForScreenshot();
        pressButton(progress, IDOK);
        return status;
    }

    std::string result() { return fileBytes(temp() + "\\_LSv1_0__TEMP_FILE.tmp"); }

    std::string cliAlign(const std::string& reference)
    {
        const std::string out = freshFolder("cli_align") + "\\out.srt";
        EXPECT_EQ(runCli({"align", source_, "--to", reference, "-o", out}), 0);
        return fileBytes(out);
    }

    std::string source_;
};

TEST_F(AutoSyncDialogTest, AReferenceSubtitleFileGivesWhatTheCommandLineWritesAndTheProgressWindowSaysWhatWasFound)
{
    launch();
    ASSERT_NE(openSource(source_), nullptr);
    HWND files = pressFindAutomatically();
    ASSERT_NE(files, nullptr);
    ASSERT_TRUE(chooseFile(files, film("sync_film_ref.srt")));

    const std::string status = finishedStatus();
    EXPECT_NE(status.find("Frame-rate ratio: 0.959040 (23.976/25)"), std::string::npos) << status;
    EXPECT_NE(status.find("From line 1 (0:00:07."), std::string::npos) << status;
    EXPECT_NE(status.find("Confidence: "), std::string::npos) << status;
    ASSERT_NE(waitForDocument(documents::kOutputClass), nullptr);
    const std::string aligned = result();
    EXPECT_FALSE(aligned.empty());
    EXPECT_EQ(aligned, cliAlign(film("sync_film_ref.srt")));
    EXPECT_EQ(productValue(kLastFilm), "") << "a subtitle file is no film to remember";
}

TEST_F(AutoSyncDialogTest, AnAviFilmWithMp3SoundIsDecodedGivesWhatTheCommandLineWritesAndIsProposedNextTime)
{
    launch();
    ASSERT_NE(openSource(source_), nullptr);
    HWND files = pressFindAutomatically();
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(proposedName(files), "");
    ASSERT_TRUE(chooseFile(files, film("sync_film_mp3.avi")));

    const std::string status = finishedStatus();
    EXPECT_NE(status.find("Frame-rate ratio: 0.959040 (23.976/25)"), std::string::npos) << status;
    ASSERT_NE(waitForDocument(documents::kOutputClass), nullptr);
    const std::string aligned = result();
    EXPECT_FALSE(aligned.empty());
    EXPECT_EQ(aligned, cliAlign(film("sync_film_mp3.avi")));
    EXPECT_EQ(productValue(kLastFilm), film("sync_film_mp3.avi"));

    // The next time the film used last is proposed.
    postCommand(frame(), IDM_SYNCHRONIZE);
    HWND dialog = waitForDialog(processId(), kCaption);
    ASSERT_NE(dialog, nullptr);
    pressButton(dialog, kFindAutomatically, false);
    files = waitForFileDialog(processId());
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(proposedName(files), "sync_film_mp3.avi") << "in its own folder";
    pressButton(files, IDCANCEL);
    EXPECT_TRUE(IsWindow(dialog)) << "a cancelled pick leaves the dialog open";
    pressButton(dialog, IDCANCEL);
}

TEST_F(AutoSyncDialogTest, AnAviFilmWithAc3SoundIsRefusedNamingTheCodec)
{
    launch();
    ASSERT_NE(openSource(source_), nullptr);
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
    EXPECT_EQ(runCli({"align", source_, "--to", film("sync_film_ac3.avi"), "-o",
                      freshFolder("cli_ac3") + "\\out.srt"}),
              2);
}

TEST_F(AutoSyncDialogTest, AReferenceOfAnotherFilmIsRefusedAfterItsLineEndsAreRepaired)
{
    const std::string other = realWorldFile("044__alexpoint__Remember_the_Titans_2000_DvDrip_Eng_-prithwi.srt");
    if (other.empty()) GTEST_SKIP() << "the shared collection of real files is not there";
    launch();
    ASSERT_NE(openSource(source_), nullptr);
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
    EXPECT_FALSE(fileExists(temp() + "\\_LSv1_0__TEMP_FILE.tmp"));
}
