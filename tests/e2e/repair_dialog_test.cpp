// Repair, driven as a user: line ends, line order and the lengthening of
// short subtitles with the default and the advanced settings; each result
// held against what sublira-cli writes for the same file and settings.
#include "core/help_keywords.h"
#include "operations/repair/lengthen_settings_dialog_ids.h"
#include "operations/repair/repair_dialog_ids.h"
#include "tests/e2e/cli_runner.h"
#include "tests/e2e/command_dialog_fixture.h"
#include "tests/e2e/command_dialog_support.h"
#include "tests/e2e/help_viewer.h"

using namespace e2e;
using namespace documents;

namespace {

// The advanced settings are found by this window caption. The button that opens them bears the
// same words, but is reached by its control id.
constexpr const char* kAdvancedCaption = "Advanced settings.";
// Only the start of the notice is compared, character for character, so this text has to follow
// the program's wording exactly.
constexpr const char* kNoticeStart = "This feature in not FULLY implemented.";

// Lone line feeds after a sound first line: the file opens (the scan at the
// open looks at the first line only) and the repair mends the rest.
const std::string kDamagedMicroDvd = "{25}{100}Fine\r\n{300}{400}After\n{500}{600}Third\n";
// The expected bytes differ from the damaged ones by two carriage returns, one after "After" and
// one after "Third". The first line already had its own and must not get a second.
const std::string kRepairedMicroDvd = "{25}{100}Fine\r\n{300}{400}After\r\n{500}{600}Third\r\n";

// The starts are 3, 1 and 2 seconds, so sorting by time gives First, Second, Third. The texts name
// the place each record should end in.
const std::string kOutOfOrderSrt =
    "1\r\n00:00:03,000 --> 00:00:04,000\r\nThird\r\n\r\n"
    "2\r\n00:00:01,000 --> 00:00:02,000\r\nFirst\r\n\r\n"
    "3\r\n00:00:02,000 --> 00:00:02,500\r\nSecond\r\n\r\n";
// Both records start at 1 second and only their ends differ. Equal starts must count as being in
// order, or the sort would report a movement and open a result.
const std::string kInOrderSrt =
    "1\r\n00:00:01,000 --> 00:00:02,000\r\nFirst\r\n\r\n"
    "2\r\n00:00:01,000 --> 00:00:03,000\r\nSame start\r\n\r\n";
// Subtitles shown half a second: the first can be lengthened, the next two
// only joined (the one after them starts at once).
const std::string kShortSrt =
    "1\r\n00:00:10,000 --> 00:00:10,500\r\nHi there\r\n\r\n"
    "2\r\n00:00:20,000 --> 00:00:20,500\r\nShort one\r\n\r\n"
    "3\r\n00:00:20,600 --> 00:00:21,000\r\nAnd more\r\n\r\n"
    "4\r\n00:00:30,000 --> 00:00:34,000\r\nLong enough to be read\r\n\r\n";

// Adds to the dialog fixture the one step that the lengthening tests share. An ASSERT that fails
// inside acceptNotice leaves only that method; the test calling it runs on and fails at a later
// step.
class RepairTest : public CommandDialogTest {
protected:
    // The notice every lengthening shows first, answered.
    void acceptNotice()
    {
        MessageBoxSeen notice = waitForMessageBox(processId(), "WARNING !");
        ASSERT_TRUE(notice) << "no notice before the lengthening";
        // rfind with position 0 looks for the text at the very start and nowhere else, so 0 means
        // that the body begins with it. The same form is used for the progress texts below.
        EXPECT_EQ(notice.body.rfind(kNoticeStart, 0), 0u) << notice.body;
        ASSERT_TRUE(pressButton(notice.window, IDOK));
    }
};

TEST_F(RepairTest, DialogShowsItsLanguageTextsAndCancelLeavesTheSourceAlone)
{
    launch();
    HWND dialog = openCommandDialogOn(IDM_REPAIR, "order.srt", kOutOfOrderSrt);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(controlText(dialog, IDC_REPAIR_LINE_ENDS_GROUP),
              "Damaged files dloaded via FTP in BINARY mode instead of TEXT mode.");
    EXPECT_EQ(controlText(dialog, IDC_REPAIR_LINE_ENDS), "Repair IT !");
    EXPECT_EQ(controlText(dialog, IDC_REPAIR_ORDER_GROUP), "Sort lines in source file, using time as a base.");
    EXPECT_EQ(controlText(dialog, IDC_REPAIR_ORDER), "Repair IT !");
    EXPECT_EQ(controlText(dialog, IDC_REPAIR_LENGTHEN_GROUP), "Repair too quickly disappearing subtitles.");
    EXPECT_EQ(controlText(dialog, IDC_REPAIR_DEFAULT_LENGTHEN), "Use default settings.");
    EXPECT_EQ(controlText(dialog, IDC_REPAIR_ADVANCED_LENGTHEN), "Advanced settings.");
    EXPECT_EQ(controlText(dialog, IDCANCEL), "Cancel");
    holdForScreenshot();
    // Whether an output window is missing can only be judged once the frame has dealt with the
    // cancel, hence the round trip first: a check made right after the press could pass too early.
    ASSERT_TRUE(pressButton(dialog, IDCANCEL));
    ASSERT_TRUE(roundTrip(frame()));
    EXPECT_EQ(document(kOutputClass), nullptr);
    // The source commands are still there: the dialog opens again.
    HWND again = openCommandDialog(IDM_REPAIR);
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(pressButton(again, IDCANCEL));
}

// F1 in the repair dialog and in its advanced settings: the repair topic.
TEST_F(RepairTest, F1InBothDialogsAsksForTheRepairTopic)
{
    endAllViewers();
    launch();
    HWND repair = openCommandDialogOn(IDM_REPAIR, "order.srt", kOutOfOrderSrt);
    ASSERT_NE(repair, nullptr);
    {
        StandInViewer viewer;
        ASSERT_TRUE(pressF1(repair));
        ASSERT_TRUE(viewer.waitForCall()) << "F1 sent the viewer nothing";
        EXPECT_EQ(viewer.lastCall().command, static_cast<UINT>(HELP_CONTEXT));
        EXPECT_EQ(viewer.lastCall().number, kHelpRepair.context);
    }
    // The advanced settings open while the repair dialog stays up behind them, so at the end the
    // inner dialog is cancelled before the outer one.
    clickControl(repair, IDC_REPAIR_ADVANCED_LENGTHEN);
    HWND advanced = waitForDialog(processId(), kAdvancedCaption);
    ASSERT_NE(advanced, nullptr);
    {
        StandInViewer viewer;
        ASSERT_TRUE(pressF1(advanced));
        ASSERT_TRUE(viewer.waitForCall()) << "F1 in the advanced settings sent nothing";
        EXPECT_EQ(viewer.lastCall().command, static_cast<UINT>(HELP_CONTEXT));
        EXPECT_EQ(viewer.lastCall().number, kHelpRepair.context);
    }
    ASSERT_TRUE(pressButton(advanced, IDCANCEL));
    ASSERT_TRUE(pressButton(repair, IDCANCEL));
}

TEST_F(RepairTest, LineEndsRepairWritesWhatTheCommandLineWrites)
{
    launch();
    HWND dialog = openCommandDialogOn(IDM_REPAIR, "damaged.sub", kDamagedMicroDvd);
    ASSERT_NE(dialog, nullptr);
    clickControl(dialog, IDC_REPAIR_LINE_ENDS);
    EXPECT_NE(finishedProgressStatus().find("ERRORS WERE FOUND and all were REPAIRED"), std::string::npos);
    ASSERT_NE(waitForResult(), nullptr);
    const std::string expected = commandLineResult({"fix-line-ends", source()});
    // The command line's output is itself held against the literal text. Comparing only the two
    // programs would miss an error that both make in the same way.
    EXPECT_EQ(expected, kRepairedMicroDvd);
    EXPECT_EQ(saveResultAs("repaired.sub"), expected);
}

TEST_F(RepairTest, SourceDeletedWhileTheDialogIsOpenIsReportedAndLeavesNoResult)
{
    launch();
    HWND dialog = openCommandDialogOn(IDM_REPAIR, "damaged.sub", kDamagedMicroDvd);
    ASSERT_NE(dialog, nullptr);
    // The file goes away after the program has read it but before the repair starts. The line-end
    // repair needs the file on disk and so has to fail with a message instead of opening a result.
    ASSERT_TRUE(DeleteFileA(source().c_str()));
    clickControl(dialog, IDC_REPAIR_LINE_ENDS);
    MessageBoxSeen report = waitForMessageBox(processId(), "WARNING !");
    ASSERT_TRUE(report);
    EXPECT_EQ(report.body, "There was a problem during TEMP file creation!");
    ASSERT_TRUE(pressButton(report.window, IDOK));
    ASSERT_TRUE(roundTrip(frame()));
    EXPECT_EQ(document(kOutputClass), nullptr);

    // The order repair works on the copy read at the open, so it still runs.
    dialog = openCommandDialog(IDM_REPAIR);
    // The records start at frames 25, 300 and 500, already in order. The run therefore finishes
    // normally, and the missing output window means that there was nothing to move, not that the
    // repair failed.
    ASSERT_NE(dialog, nullptr);
    clickControl(dialog, IDC_REPAIR_ORDER);
    closeFinishedProgressWindow();
    ASSERT_TRUE(roundTrip(frame()));
    EXPECT_EQ(document(kOutputClass), nullptr) << "a file in order gave a result";
}

TEST_F(RepairTest, OrderRepairSortsAndAFileInOrderGivesNoResult)
{
    launch();
    HWND dialog = openCommandDialogOn(IDM_REPAIR, "order.srt", kOutOfOrderSrt);
    ASSERT_NE(dialog, nullptr);
    clickControl(dialog, IDC_REPAIR_ORDER);
    // Two movements are expected because the record at 3 seconds stands before both others, at 1
    // and 2 seconds.
    EXPECT_EQ(finishedProgressStatus().rfind("There was 2 movements", 0), 0u) << finishedProgressStatus();
    HWND output = waitForResult();
    ASSERT_NE(output, nullptr);
    const std::vector<std::string> shown = lines(output);
    // A SubRip record here takes four lines: number, times, text and an empty line. The texts thus
    // stand at indexes 2, 6 and 10, and the size check keeps the last index inside the vector.
    ASSERT_GE(shown.size(), 11u);
    EXPECT_EQ(shown[2], "First");
    EXPECT_EQ(shown[6], "Second");
    EXPECT_EQ(shown[10], "Third");
    EXPECT_EQ(saveResultAs("sorted.srt"), commandLineResult({"sort", source()}));

    // Nothing to move: text 0025 and no output window.
    ASSERT_NE(openSource("in_order.srt", kInOrderSrt), nullptr);
    dialog = openCommandDialog(IDM_REPAIR);
    ASSERT_NE(dialog, nullptr);
    clickControl(dialog, IDC_REPAIR_ORDER);
    // finishedProgressStatus only reads the window, which stays open through both checks until
    // closeFinishedProgressWindow is called.
    EXPECT_EQ(finishedProgressStatus().rfind("Work done.", 0), 0u) << finishedProgressStatus();
    EXPECT_NE(finishedProgressStatus().find("No errors were found."), std::string::npos) << finishedProgressStatus();
    closeFinishedProgressWindow();
    ASSERT_TRUE(roundTrip(frame()));
    EXPECT_EQ(document(kOutputClass), nullptr);
}

TEST_F(RepairTest, OrderRepairPastTenThousandRecordsSaysWhatItLeftOutAndSaveAsksFirst)
{
    launch();
    // 10,005 records in order but the first two.
    std::string bytes = "{200}{205}Second\r\n{100}{105}First\r\n";
    // k runs from 2 to 10004 and adds 10,003 records to the two above, from {300}{305} to
    // {1000500}{1000505}. That is five more than the command takes. The first two are out of order
    // on purpose: a file in order gives no result, and there would be nothing to save.
    for (int k = 2; k < 10005; ++k)
        bytes += "{" + std::to_string(100 * (k + 1)) + "}{" + std::to_string(100 * (k + 1) + 5) + "}Line\r\n";
    HWND dialog = openCommandDialogOn(IDM_REPAIR, "long.sub", bytes);
    ASSERT_NE(dialog, nullptr);
    clickControl(dialog, IDC_REPAIR_ORDER);
    MessageBoxSeen cut = waitForMessageBox(processId(), "WARNING !", 20000);
    ASSERT_TRUE(cut);
    const std::string notice = "Records after the first 10000 were not taken: that is the most this command takes.";
    EXPECT_EQ(cut.body, notice);
    ASSERT_TRUE(pressButton(cut.window, IDOK));
    ASSERT_NE(waitForResult(30000), nullptr);

    // Plain saving would put the shortened result over the complete source, so the program has to
    // ask before it writes.
    ASSERT_TRUE(pressControlShortcut(frame(), 'S'));
    MessageBoxSeen question = waitForMessageBox(processId(), "Overwrite ?");
    ASSERT_TRUE(question);
    // The question must repeat the notice shown during the repair, after its own first line. Only
    // the start is compared; what follows the notice is left open.
    EXPECT_EQ(question.body.rfind("This result is shorter than its source file:\r\n" + notice + "\r\n", 0), 0u)
        << question.body;
    // After No the source must still hold all 10,005 records, byte for byte.
    ASSERT_TRUE(pressButton(question.window, IDNO));
    ASSERT_TRUE(roundTrip(frame()));
    EXPECT_EQ(fileBytes(source()), bytes) << "the complete source was replaced";
}

TEST_F(RepairTest, SsaOrderRepairMovesEachEventWithItsStyleAndTextAsTheCommandLineDoes)
{
    launch();
    // The program opens a copy in the test's own folder, so the shared fixture is not touched.
    ASSERT_NE(openSource(copyIntoCase(fixtureFile("ssa_styled_events_out_of_order.ssa"))), nullptr);
    HWND dialog = openCommandDialog(IDM_REPAIR);
    ASSERT_NE(dialog, nullptr);
    clickControl(dialog, IDC_REPAIR_ORDER);
    EXPECT_EQ(finishedProgressStatus().rfind("There was 1 movements", 0), 0u) << finishedProgressStatus();
    HWND output = waitForResult();
    ASSERT_NE(output, nullptr);
    const std::vector<std::string> shown = lines(output);
    ASSERT_GE(shown.size(), 3u);
    // The header's length does not matter when the events are taken from the end; the size check
    // above is needed because end() - 3 is not valid on a shorter vector. Each line is compared
    // whole, so that a mark, style, name, margin or effect left behind at the old place would
    // show. The "\\N" is a backslash and an N inside the text, not a line end.
    EXPECT_EQ(std::vector<std::string>(shown.end() - 3, shown.end()),
              (std::vector<std::string>{
                  "Dialogue: Marked=0,0:00:03.00,0:00:04.50,Default,Ben,0000,0000,0000,,First in time",
                  "Dialogue: Marked=1,0:00:05.00,0:00:07.00,Sign,Anna,0010,0020,0030,,Second\\Nin time",
                  "Dialogue: Marked=0,0:00:09.00,0:00:11.00,Default,,0000,0000,0000,Karaoke,Third in time"}));
    EXPECT_EQ(saveResultAs("sorted.ssa"), commandLineResult({"sort", source()}));
}

TEST_F(RepairTest, DefaultLengthenShowsTheNoticeAndWritesWhatTheCommandLineWrites)
{
    launch();
    HWND dialog = openCommandDialogOn(IDM_REPAIR, "short.srt", kShortSrt);
    ASSERT_NE(dialog, nullptr);
    clickControl(dialog, IDC_REPAIR_DEFAULT_LENGTHEN);
    acceptNotice();
    // Two changes are expected among the four records: the first is lengthened, the second and
    // third are joined, and the last is long enough already.
    EXPECT_EQ(finishedProgressStatus().rfind("There was changes in 2 lines.", 0), 0u) << finishedProgressStatus();
    ASSERT_NE(waitForResult(), nullptr);
    const std::string expected = commandLineResult({"lengthen", source()});
    // Guards the comparison that follows: if the command line left the file as it was, a dialog
    // that did nothing would match it.
    EXPECT_NE(expected, kShortSrt);
    EXPECT_EQ(saveResultAs("longer.srt"), expected);
}

// A real file with LF line ends only, opened with the scan at the open
// switched off: the line-end repair and the lengthening from the dialog.
TEST_F(RepairTest, RealLfOnlyMicroDvdFileIsRepairedAndLengthenedAsTheCommandLineDoes)
{
    const std::string real = realWorldFile("032__alexpoint__Gangs-of-New-York-DVD-Deadman-2.sub");
    // The collection may be absent on a machine; the test is then skipped and does not fail.
    if (real.empty()) GTEST_SKIP() << "the collection of real subtitle files is not here";
    // The setting is stored before the launch, so the program already finds it when it opens the
    // file.
    setProductValue("_CNF_ASK_10", "1");
    launch();
    HWND dialog = openCommandDialogOn(IDM_REPAIR, "gangs.sub", fileBytes(real));
    ASSERT_NE(dialog, nullptr);
    clickControl(dialog, IDC_REPAIR_LINE_ENDS);
    ASSERT_NE(waitForResult(), nullptr);
    const std::string repaired = commandLineResult({"fix-line-ends", source()});
    // One known record is checked with its new line end, so the comparison does not rest on the
    // command line alone.
    EXPECT_NE(repaired.find("{40}{68}Forever.\r\n"), std::string::npos);
    EXPECT_EQ(saveResultAs("repaired.sub"), repaired);

    // The source is opened anew, so the lengthening runs on the same file that the command line is
    // given below, not on the result just saved.
    ASSERT_NE(openSource(source()), nullptr);
    dialog = openCommandDialog(IDM_REPAIR);
    ASSERT_NE(dialog, nullptr);
    clickControl(dialog, IDC_REPAIR_DEFAULT_LENGTHEN);
    acceptNotice();
    ASSERT_NE(waitForResult(), nullptr);
    const std::string longer = commandLineResult({"lengthen", source()});
    EXPECT_NE(longer, fileBytes(source()));
    EXPECT_EQ(saveResultAs("longer.sub"), longer);
}

TEST_F(RepairTest, AdvancedSettingsRunWithTheTypedValuesAndShowThemNextTime)
{
    launch();
    HWND repair = openCommandDialogOn(IDM_REPAIR, "short.srt", kShortSrt);
    ASSERT_NE(repair, nullptr);
    clickControl(repair, IDC_REPAIR_ADVANCED_LENGTHEN);
    HWND advanced = waitForDialog(processId(), kAdvancedCaption);
    ASSERT_NE(advanced, nullptr);
    // Nothing stored yet: the defaults, both boxes checked.
    EXPECT_EQ(controlText(advanced, IDC_LENGTHEN_BASE), "8");
    EXPECT_EQ(controlText(advanced, IDC_LENGTHEN_PER_CHAR), "0.5");
    EXPECT_EQ(controlText(advanced, IDC_LENGTHEN_MAX_LINES), "3");
    EXPECT_EQ(controlText(advanced, IDC_LENGTHEN_MAX_CHARS), "90");
    EXPECT_TRUE(isChecked(advanced, IDC_LENGTHEN_JOIN));
    EXPECT_TRUE(isChecked(advanced, IDC_LENGTHEN_LIMIT_CHARS));
    EXPECT_EQ(controlText(advanced, IDC_LENGTHEN_JOIN), "Allow to join lines and limit maximum no. of lines to:");
    holdForScreenshot();

    // Letters are refused with the field's label; the dialog stays.
    setControlText(advanced, IDC_LENGTHEN_BASE, "ten");
    // The command is posted, so the test goes on at once and can answer the message box, which
    // holds up the dialog until it is closed.
    PostMessageA(advanced, WM_COMMAND, IDOK, 0);
    MessageBoxSeen refusal = waitForMessageBox(processId(), "Invalid value");
    ASSERT_TRUE(refusal);
    EXPECT_NE(refusal.body.find("How many TPOS'es show each line"), std::string::npos) << refusal.body;
    EXPECT_NE(refusal.body.find("ten"), std::string::npos) << refusal.body;
    ASSERT_TRUE(pressButton(refusal.window, IDOK));
    EXPECT_TRUE(IsWindow(advanced));
    // An empty value means that nothing is stored. The check comes before any valid OK, so a value
    // found here could only stem from the refused one.
    EXPECT_EQ(productValue("_PopZnikajace_BASE_"), "") << "a refused value was stored";

    // So is a comma in the decimal field: "0,7" is not read as 0.
    setControlText(advanced, IDC_LENGTHEN_BASE, "12");
    // The base is made valid first, which leaves the comma as the only reason for a refusal; the
    // label in the message then shows which field was meant.
    setControlText(advanced, IDC_LENGTHEN_PER_CHAR, "0,7");
    PostMessageA(advanced, WM_COMMAND, IDOK, 0);
    refusal = waitForMessageBox(processId(), "Invalid value");
    ASSERT_TRUE(refusal);
    EXPECT_NE(refusal.body.find("In addition how many TPOS'es show every character"), std::string::npos)
        << refusal.body;
    ASSERT_TRUE(pressButton(refusal.window, IDOK));
    EXPECT_TRUE(IsWindow(advanced));

    setControlText(advanced, IDC_LENGTHEN_PER_CHAR, "0.7");
    // The click turns off a box that was checked by default. It is the change that "NIE" in the
    // stored value and --no-join on the command line stand for below.
    clickControl(advanced, IDC_LENGTHEN_JOIN);
    EXPECT_FALSE(isChecked(advanced, IDC_LENGTHEN_JOIN));
    ASSERT_TRUE(pressButton(advanced, IDOK));
    acceptNotice();
    closeFinishedProgressWindow();
    // An accepted run ends the repair dialog along with the advanced settings, unlike Cancel,
    // which goes back to it.
    EXPECT_TRUE(waitUntil([&] { return !IsWindow(repair); })) << "the repair dialog stayed";
    ASSERT_NE(waitForDocument(kOutputClass), nullptr);
    EXPECT_EQ(productValue("_PopZnikajace_BASE_"), "12");
    EXPECT_EQ(productValue("_PopZnikajace_NaZNAK_"), "0.7");
    // Box and number share one value: "NIE" goes with the unchecked box and "TAK" with the checked
    // one. The number is kept even when its box is off, so the dialog can show 3 again next time.
    EXPECT_EQ(productValue("_PopZnikajace_LINIE_"), "NIE 3");
    EXPECT_EQ(productValue("_PopZnikajace_MaxCHAR_"), "TAK 90");
    // Only the settings changed in the dialog are passed on. The limits of 3 lines and 90
    // characters were left alone, so the command line has to come to the same result with its own
    // defaults.
    EXPECT_EQ(saveResultAs("advanced.srt"),
              commandLineResult({"lengthen", source(), "--base", "12", "--per-char", "0.7", "--no-join"}));

    // Next time the typed settings are shown; Restore puts the defaults in
    // the fields and Cancel goes back to the repair dialog without storing.
    ASSERT_NE(openSource(source()), nullptr);
    repair = openCommandDialog(IDM_REPAIR);
    ASSERT_NE(repair, nullptr);
    clickControl(repair, IDC_REPAIR_ADVANCED_LENGTHEN);
    advanced = waitForDialog(processId(), kAdvancedCaption);
    ASSERT_NE(advanced, nullptr);
    EXPECT_EQ(controlText(advanced, IDC_LENGTHEN_BASE), "12");
    EXPECT_EQ(controlText(advanced, IDC_LENGTHEN_PER_CHAR), "0.7");
    EXPECT_EQ(controlText(advanced, IDC_LENGTHEN_MAX_LINES), "3");
    EXPECT_FALSE(isChecked(advanced, IDC_LENGTHEN_JOIN));
    EXPECT_TRUE(isChecked(advanced, IDC_LENGTHEN_LIMIT_CHARS));
    clickControl(advanced, IDC_LENGTHEN_RESTORE_DEFAULTS);
    EXPECT_EQ(controlText(advanced, IDC_LENGTHEN_BASE), "8");
    EXPECT_EQ(controlText(advanced, IDC_LENGTHEN_PER_CHAR), "0.5");
    EXPECT_TRUE(isChecked(advanced, IDC_LENGTHEN_JOIN));
    ASSERT_TRUE(pressButton(advanced, IDCANCEL));
    EXPECT_TRUE(IsWindow(repair));
    // Restore changed the fields to 8 and 0.5, but the stored base must still be 12: only OK may
    // write the settings.
    EXPECT_EQ(productValue("_PopZnikajace_BASE_"), "12");
    ASSERT_TRUE(pressButton(repair, IDCANCEL));
}

}  // namespace
