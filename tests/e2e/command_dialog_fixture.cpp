/*
 * Drives the program's command dialogs for the end-to-end cases: it opens a source, opens a dialog
 * by its command, confirms it, waits for the result window and collects the result's bytes. The
 * table of commands and captions decides which dialog to wait for and whether a source must be
 * open first. openSource records the path in `source_`, from which the names of saved results are
 * later built, so it comes before the methods that save. A result can be read from the work file,
 * saved through Save As, or produced by the command line for comparison.
 */
#include "tests/e2e/command_dialog_fixture.h"

#include "operations/move_time/move_time_dialog_ids.h"
#include "platform/win32/progress_window_ids.h"
#include "tests/e2e/cli_runner.h"
#include "tests/e2e/command_dialog_support.h"

using namespace e2e;

namespace e2e {

const std::vector<CommandDialog>& commandDialogs()
{
    // The captions are what waitForDialog looks for, so they must match the program's English
    // texts. The table is built once and lives until exit, which keeps the references
    // commandDialog returns valid.
    static const std::vector<CommandDialog> rows = {
        {IDM_MOVE_TIME, "Making text to appear earlier or later...", true},
        {IDM_CONVERT, "File converting...", true},
        {IDM_REPAIR, "What to repair ?", true},
        {IDM_SYNCHRONIZE, "Synchronizing text with video...", true},
        {IDM_JOIN, "Joining two files...", true},
        {IDM_SPLIT, "Splitting file...", true},
        {IDM_ADD_STAMP_LINE, "Add stamp-line to output file...", false},
        {IDM_AVI_INFORMATION, "Extracting AVI file information:", false},
        {IDM_SUBTITLE_INFORMATION, "Information about subtitle files...", false},
        {IDM_CONFIGURATION, "Sublira CONFIGURATION...", false},
        {IDM_TIP_OF_THE_DAY, "Tip of the Day", false},
        {IDM_CREDITS, "Sublira 2.9", false},
        {IDM_DONATE, "DONATION ask .... :-D", false},
    };
    return rows;
}

const CommandDialog& commandDialog(int command)
{
    for (const CommandDialog& row : commandDialogs())
        if (row.command == command) return row;
    // ADD_FAILURE records the failure but does not stop the case, so a row still has to be
    // returned. Its empty caption tells openCommandDialog to give up.
    ADD_FAILURE() << "command " << command << " has no row in the command dialogs' table";
    static const CommandDialog none{0, "", false};
    return none;
}

}  // namespace e2e

void CommandDialogTest::SetUp()
{
    DocumentTest::SetUp();
    // Suite and case name together give, for example, "AviInformationTest.ThePreviewButton...".
    // commandLineResult takes the last part of this path to name its own folder.
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Not the case's TEMP folder, which bears the case's bare name.
    folder_ = freshFolder(std::string(info->test_suite_name()) + "." + info->name());
}

std::string CommandDialogTest::caseFile(const std::string& name, const std::string& bytes)
{
    const std::string path = folder_ + "\\" + name;
    writeTextFile(path, bytes);
    return path;
}

std::string CommandDialogTest::copyIntoCase(const std::string& path)
{
    // Either kind of slash ends the folder part: "..\fixtures\avi_25_fps.avi" becomes
    // avi_25_fps.avi in the case's folder. A path without a slash is used whole, as npos + 1 is 0.
    const std::string copy = folder_ + "\\" + path.substr(path.find_last_of("\\/") + 1);
    EXPECT_TRUE(CopyFileA(path.c_str(), copy.c_str(), FALSE)) << path << ": " << GetLastError();
    return copy;
}

std::string CommandDialogTest::besideSource(const std::string& name) const
{
    // The backslash is kept, so C:\case\film.srt and "cli.srt" give C:\case\cli.srt. Before a
    // source is opened the result is the bare name.
    return source_.substr(0, source_.rfind('\\') + 1) + name;
}

HWND CommandDialogTest::openSource(const std::string& path)
{
    // Stored before the window is awaited, so `source_` names the requested file even when opening
    // it fails.
    source_ = path;
    HWND window = DocumentTest::openSource(path);
    EXPECT_NE(window, nullptr) << "no source window for " << path;
    return window;
}

HWND CommandDialogTest::openSource(const std::string& name, const std::string& bytes)
{
    return openSource(caseFile(name, bytes));
}

HWND CommandDialogTest::openSecondSource(const std::string& path)
{
    // Here the join command is answered through a file dialog, while openCommandDialog expects the
    // join dialog itself from the same command. `source_` stays on the first file.
    chooseThroughDialog(IDM_JOIN, path);
    HWND window = waitForDocument(documents::kSource2Class);
    EXPECT_NE(window, nullptr) << "no second source window for " << path;
    return window;
}

HWND CommandDialogTest::openCommandDialog(int command)
{
    const CommandDialog& row = commandDialog(command);
    // An empty caption means the command has no row, and commandDialog has already recorded that
    // failure.
    if (!*row.caption) return nullptr;
    // Checked up front so that the failure names the cause, instead of a wait for a dialog that
    // runs out.
    if (row.needsSource && !document(documents::kSourceClass)) {
        ADD_FAILURE() << "\"" << row.caption << "\" needs an open source";
        return nullptr;
    }
    postCommand(frame(), command);
    HWND dialog = waitForDialog(processId(), row.caption);
    EXPECT_NE(dialog, nullptr) << "no dialog \"" << row.caption << "\" after command " << command;
    return dialog;
}

HWND CommandDialogTest::openCommandDialogOn(int command, const std::string& name, const std::string& bytes)
{
    if (!openSource(name, bytes)) return nullptr;
    return openCommandDialog(command);
}

std::string CommandDialogTest::finishedProgressStatus(DWORD timeoutMs)
{
    // The window is left open; the caller closes it, directly or through waitForResult.
    HWND progress = waitForFinishedProgressWindow(timeoutMs);
    EXPECT_NE(progress, nullptr) << "the progress window did not finish";
    return progress ? controlText(progress, IDC_STATUS_TEXT) : std::string();
}

HWND CommandDialogTest::waitForResult(DWORD timeoutMs)
{
    // The status text is gone after this, so a case that needs it calls finishedProgressStatus
    // first.
    closeFinishedProgressWindow();
    HWND output = waitForDocument(documents::kOutputClass, timeoutMs);
    EXPECT_NE(output, nullptr) << "no result window";
    return output;
}

HWND CommandDialogTest::okAndWaitForResult(HWND dialog, DWORD timeoutMs)
{
    EXPECT_TRUE(pressButton(dialog, IDOK)) << "the dialog stayed after OK";
    return waitForResult(timeoutMs);
}

std::string CommandDialogTest::resultWorkFile() const
{
    return temp() + "\\_LSv1_0__TEMP_FILE.tmp";
}

std::string CommandDialogTest::shownResult() const
{
    // Reads the work file and not the window's text, so the result can be compared byte for byte
    // with commandLineResult.
    return fileBytes(resultWorkFile());
}

std::string CommandDialogTest::saveResultAs(const std::string& name)
{
    const std::string chosen = besideSource(name);
    chooseThroughDialog(IDM_SAVE_AS, chosen);
    // The result window goes away once Save As is done, so the file is read only after that.
    EXPECT_TRUE(waitUntil([&] { return document(documents::kOutputClass) == nullptr; }))
        << "the result window stayed after Save As";
    return fileBytes(chosen);
}

std::string CommandDialogTest::okAndSaveResult(HWND dialog)
{
    if (!okAndWaitForResult(dialog)) return std::string();
    // The prefix keeps the source from being overwritten: four.srt is saved as saved_four.srt
    // beside it.
    return saveResultAs("saved_" + source_.substr(source_.rfind('\\') + 1));
}

std::string CommandDialogTest::commandLineResult(std::vector<std::string> arguments)
{
    // A folder apart from the case's own, named like it with ".cli" added, so the command line's
    // output cannot mix with files the program wrote.
    const std::string out = freshFolder(folder_.substr(folder_.rfind('\\') + 1) + ".cli") + "\\result";
    // The vector is the method's own copy. Callers leave out -o, as it is added here.
    arguments.push_back("-o");
    arguments.push_back(out);
    std::string call = "sublira-cli";
    for (const std::string& argument : arguments) call += " " + argument;
    EXPECT_EQ(runCli(arguments), 0) << call;
    const std::string written = fileBytes(out);
    // Two empty results would compare as equal, so an empty one is a failure in itself.
    EXPECT_FALSE(written.empty()) << call << " wrote nothing";
    return written;
}

HWND CommandDialogTest::moveOneSecondLater()
{
    HWND dialog = openCommandDialog(IDM_MOVE_TIME);
    if (!dialog) return nullptr;
    scrollBar(dialog, IDC_MOVE_SECONDS_BAR, SB_LINERIGHT);
    return okAndWaitForResult(dialog);
}

HWND CommandDialogTest::playerWait()
{
    // Matched by title alone among the top-level windows, whatever their class or process.
    return FindWindowA(nullptr, "abc_SL_");
}

bool CommandDialogTest::waitForPlayerWaitToEnd(DWORD timeoutMs)
{
    // True at once when no such window exists, so a case should have seen it through playerWait
    // before relying on this.
    return waitUntil([] { return playerWait() == nullptr; }, timeoutMs);
}
