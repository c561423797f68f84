// The AVI information dialog on real AVI files (tests/fixtures, written by
// make_avi_fixtures.py): from the File menu, where it only informs, and
// from the convert dialog, where its frame rate fills the frame-rate box.
#include "operations/convert/convert_dialog_ids.h"
#include "tests/e2e/cli_runner.h"
#include "tests/e2e/command_dialog_fixture.h"
#include "tests/e2e/command_dialog_support.h"
#include "video/avi_information/avi_information_dialog_ids.h"

using namespace e2e;
using namespace documents;

namespace {

// Product value that holds the path of the last film loaded.
constexpr const char* kLastFile = "_AVI_SYNCHRO_LASTFILE_";

}  // namespace

class AviInformationTest : public CommandDialogTest {
protected:
    // A fixture AVI copied into the case's folder, so the path is the case's own.
    std::string film(const std::string& name) { return copyIntoCase(fixtureFile(name)); }

    // Picks `path` through the button's file dialog and waits until the
    // path field shows it.
    void pick(HWND dialog, int button, const std::string& path)
    {
        ASSERT_TRUE(pressButton(dialog, button, false));
        HWND files = waitForFileDialog(processId());
        ASSERT_NE(files, nullptr) << "no file dialog after button " << button;
        ASSERT_TRUE(chooseFile(files, path));
        ASSERT_TRUE(waitUntil([&] { return controlText(dialog, IDC_AVI_FILE_NAME) == path; }))
            << controlText(dialog, IDC_AVI_FILE_NAME);
        ASSERT_TRUE(roundTrip(dialog));
    }

    // Picks a text file named .avi, which the library cannot open.
    void pickUnreadable(HWND dialog)
    {
        const std::string notAvi = caseFile("notes.avi", "Shopping list\r\nmilk\r\n");
        ASSERT_TRUE(pressButton(dialog, IDC_AVI_PICK, false));
        HWND files = waitForFileDialog(processId());
        ASSERT_NE(files, nullptr);
        ASSERT_TRUE(chooseFile(files, notAvi));
        expectRefusal();
    }

    // The refusal, with the cause on a line of its own when the file's
    // headers were refused before the library saw them.
    void expectRefusal(const std::string& cause = "")
    {
        MessageBoxSeen refusal = waitForMessageBox(processId(), "ERROR !");
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal.body, "I can't open this file !" + (cause.empty() ? "" : "\r\n" + cause + "."));
        holdForScreenshot();
        ASSERT_TRUE(pressButton(refusal.window, IDOK));
    }

    // The close box (or Escape) is the dialog's Cancel.
    static void closeWithCloseBox(HWND dialog)
    {
        // Posted, not sent, so the driver does not wait inside the dialog's closing; the next line
        // waits for the window to go.
        PostMessageA(dialog, WM_CLOSE, 0, 0);
        ASSERT_TRUE(waitUntilGone(dialog));
    }
};

TEST_F(AviInformationTest, FromTheFileMenuItShowsWhatTheLibraryReportsAndRemembersTheFile)
{
    launch();
    const std::string film25 = film("avi_25_fps.avi");
    const std::string film2997 = film("avi_30000_1001.avi");
    HWND dialog = openCommandDialog(IDM_AVI_INFORMATION);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(controlText(dialog, IDC_AVI_FRAMES_PER_SECOND), "") << "nothing is loaded at first";

    pick(dialog, IDC_AVI_PICK, film25);
    EXPECT_EQ(controlText(dialog, IDC_AVI_STREAMS), "1");
    EXPECT_EQ(controlText(dialog, IDC_AVI_WIDTH), "8");
    EXPECT_EQ(controlText(dialog, IDC_AVI_HEIGHT), "6");
    EXPECT_EQ(controlText(dialog, IDC_AVI_SCALE), "1");
    EXPECT_EQ(controlText(dialog, IDC_AVI_RATE), "25");
    EXPECT_EQ(controlText(dialog, IDC_AVI_FRAMES_PER_SECOND), "25.000000");
    EXPECT_EQ(controlText(dialog, IDC_AVI_LENGTH), "3");
    EXPECT_NE(controlText(dialog, IDC_AVI_MAX_BYTES), "");
    EXPECT_NE(controlText(dialog, IDC_AVI_FILE_TYPE), "");
    EXPECT_EQ(productValue(kLastFile), film25);
    holdForScreenshot();

    // A second file overwrites every field.
    pick(dialog, IDC_AVI_PICK, film2997);
    EXPECT_EQ(controlText(dialog, IDC_AVI_SCALE), "1001");
    EXPECT_EQ(controlText(dialog, IDC_AVI_RATE), "30000");
    EXPECT_EQ(controlText(dialog, IDC_AVI_FRAMES_PER_SECOND), "29.970030");
    EXPECT_EQ(productValue(kLastFile), film2997);

    // A file the library cannot open: the message, the values emptied (they
    // were the previous film's), the stored file as it was, and the dialog
    // stays for another pick.
    pickUnreadable(dialog);
    EXPECT_TRUE(IsWindow(dialog));
    for (int field : {IDC_AVI_MAX_BYTES, IDC_AVI_STREAMS, IDC_AVI_WIDTH, IDC_AVI_HEIGHT, IDC_AVI_SCALE, IDC_AVI_RATE,
                      IDC_AVI_FRAMES_PER_SECOND, IDC_AVI_LENGTH, IDC_AVI_FILE_TYPE})
        EXPECT_EQ(controlText(dialog, field), "") << "field " << field << " kept the previous film's value";
    EXPECT_EQ(productValue(kLastFile), film2997);
    holdForScreenshot();

    ASSERT_TRUE(pressButton(dialog, IDOK));
    ASSERT_TRUE(roundTrip(frame()));
    EXPECT_TRUE(program_->running());
}

TEST_F(AviInformationTest, HeadersTheLibraryCannotTakeAreRefusedWithTheCauseAndACutFileDoesNoHarm)
{
    launch();
    HWND dialog = openCommandDialog(IDM_AVI_INFORMATION);
    ASSERT_NE(dialog, nullptr);
    const struct {
        const char* name;
        const char* cause;
    } refused[] = {
        {"avi_scale_zero.avi", "its frame rate is not given"},
        {"avi_rate_zero.avi", "its frame rate is not given"},
        {"avi_frame_huge.avi", "its frame size, 2147483647 x 2147483647, is larger than a film can have"},
    };
    for (const auto& header : refused) {
        ASSERT_TRUE(pressButton(dialog, IDC_AVI_PICK, false));
        HWND files = waitForFileDialog(processId());
        ASSERT_NE(files, nullptr);
        ASSERT_TRUE(chooseFile(files, film(header.name)));
        expectRefusal(header.cause);
        EXPECT_TRUE(program_->running()) << header.name;
        EXPECT_EQ(productValue(kLastFile), "") << header.name;
    }

    // A file cut short after its headers: the library still reads them.
    const std::string whole = fileBytes(film("avi_25_fps.avi"));
    const std::string cut = caseFile("cut.avi", whole.substr(0, 300));
    pick(dialog, IDC_AVI_PICK, cut);
    EXPECT_TRUE(program_->running());
    closeWithCloseBox(dialog);
}

TEST_F(AviInformationTest, TheConvertDialogTakesTheFrameRateOnOkAndKeepsItsOwnOtherwise)
{
    launch();
    const std::string film2997 = film("avi_30000_1001.avi");
    const std::string film25 = film("avi_25_fps.avi");
    HWND convert = openCommandDialogOn(IDM_CONVERT, "four.srt", kSrtFile);
    ASSERT_NE(convert, nullptr);
    ASSERT_TRUE(pressButton(convert, IDC_CONVERT_TARGET_MICRODVD, false));

    ASSERT_TRUE(pressButton(convert, IDC_CONVERT_FRAME_RATE_FROM_AVI, false));
    HWND dialog = waitForDialog(processId(), captionOf(IDM_AVI_INFORMATION));
    ASSERT_NE(dialog, nullptr);
    pick(dialog, IDC_AVI_PICK, film2997);
    holdForScreenshot();
    ASSERT_TRUE(pressButton(dialog, IDOK));
    EXPECT_TRUE(waitUntil([&] { return controlText(convert, IDC_CONVERT_FRAME_RATE) == "29.970030"; }))
        << controlText(convert, IDC_CONVERT_FRAME_RATE);

    // Cancel after loading hands back nothing.
    ASSERT_TRUE(pressButton(convert, IDC_CONVERT_FRAME_RATE_FROM_AVI, false));
    dialog = waitForDialog(processId(), captionOf(IDM_AVI_INFORMATION));
    ASSERT_NE(dialog, nullptr);
    pick(dialog, IDC_AVI_PICK, film25);
    EXPECT_EQ(controlText(dialog, IDC_AVI_FRAMES_PER_SECOND), "25.000000");
    closeWithCloseBox(dialog);
    ASSERT_TRUE(roundTrip(convert));
    EXPECT_EQ(controlText(convert, IDC_CONVERT_FRAME_RATE), "29.970030");

    // A film loaded, then a file that cannot be: OK hands back nothing, not
    // the film's rate beside the other file's name.
    ASSERT_TRUE(pressButton(convert, IDC_CONVERT_FRAME_RATE_FROM_AVI, false));
    dialog = waitForDialog(processId(), captionOf(IDM_AVI_INFORMATION));
    ASSERT_NE(dialog, nullptr);
    pick(dialog, IDC_AVI_PICK, film25);
    pickUnreadable(dialog);
    ASSERT_TRUE(pressButton(dialog, IDOK));
    ASSERT_TRUE(roundTrip(convert));
    EXPECT_EQ(controlText(convert, IDC_CONVERT_FRAME_RATE), "29.970030");

    // OK without a file hands back nothing either; the next opening starts
    // where the last film was.
    ASSERT_TRUE(pressButton(convert, IDC_CONVERT_FRAME_RATE_FROM_AVI, false));
    dialog = waitForDialog(processId(), captionOf(IDM_AVI_INFORMATION));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(productValue(kLastFile), film25);
    ASSERT_TRUE(pressButton(dialog, IDOK));
    ASSERT_TRUE(roundTrip(convert));
    EXPECT_EQ(controlText(convert, IDC_CONVERT_FRAME_RATE), "29.970030");
    ASSERT_TRUE(pressButton(convert, IDCANCEL));
}

TEST_F(AviInformationTest, ThePreviewButtonPicksThroughTheFileDialogWithTheFilm)
{
    launch();
    const std::string film25 = film("avi_25_fps.avi");
    HWND dialog = openCommandDialog(IDM_AVI_INFORMATION);
    ASSERT_NE(dialog, nullptr);
    pick(dialog, IDC_AVI_PICK_WITH_PREVIEW, film25);
    EXPECT_EQ(controlText(dialog, IDC_AVI_FRAMES_PER_SECOND), "25.000000");
    ASSERT_TRUE(pressButton(dialog, IDOK));
}

// In Polish the file dialog names the file type in the language file's words.
TEST_F(AviInformationTest, InPolishTheFileDialogNamesTheFileTypeInPolish)
{
    constexpr int kCaptionText = 253, kFilterText = 591;
    constexpr int kFileTypeList = 0x470;  // the file dialog's "Files of type" box
    const std::string polish = productFolder() + "\\languages\\Jezyk_POLSKI.lan";
    setProductValue("LANGUAGE", polish);
    launch();
    postCommand(frame(), IDM_AVI_INFORMATION);
    HWND dialog = nullptr;
    waitUntil([&] {
        for (HWND candidate : dialogs(processId()))
            if (wideWindowText(candidate) == languageFileText(polish, kCaptionText, 1250)) dialog = candidate;
        return dialog != nullptr;
    });
    ASSERT_NE(dialog, nullptr) << "no AVI information dialog captioned in Polish";
    ASSERT_TRUE(pressButton(dialog, IDC_AVI_PICK, false));
    HWND files = waitForFileDialog(processId());
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(wideWindowText(GetDlgItem(files, kFileTypeList)), languageFileText(polish, kFilterText, 1250));
    ASSERT_TRUE(pressButton(files, IDCANCEL));
    closeWithCloseBox(dialog);
}
