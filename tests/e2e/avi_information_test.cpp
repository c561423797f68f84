// The AVI information dialog on real AVI files (tests/fixtures, written by
// make_avi_fixtures.py): from the File menu, where it only informs, and
// from the convert dialog, where its frame rate fills the frame-rate box.
#include "tests/e2e/command_dialog_support.h"
#include "tests/e2e/document_fixture.h"

using namespace e2e;
using namespace documents;

namespace {

constexpr int IDM_CONVERT = 40009;
constexpr int IDM_AVI_INFORMATION = 40021;

constexpr int kPickWithPreview = 1095;
constexpr int kPick = 1032;
constexpr int kFilePath = 1045;
constexpr int kMaxBytes = 1085;
constexpr int kStreams = 1086;
constexpr int kWidth = 1087;
constexpr int kHeight = 1088;
constexpr int kScale = 1089;
constexpr int kRate = 1090;
constexpr int kFramesPerSecond = 1091;
constexpr int kLength = 1092;
constexpr int kFileType = 1093;
constexpr int kConvertFrameRate = 1023;
constexpr int kConvertFromAvi = 1109;
constexpr int kConvertTargetMicroDvd = 1006;

constexpr const char* kCaption = "Extracting AVI file information:";
constexpr const char* kLastFile = "_AVI_SYNCHRO_LASTFILE_";

// A fixture copied into the case's folder, so the path is the case's own.
std::string fixtureCopy(const std::string& folder, const std::string& name)
{
    const std::string source = besideDriver("..\\..\\tests\\fixtures\\" + name);
    const std::string copy = folder + "\\" + name;
    EXPECT_TRUE(CopyFileA(source.c_str(), copy.c_str(), FALSE)) << source;
    return copy;
}

}  // namespace

class AviInformationTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        folder_ = freshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    // Picks `path` through the button's file dialog and waits until the
    // path field shows it.
    void pick(HWND dialog, int button, const std::string& path)
    {
        ASSERT_TRUE(pressButton(dialog, button, false));
        HWND files = waitForFileDialog(processId());
        ASSERT_NE(files, nullptr) << "no file dialog after button " << button;
        ASSERT_TRUE(chooseFile(files, path));
        ASSERT_TRUE(waitUntil([&] { return controlText(dialog, kFilePath) == path; })) << controlText(dialog, kFilePath);
        ASSERT_TRUE(roundTrip(dialog));
    }

    // Picks a text file named .avi, which the library cannot open.
    void pickUnreadable(HWND dialog)
    {
        const std::string notAvi = folder_ + "\\notes.avi";
        writeTextFile(notAvi, "Shopping list\r\nmilk\r\n");
        ASSERT_TRUE(pressButton(dialog, kPick, false));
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
        PostMessageA(dialog, WM_CLOSE, 0, 0);
        ASSERT_TRUE(waitUntilGone(dialog));
    }

    std::string folder_;
};

TEST_F(AviInformationTest, FromTheFileMenuItShowsWhatTheLibraryReportsAndRemembersTheFile)
{
    launch();
    const std::string film25 = fixtureCopy(folder_, "avi_25_fps.avi");
    const std::string film2997 = fixtureCopy(folder_, "avi_30000_1001.avi");
    postCommand(frame(), IDM_AVI_INFORMATION);
    HWND dialog = waitForDialog(processId(), kCaption);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(controlText(dialog, kFramesPerSecond), "") << "nothing is loaded at first";

    pick(dialog, kPick, film25);
    EXPECT_EQ(controlText(dialog, kStreams), "1");
    EXPECT_EQ(controlText(dialog, kWidth), "8");
    EXPECT_EQ(controlText(dialog, kHeight), "6");
    EXPECT_EQ(controlText(dialog, kScale), "1");
    EXPECT_EQ(controlText(dialog, kRate), "25");
    EXPECT_EQ(controlText(dialog, kFramesPerSecond), "25.000000");
    EXPECT_EQ(controlText(dialog, kLength), "3");
    EXPECT_NE(controlText(dialog, kMaxBytes), "");
    EXPECT_NE(controlText(dialog, kFileType), "");
    EXPECT_EQ(productValue(kLastFile), film25);
    holdForScreenshot();

    // A second file overwrites every field.
    pick(dialog, kPick, film2997);
    EXPECT_EQ(controlText(dialog, kScale), "1001");
    EXPECT_EQ(controlText(dialog, kRate), "30000");
    EXPECT_EQ(controlText(dialog, kFramesPerSecond), "29.970030");
    EXPECT_EQ(productValue(kLastFile), film2997);

    // A file the library cannot open: the message, the values emptied (they
    // were the previous film's), the stored file as it was, and the dialog
    // stays for another pick.
    pickUnreadable(dialog);
    EXPECT_TRUE(IsWindow(dialog));
    for (int field : {kMaxBytes, kStreams, kWidth, kHeight, kScale, kRate, kFramesPerSecond, kLength, kFileType})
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
    postCommand(frame(), IDM_AVI_INFORMATION);
    HWND dialog = waitForDialog(processId(), kCaption);
    ASSERT_NE(dialog, nullptr);
    const struct {
        const char* name;
        const char* cause;
    } refused[] = {
        {"avi_scale_zero.avi", "its frame rate is not given"},
        {"avi_rate_zero.avi", "its frame rate is not given"},
        {"avi_frame_huge.avi", "its frame size, 2147483647 x 2147483647, is larger than a film can have"},
    };
    for (const auto& film : refused) {
        ASSERT_TRUE(pressButton(dialog, kPick, false));
        HWND files = waitForFileDialog(processId());
        ASSERT_NE(files, nullptr);
        ASSERT_TRUE(chooseFile(files, fixtureCopy(folder_, film.name)));
        expectRefusal(film.cause);
        EXPECT_TRUE(program_->running()) << film.name;
        EXPECT_EQ(productValue(kLastFile), "") << film.name;
    }

    // A file cut short after its headers: the library still reads them.
    const std::string whole = fileBytes(fixtureCopy(folder_, "avi_25_fps.avi"));
    const std::string cut = folder_ + "\\cut.avi";
    writeTextFile(cut, whole.substr(0, 300));
    pick(dialog, kPick, cut);
    EXPECT_TRUE(program_->running());
    closeWithCloseBox(dialog);
}

TEST_F(AviInformationTest, TheConvertDialogTakesTheFrameRateOnOkAndKeepsItsOwnOtherwise)
{
    launch();
    const std::string film2997 = fixtureCopy(folder_, "avi_30000_1001.avi");
    const std::string film25 = fixtureCopy(folder_, "avi_25_fps.avi");
    ASSERT_NE(openSource(fileIn("srt", "four.srt", kSrtFile)), nullptr);
    postCommand(frame(), IDM_CONVERT);
    HWND convert = waitForDialog(processId(), "File converting...");
    ASSERT_NE(convert, nullptr);
    ASSERT_TRUE(pressButton(convert, kConvertTargetMicroDvd, false));

    ASSERT_TRUE(pressButton(convert, kConvertFromAvi, false));
    HWND dialog = waitForDialog(processId(), kCaption);
    ASSERT_NE(dialog, nullptr);
    pick(dialog, kPick, film2997);
    holdForScreenshot();
    ASSERT_TRUE(pressButton(dialog, IDOK));
    EXPECT_TRUE(waitUntil([&] { return controlText(convert, kConvertFrameRate) == "29.970030"; }))
        << controlText(convert, kConvertFrameRate);

    // Cancel after loading hands back nothing.
    ASSERT_TRUE(pressButton(convert, kConvertFromAvi, false));
    dialog = waitForDialog(processId(), kCaption);
    ASSERT_NE(dialog, nullptr);
    pick(dialog, kPick, film25);
    EXPECT_EQ(controlText(dialog, kFramesPerSecond), "25.000000");
    closeWithCloseBox(dialog);
    ASSERT_TRUE(roundTrip(convert));
    EXPECT_EQ(controlText(convert, kConvertFrameRate), "29.970030");

    // A film loaded, then a file that cannot be: OK hands back nothing, not
    // the film's rate beside the other file's name.
    ASSERT_TRUE(pressButton(convert, kConvertFromAvi, false));
    dialog = waitForDialog(processId(), kCaption);
    ASSERT_NE(dialog, nullptr);
    pick(dialog, kPick, film25);
    pickUnreadable(dialog);
    ASSERT_TRUE(pressButton(dialog, IDOK));
    ASSERT_TRUE(roundTrip(convert));
    EXPECT_EQ(controlText(convert, kConvertFrameRate), "29.970030");

    // OK without a file hands back nothing either; the next opening starts
    // where the last film was.
    ASSERT_TRUE(pressButton(convert, kConvertFromAvi, false));
    dialog = waitForDialog(processId(), kCaption);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(productValue(kLastFile), film25);
    ASSERT_TRUE(pressButton(dialog, IDOK));
    ASSERT_TRUE(roundTrip(convert));
    EXPECT_EQ(controlText(convert, kConvertFrameRate), "29.970030");
    ASSERT_TRUE(pressButton(convert, IDCANCEL));
}

TEST_F(AviInformationTest, ThePreviewButtonPicksThroughTheFileDialogWithTheFilm)
{
    launch();
    const std::string film25 = fixtureCopy(folder_, "avi_25_fps.avi");
    postCommand(frame(), IDM_AVI_INFORMATION);
    HWND dialog = waitForDialog(processId(), kCaption);
    ASSERT_NE(dialog, nullptr);
    pick(dialog, kPickWithPreview, film25);
    EXPECT_EQ(controlText(dialog, kFramesPerSecond), "25.000000");
    ASSERT_TRUE(pressButton(dialog, IDOK));
}
