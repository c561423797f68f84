// Opening files through the file dialog, the recent folders, the quick scan
// of line ends, refused files, and saving a result.
#include <algorithm>

#include "operations/move_time/move_time_dialog_ids.h"
#include "tests/e2e/cli_runner.h"
#include "tests/e2e/command_dialog_fixture.h"
#include "tests/e2e/command_dialog_support.h"

using namespace e2e;
using namespace documents;

using OpenAndSaveTest = CommandDialogTest;

namespace {

// A question or report that must not appear: watched for a while.
bool noMessageBoxFor(DWORD processId, const std::string& caption, DWORD milliseconds = 1500)
{
    // A pass lasts the whole wait, since only the time running out shows that no box came. A box
    // that appears after `milliseconds` goes unseen, so a shorter wait proves less.
    return !waitForMessageBox(processId, caption, milliseconds);
}

}  // namespace

TEST_F(OpenAndSaveTest, OpensAnSrtFileAndListsItsLinesAndTheSelectedLine)
{
    launch();
    const std::string path = fileIn("srt_folder", "four.srt", kSrtFile);
    // Control 1 of a document window is its list, one row for each line of text. The 17 rows run
    // from index 0 to 16, and the last one is empty.
    HWND source = openSource(path);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(windowText(source), " Source file: four.srt");
    const std::vector<std::string> shown = lines(source);
    ASSERT_EQ(shown.size(), 17u);
    EXPECT_EQ(shown[0], "1");
    EXPECT_EQ(shown[1], "00:00:01,500 --> 00:00:04,000");
    EXPECT_EQ(shown[3], "Line two");
    EXPECT_EQ(shown[16], "");
    EXPECT_EQ(documentCount(), 1);

    // The status bar counts rows from zero like the list does, so clicking the top row gives "Ln:
    // 0" and not "Ln: 1". The text follows the click with a delay, hence the polling.
    ASSERT_TRUE(clickListLine(GetDlgItem(source, 1), 0));
    EXPECT_TRUE(waitUntil([&] { return statusBarText(statusBar(), 2) == "Ln: 0"; })) << statusBarText(statusBar(), 2);
    ASSERT_TRUE(clickListLine(GetDlgItem(source, 1), 5));
    EXPECT_TRUE(waitUntil([&] { return statusBarText(statusBar(), 2) == "Ln: 5"; }));

    // The `+ 1` keeps the trailing backslash, because the folders are stored with it: a path
    // ending in `\srt_folder\four.srt` gives a folder ending in `\srt_folder\`.
    const std::string folder = path.substr(0, path.rfind('\\') + 1);
    EXPECT_EQ(productValue("LDIR1"), folder);
    EXPECT_EQ(productValue("LDIRCURRENT"), folder);
}

TEST_F(OpenAndSaveTest, RecentFoldersFillNewestFirstAndAListedFolderChangesOnlyTheCurrentOne)
{
    launch();
    std::vector<std::string> folders;
    // `folders` grows oldest first while LDIR1 holds the newest, so the two run in opposite
    // directions. After the fourth open LDIRn equals `folders[4 - n]`, and after the fifth
    // `folders[5 - n]`.
    for (int i = 1; i <= 5; ++i) {
        const std::string path = fileIn("recent_" + std::to_string(i), "file.srt", kSrtFile);
        folders.push_back(path.substr(0, path.rfind('\\') + 1));
        ASSERT_NE(openSource(path), nullptr);
        // Four folders fill the four places exactly. Checking here shows that recent_1 had reached
        // LDIR4, so its absence after the fifth open means it was pushed out.
        if (i == 4) {
            EXPECT_EQ(productValue("LDIR1"), folders[3]);
            EXPECT_EQ(productValue("LDIR2"), folders[2]);
            EXPECT_EQ(productValue("LDIR3"), folders[1]);
            EXPECT_EQ(productValue("LDIR4"), folders[0]);
        }
    }
    EXPECT_EQ(productValue("LDIR1"), folders[4]);
    EXPECT_EQ(productValue("LDIR2"), folders[3]);
    EXPECT_EQ(productValue("LDIR3"), folders[2]);
    EXPECT_EQ(productValue("LDIR4"), folders[1]) << "the oldest folder fell out";

    // Ctrl+1 opens the dialog in the newest folder: a bare name is found there.
    writeTextFile(folders[4] + "newest.srt", kSrtFile);
    ASSERT_TRUE(pressControlShortcut(frame(), '1'));
    HWND dialog = waitForFileDialog(processId());
    ASSERT_NE(dialog, nullptr);
    // newest.srt is written to `folders[4]` alone and is given here without a path, so it can be
    // found only if the dialog has started in that folder.
    ASSERT_TRUE(chooseFile(dialog, "newest.srt"));
    // A source window from the fifth open may still be standing, so the mere presence of one
    // proves nothing. The window is looked up again on each poll and its title must name the new
    // file.
    EXPECT_TRUE(waitUntil([&] {
        HWND source = document(kSourceClass);
        return source && windowText(source) == " Source file: newest.srt";
    }));

    // A file from a listed folder moves nothing in the list.
    const std::string again = folders[2] + "other.srt";
    writeTextFile(again, kSrtFile);
    ASSERT_NE(openSource(again), nullptr);
    // Waiting for LDIRCURRENT comes first because it is the one value that changes. Once it has,
    // the open has been recorded and the four unchanged values below mean something; read earlier,
    // they would match anyway.
    EXPECT_TRUE(waitUntil([&] { return productValue("LDIRCURRENT") == folders[2]; }));
    EXPECT_EQ(productValue("LDIR1"), folders[4]);
    EXPECT_EQ(productValue("LDIR2"), folders[3]);
    EXPECT_EQ(productValue("LDIR3"), folders[2]);
    EXPECT_EQ(productValue("LDIR4"), folders[1]);
}

TEST_F(OpenAndSaveTest, QuickScanOffersToRepairLoneLineFeedsAndShowsTheRepairedFile)
{
    launch();
    const std::string path = fileIn("lf_folder", "lf.srt", kSrtFileWithLfEnds);
    // The open ends in an output window instead of a source window, because the accepted repair
    // produces a result that has not been saved yet. The file on disk must still hold its lone
    // line feeds at the end of this test.
    HWND output = openRepairedResult(path);
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(windowText(output), " Output file: lf.srt");
    const std::vector<std::string> shown = lines(output);
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[2], "Line one");
    EXPECT_EQ(document(kSourceClass), nullptr) << "the scan took the open over";
    EXPECT_EQ(fileBytes(path), kSrtFileWithLfEnds) << "the source waits for Save";
}

TEST_F(OpenAndSaveTest, QuickScanNamesLinesEndedByCrAloneAndRepairsThem)
{
    // The skip comes before the launch, so no program is started when the input is absent.
    const std::string reproducer = reproducerFile("n3_srt_cr_only.srt");
    if (reproducer.empty()) GTEST_SKIP() << "the shared reproducers are not beside the work tree";
    launch();
    const std::string path = fileIn("cr_folder", "cr.srt", fileBytes(reproducer));
    // The file is chosen without waiting for a source window, as the next thing to appear is the
    // question about the repair.
    chooseThroughDialog(IDM_OPEN, path);
    MessageBoxSeen offer = waitForMessageBox(processId(), "WARNING !");
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer.body,
              "This file has wrong line ends (CR alone instead of CR LF).\r\n\r\nDo you want to repair it now ?");
    holdForScreenshot();
    ASSERT_TRUE(pressButton(offer.window, IDYES));
    closeFinishedProgressWindow();
    HWND output = waitForDocument(kOutputClass);
    ASSERT_NE(output, nullptr);
    const std::vector<std::string> shown = lines(output);
    // Row 6 is the highest one read below, so at least seven rows must exist before any is
    // indexed.
    ASSERT_GE(shown.size(), 7u);
    EXPECT_EQ(shown[1], "00:00:01,000 --> 00:00:02,500");
    EXPECT_EQ(shown[2], "Hello");
    EXPECT_EQ(shown[6], "World");
    const std::string repaired = path.substr(0, path.rfind('\\') + 1) + "repaired.srt";
    chooseThroughDialog(IDM_SAVE_AS, repaired);
    // The closing of the document windows is the sign that the save has finished. Reading
    // repaired.srt before that could find it absent or incomplete.
    EXPECT_TRUE(waitUntil([&] { return documentCount() == 0; }));
    const std::string cliOut = path + ".cli";
    // The result went to another name, so `path` still holds its CR line ends and the command line
    // tool starts from the same input as the dialog did. Both repairs must agree byte for byte.
    EXPECT_EQ(runCli({"fix-line-ends", path, "-o", cliOut}), 0);
    EXPECT_EQ(fileBytes(repaired), fileBytes(cliOut));

    // Without the scan the open refuses the file naming the cause, not its
    // correct first line.
    setProductValue("_CNF_ASK_10", "1");
    chooseThroughDialog(IDM_OPEN, path);
    MessageBoxSeen refusal = waitForMessageBox(processId(), "WARNING !");
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal.body,
              "Invalid file format !\r\nLine 1 ends in CR alone instead of CR LF: repair the file's "
              "line ends first (Repair, line ends), then open the repaired file.");
    ASSERT_TRUE(pressButton(refusal.window, IDOK));
    EXPECT_TRUE(waitUntil([&] { return documentCount() == 0; }));
}

TEST_F(OpenAndSaveTest, NegativeTimesAreRefusedNamingTheirLine)
{
    const struct {
        const char* reproducer;
        const char* cause;
    } cases[] = {
        {"n3_srt_negative_first_time.srt", "Line 2 holds a negative time: \"-00:00:01,000 --> 00:00:02,000\"."},
        {"n6_sv2_negative_first_cue.sub", "Line 14 holds a negative time: \"-00:00:01.47,00:00:00.95\"."},
    };
    launch();
    // One running program takes all cases in turn. The wait for a document count of zero at the
    // end of each pass keeps a window of one case from being counted in the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reproducer);
        const std::string reproducer = reproducerFile(c.reproducer);
        // A skip leaves the whole test and not just this pass, so one absent reproducer also drops
        // the cases after it.
        if (reproducer.empty()) GTEST_SKIP() << "the shared reproducers are not beside the work tree";
        chooseThroughDialog(IDM_OPEN, fileIn("negative_folder", c.reproducer, fileBytes(reproducer)));
        MessageBoxSeen refusal = waitForMessageBox(processId(), "WARNING !");
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal.body, std::string("Invalid file format !\r\n") + c.cause +
                                    " A time before 0:00:00 cannot be read: correct it in a text editor.");
        ASSERT_TRUE(pressButton(refusal.window, IDOK));
        EXPECT_TRUE(waitUntil([&] { return documentCount() == 0; }));
    }
}

TEST_F(OpenAndSaveTest, UnrecognisedFileLeavesNoWindowAndNothingToSave)
{
    launch();
    const std::string path = fileIn("text_folder", "notes.txt", "Shopping list\r\nmilk\r\n");
    chooseThroughDialog(IDM_OPEN, path);
    MessageBoxSeen refusal = waitForMessageBox(processId(), "WARNING !");
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal.body,
              "Invalid file format !\r\nIts first line matches none of the eight formats: \"Shopping list\"");
    ASSERT_TRUE(pressButton(refusal.window, IDOK));
    // Zero is also the count before the open began, so the frame gets a round trip after the
    // refusal is closed and before the windows are counted.
    ASSERT_TRUE(roundTrip(frame()));
    EXPECT_EQ(documentCount(), 0);
    EXPECT_EQ(productValue("LDIR1"), "") << "only recognised files are remembered";

    // Save is grayed: its shortcut does nothing.
    ASSERT_TRUE(pressControlShortcut(frame(), 'S'));
    // "Overwrite ?" is the caption that Save raises in the tests below when there is a result to
    // save, so its absence during the wait shows that the shortcut started no save.
    EXPECT_TRUE(noMessageBoxFor(processId(), "Overwrite ?"));
}

TEST_F(OpenAndSaveTest, SsaVersion4PlusScriptIsRefusedNamingTheCause)
{
    // Its events stand at other positions: read as SSA every time would be wrong.
    launch();
    // The script has its sections and one filled-in event, so the test does not depend on a
    // damaged or empty file. The expected message names the script version as the cause.
    const std::string path =
        fileIn("ass_folder", "film.ass",
               "[Script Info]\r\nScriptType: v4.00+\r\n\r\n[V4+ Styles]\r\n"
               "Format: Name, Fontname\r\nStyle: Default,Arial\r\n\r\n[Events]\r\n"
               "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\r\n"
               "Dialogue: 0,0:01:23.45,0:01:25.00,Default,,0,0,0,,Hello\r\n");
    chooseThroughDialog(IDM_OPEN, path);
    MessageBoxSeen refusal = waitForMessageBox(processId(), "WARNING !");
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal.body,
              "Invalid file format !\r\nIt is an SSA v4+ (ASS) script, which Sublira does not "
              "read: its times would be read wrongly.");
    holdForScreenshot();
    ASSERT_TRUE(pressButton(refusal.window, IDOK));
    EXPECT_TRUE(waitUntil([&] { return documentCount() == 0; }));
}

TEST_F(OpenAndSaveTest, SrtWithoutAReadableTimeLineIsRefusedSayingSo)
{
    launch();
    const std::string path = fileIn("dot_folder", "film.srt",
                                    "1\r\n00:00:01.000 --> 00:00:02.000\r\nHello\r\n\r\n"
                                    "2\r\n00:00:03.000 --> 00:00:04.000\r\nWorld\r\n\r\n");
    chooseThroughDialog(IDM_OPEN, path);
    MessageBoxSeen refusal = waitForMessageBox(processId(), "WARNING !");
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal.body,
              "Invalid file format !\r\nNo subtitle could be read from it.\r\nLines that look like "
              "times but are not in this format's layout were passed over: 2 (the first is line 2).");
    ASSERT_TRUE(pressButton(refusal.window, IDOK));
    EXPECT_TRUE(waitUntil([&] { return documentCount() == 0; }));
}

TEST_F(OpenAndSaveTest, BadMicroDvdLineIsReportedWithItsNumberAndNoSourceWindowStays)
{
    launch();
    const std::string path =
        fileIn("bad_folder", "bad.sub", "{25}{100}Fine\r\n{12a}{200}Broken\r\n{300}{400}After\r\n");
    chooseThroughDialog(IDM_OPEN, path);
    MessageBoxSeen report = waitForMessageBox(processId(), "ERROR !");
    ASSERT_TRUE(report);
    // `rfind` with position 0 can match only at the very start, so this is a test for a prefix.
    // The rest of the message is left open apart from the quoted line checked next.
    EXPECT_EQ(report.body.rfind("Error found in the following line (2): ", 0), 0u) << report.body;
    EXPECT_NE(report.body.find("{12a}{200}Broken"), std::string::npos) << report.body;
    // Answering No gives up the whole open: no window stays, even though the lines before and
    // after the bad one are good.
    ASSERT_TRUE(pressButton(report.window, IDNO));
    EXPECT_TRUE(waitUntil([&] { return documentCount() == 0; }));
}

TEST_F(OpenAndSaveTest, SaveAsksThenWritesTheResultOverTheSourceAndClosesTheWindows)
{
    launch();
    const std::string path = fileIn("save_folder", "lf.srt", kSrtFileWithLfEnds);
    ASSERT_NE(openRepairedResult(path), nullptr);

    ASSERT_TRUE(pressControlShortcut(frame(), 'S'));
    MessageBoxSeen question = waitForMessageBox(processId(), "Overwrite ?");
    ASSERT_TRUE(question);
    EXPECT_NE(question.body.find("Are you sure to save ?"), std::string::npos) << question.body;
    ASSERT_TRUE(pressButton(question.window, IDYES));
    EXPECT_TRUE(waitUntil([&] { return documentCount() == 0; }));
    EXPECT_EQ(fileBytes(path), kSrtFileWithLfEndsRepaired);
    // INVALID_FILE_ATTRIBUTES is what the call returns for a file that does not exist. The
    // temporary copy beside the target must be gone once the save has succeeded.
    EXPECT_EQ(GetFileAttributesA((path + ".sublira-saving").c_str()), INVALID_FILE_ATTRIBUTES);
    // The count is stored after the windows have closed.
    EXPECT_TRUE(waitUntil([&] { return productNumber("NUMBER_OF_SAVED_FILES") == -1; }))
        << productNumber("NUMBER_OF_SAVED_FILES");
}

TEST_F(OpenAndSaveTest, AFileCutAtTheLineLimitSaysSoAndSavingItsResultOverItAsksFirst)
{
    launch();
    std::string bytes;
    for (int k = 0; k < 20005; ++k)
        bytes += "{" + std::to_string(100 + 10 * k) + "}{" + std::to_string(105 + 10 * k) + "}Line " +
                 std::to_string(k + 1) + "\r\n";
    const std::string path = fileIn("long_folder", "long.sub", bytes);
    chooseThroughDialog(IDM_OPEN, path);
    // The notice comes only after a long file has been read, so it gets 30 seconds instead of the
    // default wait.
    MessageBoxSeen cut = waitForMessageBox(processId(), "WARNING !", 30000);
    ASSERT_TRUE(cut);
    // The text is kept because the same sentence must come back inside the question asked when the
    // result is saved over its source.
    const std::string notice = "Lines after line 20000 were not read: a file is read up to that many lines.";
    EXPECT_EQ(cut.body, notice);
    holdForScreenshot();
    ASSERT_TRUE(pressButton(cut.window, IDOK));
    ASSERT_NE(waitForDocument(kSourceClass), nullptr);

    // A frame later, through the count form.
    HWND dialog = openCommandDialog(IDM_MOVE_TIME);
    ASSERT_NE(dialog, nullptr);
    // One step to the right raises the count by one, so each time in the result is one frame later
    // than in the source. The last line read changes from `{200090}{200095}` to
    // `{200091}{200096}`.
    scrollBar(dialog, IDC_MOVE_COUNT_BAR, SB_LINERIGHT);
    ASSERT_NE(okAndWaitForResult(dialog, 30000), nullptr);

    // Save over the source names what the result lacks; No keeps both.
    ASSERT_TRUE(pressControlShortcut(frame(), 'S'));
    MessageBoxSeen question = waitForMessageBox(processId(), "Overwrite ?");
    ASSERT_TRUE(question);
    EXPECT_EQ(question.body, "This result is shorter than its source file:\r\n" + notice +
                                 "\r\n\r\nSaving it over the source would lose the rest of the source for good.\r\n"
                                 "Do you want to save it over the source anyway ?");
    holdForScreenshot();
    ASSERT_TRUE(pressButton(question.window, IDNO));
    ASSERT_TRUE(roundTrip(frame()));
    EXPECT_NE(document(kOutputClass), nullptr);
    // `bytes` includes the five lines that were never read, so equality shows that No left the end
    // of the source in place.
    EXPECT_EQ(fileBytes(path), bytes);

    // Yes replaces the source with the 20,000 lines of the result.
    ASSERT_TRUE(pressControlShortcut(frame(), 'S'));
    // The question must come up again: an earlier No neither settles it nor marks the result as
    // saved.
    question = waitForMessageBox(processId(), "Overwrite ?");
    ASSERT_TRUE(question);
    ASSERT_TRUE(pressButton(question.window, IDYES));
    EXPECT_TRUE(waitUntil([&] { return documentCount() == 0; }));
    const std::string saved = fileBytes(path);
    // Each line ends in CR LF, so counting the line feeds counts the lines.
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 20000);
    EXPECT_EQ(saved.rfind("{200091}{200096}Line 20000\r\n"), saved.size() - 28);
}

TEST_F(OpenAndSaveTest, SaveAsWritesTheChosenFileAndLeavesTheSource)
{
    launch();
    const std::string path = fileIn("save_as_folder", "lf.srt", kSrtFileWithLfEnds);
    ASSERT_NE(openRepairedResult(path), nullptr);
    const std::string chosen = path.substr(0, path.rfind('\\') + 1) + "repaired.srt";

    chooseThroughDialog(IDM_SAVE_AS, chosen);
    EXPECT_TRUE(waitUntil([&] { return documentCount() == 0; }));
    // The two comparisons belong together: the repaired bytes are in the chosen file, while the
    // source keeps its lone line feeds.
    EXPECT_EQ(fileBytes(chosen), kSrtFileWithLfEndsRepaired);
    EXPECT_EQ(fileBytes(path), kSrtFileWithLfEnds);
    // The count is stored after the windows have closed.
    EXPECT_TRUE(waitUntil([&] { return productNumber("NUMBER_OF_SAVED_FILES") == -1; }))
        << productNumber("NUMBER_OF_SAVED_FILES");
}

// A name typed without an extension gets the result's own (SRT here), not
// the first of the "all supported formats" filter.
TEST_F(OpenAndSaveTest, SaveAsGivesANameTypedWithoutExtensionTheResultsOwn)
{
    launch();
    const std::string path = fileIn("save_as_bare_name", "film.srt", kSrtFileWithLfEnds);
    ASSERT_NE(openRepairedResult(path), nullptr);
    const std::string folder = path.substr(0, path.rfind('\\') + 1);

    chooseThroughDialog(IDM_SAVE_AS, folder + "film_moved");
    EXPECT_TRUE(waitUntil([&] { return documentCount() == 0; }));
    // The three checks cover the names the save could have produced: with the result's extension,
    // with another one from the filter, and with none.
    EXPECT_EQ(fileBytes(folder + "film_moved.srt"), kSrtFileWithLfEndsRepaired);
    EXPECT_FALSE(fileExists(folder + "film_moved.txt"));
    EXPECT_FALSE(fileExists(folder + "film_moved"));
}

TEST_F(OpenAndSaveTest, FailedSaveKeepsTheResultItsWindowAndItsUnsavedState)
{
    launch();
    const std::string path = fileIn("read_only_folder", "lf.srt", kSrtFileWithLfEnds);
    HWND output = openRepairedResult(path);
    ASSERT_NE(output, nullptr);
    // Read-only, and held by another program that lets nobody write it: Wine
    // run by the superuser would write over the read-only attribute alone.
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    // Sharing only for reading makes an attempt to open the file for writing or deleting fail
    // while this handle is open. Reading stays possible, which the comparison of the file's bytes
    // below relies on.
    HANDLE holder = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);

    postCommand(frame(), IDM_SAVE);
    MessageBoxSeen question = waitForMessageBox(processId(), "Overwrite ?");
    ASSERT_TRUE(question);
    ASSERT_TRUE(pressButton(question.window, IDYES));
    MessageBoxSeen failure = waitForMessageBox(processId(), "ERROR !");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure.body, "There was an ERROR during save operation.");
    ASSERT_TRUE(pressButton(failure.window, IDOK));
    ASSERT_TRUE(roundTrip(frame()));

    // The handle was taken before the save, so this checks that the same window survived and not
    // that a new one replaced it. Its nine rows show that the result is still listed.
    EXPECT_TRUE(IsWindow(output));
    EXPECT_EQ(lines(output).size(), 9u);
    EXPECT_EQ(fileBytes(path), kSrtFileWithLfEnds);
    EXPECT_EQ(GetFileAttributesA((path + ".sublira-saving").c_str()), INVALID_FILE_ATTRIBUTES)
        << "the temporary copy of a failed save is left behind";
    EXPECT_EQ(productValue("NUMBER_OF_SAVED_FILES"), "");
    // The lock and the attribute are both removed so that the file can be deleted afterwards;
    // Windows refuses to delete a read-only file.
    CloseHandle(holder);
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);

    // The result can still be saved elsewhere.
    const std::string elsewhere = path.substr(0, path.rfind('\\') + 1) + "elsewhere.srt";
    chooseThroughDialog(IDM_SAVE_AS, elsewhere);
    EXPECT_TRUE(waitUntil([&] { return documentCount() == 0; }));
    // The complete repaired text must arrive here, which shows that the failed attempt did not
    // damage the result held by the program.
    EXPECT_EQ(fileBytes(elsewhere), kSrtFileWithLfEndsRepaired);
}

TEST_F(OpenAndSaveTest, OpeningAnotherFileWithAnUnsavedResultAsksFirst)
{
    launch();
    const std::string path = fileIn("ask_folder", "lf.srt", kSrtFileWithLfEnds);
    HWND output = openRepairedResult(path);
    ASSERT_NE(output, nullptr);

    // With an unsaved result, the command brings up the question first and the file dialog only
    // after a Yes.
    postCommand(frame(), IDM_OPEN);
    MessageBoxSeen question = waitForMessageBox(processId(), "Open new file & discard changes ?");
    ASSERT_TRUE(question);
    EXPECT_NE(question.body.find("Are you sure to open new file ?"), std::string::npos);
    ASSERT_TRUE(pressButton(question.window, IDNO));
    ASSERT_TRUE(roundTrip(frame()));
    EXPECT_TRUE(IsWindow(output));
    // After No, the dialog must stay away. Half a second is waited for it, since a check made at
    // once could run before it had time to appear.
    EXPECT_EQ(waitForFileDialog(processId(), 500), nullptr);

    postCommand(frame(), IDM_OPEN);
    question = waitForMessageBox(processId(), "Open new file & discard changes ?");
    ASSERT_TRUE(question);
    ASSERT_TRUE(pressButton(question.window, IDYES));
    HWND dialog = waitForFileDialog(processId());
    ASSERT_NE(dialog, nullptr);
    // Yes discards the result at once, before any new file has been chosen. Cancelling the dialog
    // therefore does not bring it back, and the count at the end is zero.
    EXPECT_FALSE(IsWindow(output)) << "the windows close before the dialog";
    ASSERT_TRUE(pressButton(dialog, IDCANCEL));
    ASSERT_TRUE(roundTrip(frame()));
    EXPECT_EQ(documentCount(), 0);
}
