// The toolbar strip as a user meets it: its buttons over the frame's top
// strip, each opening what its menu command opens, the tips shown while the
// mouse rests on a button, and subtitle files dropped on it.
#include <windows.h>
#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "shell/frame/command_ids.h"
#include "tests/e2e/command_dialog_support.h"
#include "tests/e2e/document_fixture.h"
#include "ui/toolbar/toolbar_ids.h"

using namespace e2e;
using namespace documents;

namespace {

constexpr int kToolbarStripHeight = 35;

struct ToolbarButtonRow {
    int button;
    int command;
    int tipText;
    int dialogUnitsX;
    bool enabledAtStart;
};

// Rows stand in the order of the buttons from left to right: the layout test walks them and wants
// each button further right than the one before, so a new row goes in by place, not by id. The
// probe tests repeat the number of rows as a literal 14, which has to change with the table.
const ToolbarButtonRow kToolbarButtons[] = {
    {IDC_TOOLBAR_OPEN, IDM_OPEN, 1, 1, true},
    {IDC_TOOLBAR_SAVE, IDM_SAVE, 2, 23, false},
    {IDC_TOOLBAR_SAVE_AS, IDM_SAVE_AS, 3, 45, false},
    {IDC_TOOLBAR_MOVE_TIME, IDM_MOVE_TIME, 4, 79, false},
    {IDC_TOOLBAR_CONVERT, IDM_CONVERT, 5, 101, false},
    {IDC_TOOLBAR_SYNCHRONIZE, IDM_SYNCHRONIZE, 6, 123, false},
    {IDC_TOOLBAR_REPAIR, IDM_REPAIR, 7, 145, false},
    {IDC_TOOLBAR_ADD_STAMP_LINE, IDM_ADD_STAMP_LINE, 382, 167, true},
    {IDC_TOOLBAR_SPLIT, IDM_SPLIT, 196, 203, false},
    {IDC_TOOLBAR_JOIN, IDM_JOIN, 197, 225, false},
    {IDC_TOOLBAR_SUBTITLE_INFORMATION, IDM_SUBTITLE_INFORMATION, 306, 258, true},
    {IDC_TOOLBAR_AVI_INFORMATION, IDM_AVI_INFORMATION, 257, 280, true},
    {IDC_TOOLBAR_CONFIGURATION, IDM_CONFIGURATION, 269, 302, true},
    {IDC_TOOLBAR_FORUM, IDM_FORUM, 352, 334, true},
};

// An id that is not in the table gives the first row instead of a failure, so a caller with an id
// from outside compares row.button with it. The reference points into the constant table and stays
// good for the whole run.
const ToolbarButtonRow& rowOf(int button)
{
    for (const ToolbarButtonRow& row : kToolbarButtons)
        if (row.button == button) return row;
    return kToolbarButtons[0];
}

class ToolbarTest : public DocumentTest {
protected:
    // Comes first in a case, since toolbar() and button() only read the handle stored here. It
    // returns void because the ASSERT macros need that.
    void launchWithToolbar()
    {
        launch();
        toolbar_ = waitForToolbar(processId());
        ASSERT_NE(toolbar_, nullptr) << "no toolbar strip over the frame";
    }
    HWND toolbar() const { return toolbar_; }
    HWND button(int id) const { return GetDlgItem(toolbar_, id); }

private:
    HWND toolbar_ = nullptr;
};

}  // namespace

TEST_F(ToolbarTest, SitsOverTheFramesTopStripWithAnIconOnEveryButton)
{
    launchWithToolbar();
    POINT origin{0, 0};
    // screenRect values are compared with this point, so the client area's corner is turned into
    // screen coordinates first.
    ClientToScreen(frame(), &origin);
    RECT client{};
    GetClientRect(frame(), &client);
    RECT strip{};
    // The frame places the strip as soon as its first size is known.
    waitUntil(
        [&] {
            // The rectangle is captured by reference, so the last one read is what the checks
            // below see. The wait's own result is not needed: a strip that never gets the frame's
            // width fails the width check. A client rectangle starts at 0, so its right edge is
            // its width.
            strip = screenRect(toolbar());
            return strip.right - strip.left == client.right;
        },
        3000);
    EXPECT_EQ(strip.left, origin.x);
    EXPECT_EQ(strip.top, origin.y);
    EXPECT_EQ(strip.right - strip.left, client.right);
    EXPECT_EQ(strip.bottom - strip.top, kToolbarStripHeight);
    EXPECT_TRUE(IsWindowVisible(toolbar()));

    int previousLeft = -1;
    // -1 means no top taken yet: the first button's top becomes the row's, and the later buttons
    // are compared with it.
    int top = -1;
    for (const ToolbarButtonRow& row : kToolbarButtons) {
        SCOPED_TRACE(row.button);
        HWND control = button(row.button);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(className(control), "Button");
        EXPECT_NE(GetWindowLongA(control, GWL_STYLE) & BS_ICON, 0);
        DWORD_PTR icon = 0;
        // The BS_ICON style only says that the button can show an icon, so the icon itself is
        // asked for. With the time limit a hung program cannot hang the test; the handle then
        // stays 0 and the next check fails.
        SendMessageTimeoutA(control, BM_GETIMAGE, IMAGE_ICON, 0, SMTO_ABORTIFHUNG, 5000, &icon);
        EXPECT_NE(icon, 0u) << "no icon on the button";
        EXPECT_EQ(IsWindowEnabled(control) != FALSE, row.enabledAtStart);
        const RECT place = screenRect(control);
        if (top < 0) top = place.top;
        EXPECT_EQ(place.top, top) << "one row";
        EXPECT_GT(place.left, previousLeft) << "left to right in the order of their places";
        EXPECT_LE(place.bottom, strip.bottom);
        previousLeft = place.left;
    }
    holdForScreenshot();
}

namespace {

// The probe's dump: "state", "click", "tip" and "drop" lines, split at spaces
// (a tip's text and a drop's name keep theirs).
struct ProbeLine {
    // At most four; a shorter line leaves fewer, so a check of the size belongs before an index
    // that may be missing.
    std::vector<std::string> fields;
    std::string rest;  // everything after the first four fields
};

// Splits each line into up to four words and the remainder. "tip a 5 Save the file" gives the
// fields tip, a, 5 and Save, with "the file" as the rest; a reader who wants the whole text joins
// the last field and the rest again.
std::vector<ProbeLine> readProbeDump(const std::string& path)
{
    std::vector<ProbeLine> lines;
    std::istringstream in(fileBytes(path));
    std::string line;
    while (std::getline(in, line)) {
        ProbeLine parsed;
        std::istringstream words(line);
        std::string word;
        while (parsed.fields.size() < 4 && words >> word) parsed.fields.push_back(word);
        // Skips the blanks after the fourth word, so the rest starts at its first character. With
        // four words or fewer nothing is left and the rest stays empty.
        std::getline(words >> std::ws, parsed.rest);
        lines.push_back(parsed);
    }
    return lines;
}

// These cases do not drive the program's own window: each one runs the probe program to its end
// and judges the text file it wrote.
class ToolbarProbeTest : public ProgramTest {
protected:
    std::vector<ProbeLine> probe()
    {
        const std::string out = temp() + "\\toolbar.txt";
        auto program = start(besideDriver("toolbar_probe.exe"), {{"PROBE_ARG1", out}});
        // Starts at a value other than 0, so an exit code that was never filled in cannot pass as
        // success. The dump is read only after the wait for the probe's end.
        DWORD code = 99;
        EXPECT_TRUE(program->waitForExit(code));
        EXPECT_EQ(code, 0u);
        return readProbeDump(out);
    }
};

// The remote copy of a drop as a file manager hands it over: DROPFILES, then
// the names, each ended by a zero, and one more zero, in the target's memory.
bool postDrop(HWND toolbar, const std::vector<std::string>& names)
{
    std::string block(sizeof(DROPFILES), '\0');
    DROPFILES header{};
    // The offset from the start of the block to the first name. The other members stay zero, and a
    // zero fWide says that the names are ANSI.
    header.pFiles = sizeof(DROPFILES);
    std::memcpy(block.data(), &header, sizeof header);
    // The zero is added as a character, so the string keeps it: the names "a" and "b" become a, 0,
    // b, 0, and the line below adds the last 0 that ends the list.
    for (const std::string& name : names) block += name + '\0';
    block += '\0';
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, processOf(toolbar));
    if (!process) return false;
    // The address means something only in the toolbar's process; here it is just a number to write
    // through and to pass on.
    void* remote = VirtualAllocEx(process, nullptr, block.size(), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    SIZE_T written = 0;
    const bool copied = remote && WriteProcessMemory(process, remote, block.data(), block.size(), &written) &&
                        written == block.size();
    // Closing the handle does not release the memory, which must still be there when the posted
    // message is handled.
    CloseHandle(process);
    // Nothing is posted unless the whole block was copied. True means only that the message was
    // queued, so callers wait for what the drop brings about.
    return copied && PostMessageA(toolbar, WM_DROPFILES, reinterpret_cast<WPARAM>(remote), 0);
}

// Moves the mouse there as a user does (through the input queue, so the
// window under it hears of the move) and waits until it rests there.
bool holdCursorAt(POINT point)
{
    INPUT move{};
    move.type = INPUT_MOUSE;
    // Absolute moves count from 0 to 65535 across the primary screen, whatever its size. On a
    // screen 1920 wide, x = 960 becomes 960 * 65535 / 1919 = 32784, the fraction dropped.
    move.mi.dx = point.x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
    move.mi.dy = point.y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
    move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &move, sizeof move);
    int steady = 0;
    return waitUntil(
        [&] {
            POINT now{};
            GetCursorPos(&now);
            // Four readings in a row must find the cursor on the point; one reading elsewhere
            // starts the count again.
            if (now.x == point.x && now.y == point.y) return ++steady >= 4;
            steady = 0;
            // Puts the cursor on the exact pixel when the scaled move was rounded beside it or
            // something else moved it.
            SetCursorPos(point.x, point.y);
            return false;
        },
        3000);
}

// A visible tool tip of the process with some text; empty after the time.
std::string shownTip(DWORD processId, DWORD timeoutMs)
{
    std::string tip;
    waitUntil(
        [&] {
            // The text is assigned inside the condition, so the wait ends with the first text that
            // is not empty, and that text is the result.
            for (HWND window : topLevelWindows(processId, "tooltips_class32"))
                if (!(tip = wideWindowText(window)).empty()) return true;
            return false;
        },
        timeoutMs);
    return tip;
}

// The process's dialog that was not among `before`; null after the time.
HWND newDialog(DWORD processId, const std::vector<HWND>& before, DWORD timeoutMs)
{
    HWND found = nullptr;
    waitUntil(
        [&] {
            // Dialogs are told apart by handle, not by caption, so `before` has to be taken ahead
            // of the action that opens one. The loop does not stop at a match: of several new
            // dialogs the last one listed is returned.
            for (HWND dialog : dialogs(processId))
                if (std::find(before.begin(), before.end(), dialog) == before.end()) found = dialog;
            return found != nullptr;
        },
        timeoutMs);
    return found;
}

// Closes a dialog with Cancel, or with OK when it has no Cancel button.
bool closeDialog(HWND dialog)
{
    return pressButton(dialog, GetDlgItem(dialog, IDCANCEL) ? IDCANCEL : IDOK);
}

}  // namespace

TEST_F(ToolbarProbeTest, EveryButtonIsEnabledExactlyWhenItsMenuItemIs)
{
    const std::vector<ProbeLine> dump = probe();
    std::set<std::string> stages;
    int states = 0;
    for (const ProbeLine& line : dump) {
        // A strip line has three words: the kind, the stage, and 1 or 0 for whether the strip is
        // enabled. Only the command-running stage expects 0.
        if (line.fields[0] == "strip") {
            ASSERT_EQ(line.fields.size(), 3u);
            EXPECT_EQ(line.fields[2], line.fields[1] == "command-running" ? "0" : "1")
                << line.fields[1] << ": the strip rests exactly while a command runs";
            continue;
        }
        if (line.fields[0] != "state") continue;
        ++states;
        stages.insert(line.fields[1]);
        SCOPED_TRACE(line.fields[1] + " button " + line.fields[2]);
        // The rest is two digits with a blank between them, hence the indexes 0 and 2. "1 0" reads
        // as a grayed item and a disabled button, which agree.
        ASSERT_EQ(line.rest.size(), 3u) << "MENU_GRAYED BUTTON_ENABLED";
        const bool grayed = line.rest[0] == '1';
        const bool enabled = line.rest[2] == '1';
        // The one case where item and button differ on purpose: both flags are true here, which
        // the general check below would reject.
        if (line.fields[1] == "two-sources" && std::stoi(line.fields[2]) == 1054) {
            EXPECT_TRUE(grayed) << "the join item waits like the other source-side items";
            EXPECT_TRUE(enabled) << "the join button runs the join's second stage";
        } else {
            EXPECT_NE(grayed, enabled) << "the menu item and the button disagree";
        }
        if (line.fields[1] == "start") EXPECT_EQ(enabled, rowOf(std::stoi(line.fields[2])).enabledAtStart);
    }
    // The loop checks only the lines it finds, so an empty or cut dump would pass without these
    // counts: 8 stages of 14 buttons make 112 state lines.
    EXPECT_EQ(stages.size(), 8u);
    EXPECT_EQ(states, 8 * 14);
}

TEST_F(ToolbarProbeTest, EachButtonSendsItsCommandWithParameterZero)
{
    int clicks = 0;
    for (const ProbeLine& line : probe()) {
        if (line.fields[0] != "click") continue;
        ++clicks;
        const ToolbarButtonRow& row = rowOf(std::stoi(line.fields[1]));
        // Catches an id missing from the table, for which rowOf hands back the first row.
        EXPECT_EQ(std::stoi(line.fields[1]), row.button);
        EXPECT_EQ(std::stoi(line.fields[2]), row.command) << "button " << row.button;
        EXPECT_EQ(line.fields[3], "0") << "button " << row.button;
    }
    EXPECT_EQ(clicks, 14) << "one command per button, no more";
}

TEST_F(ToolbarProbeTest, TheFourteenToolsCarryTheLanguageFilesTipsInTheirOrder)
{
    // Not the order of kToolbarButtons: the stamp line button stands eighth there and last here,
    // so the tools need a list of their own.
    const int order[] = {IDC_TOOLBAR_OPEN,
                         IDC_TOOLBAR_SAVE,
                         IDC_TOOLBAR_SAVE_AS,
                         IDC_TOOLBAR_MOVE_TIME,
                         IDC_TOOLBAR_CONVERT,
                         IDC_TOOLBAR_SYNCHRONIZE,
                         IDC_TOOLBAR_REPAIR,
                         IDC_TOOLBAR_SPLIT,
                         IDC_TOOLBAR_JOIN,
                         IDC_TOOLBAR_SUBTITLE_INFORMATION,
                         IDC_TOOLBAR_AVI_INFORMATION,
                         IDC_TOOLBAR_CONFIGURATION,
                         IDC_TOOLBAR_FORUM,
                         IDC_TOOLBAR_ADD_STAMP_LINE};
    std::vector<std::pair<int, std::string>> tools;
    for (const ProbeLine& line : probe()) {
        if (line.fields[0] != "tip") continue;
        // The text is the fourth field and the rest of the line.
        std::string text = line.fields.size() > 3 ? line.fields[3] : "";
        // Puts back the blank at which the line was split, so "Save" and "the file" become "Save
        // the file" again.
        if (!line.rest.empty()) text += " " + line.rest;
        tools.emplace_back(std::stoi(line.fields[2]), text);
    }
    // Stops the case on a different count, because the loop below indexes `order` by the tools
    // found.
    ASSERT_EQ(tools.size(), std::size(order));
    for (std::size_t i = 0; i < tools.size(); ++i) {
        EXPECT_EQ(tools[i].first, order[i]) << "tool " << i;
        EXPECT_EQ(tools[i].second, languageFileText(englishLanguageFile(), rowOf(order[i]).tipText, 1252))
            << "tool " << i;
    }
}

TEST_F(ToolbarProbeTest, OfThreeDroppedFilesOnlyTheFirstIsOpened)
{
    std::vector<ProbeLine> drops;
    for (const ProbeLine& line : probe())
        if (line.fields[0] == "drop") drops.push_back(line);
    // Has to hold before drops[0] is read.
    ASSERT_EQ(drops.size(), 1u) << "one open for the whole drop";
    EXPECT_EQ(drops[0].fields[1], std::to_string(IDM_OPEN));
    EXPECT_EQ(drops[0].fields[2], std::to_string(OPEN_DROPPED_FILE));
    EXPECT_EQ(drops[0].fields[3], "C:\\films\\first.srt");
}

TEST_F(ToolbarTest, ButtonsFollowTheOpenSourceAndTheWaitingResult)
{
    launchWithToolbar();
    // These six and the two below are the eight buttons the table has as disabled at the start.
    // The first group needs an open source, the second a result, so the case checks them once
    // before and once after a result exists.
    const int sourceSide[] = {IDC_TOOLBAR_MOVE_TIME, IDC_TOOLBAR_CONVERT, IDC_TOOLBAR_SYNCHRONIZE,
                              IDC_TOOLBAR_REPAIR,    IDC_TOOLBAR_SPLIT,   IDC_TOOLBAR_JOIN};
    const int outputSide[] = {IDC_TOOLBAR_SAVE, IDC_TOOLBAR_SAVE_AS};
    ASSERT_NE(openSource(fileIn("follow_folder", "four.srt", kSrtFile)), nullptr);
    ASSERT_TRUE(roundTrip(frame()));
    for (int id : sourceSide) EXPECT_TRUE(IsWindowEnabled(button(id))) << id << " with a source open";
    for (int id : outputSide) EXPECT_FALSE(IsWindowEnabled(button(id))) << id << " without a result";

    ASSERT_NE(openRepairedResult(fileIn("follow_lf", "lf.srt", kSrtFileWithLfEnds)), nullptr);
    for (int id : outputSide) EXPECT_TRUE(IsWindowEnabled(button(id))) << id << " with a result waiting";
    EXPECT_TRUE(IsWindowEnabled(toolbar())) << "the strip is back on after the command";
}

TEST_F(ToolbarTest, RestingTheMouseOnAButtonShowsItsTipFromTheLanguageFile)
{
    launchWithToolbar();
    for (int id : {IDC_TOOLBAR_OPEN, IDC_TOOLBAR_ADD_STAMP_LINE, IDC_TOOLBAR_SUBTITLE_INFORMATION, IDC_TOOLBAR_FORUM}) {
        SCOPED_TRACE(id);
        RECT place = screenRect(button(id));
        // Two stops inside the button, near its corner and then at its middle, so the mouse also
        // moves within the button before it rests.
        ASSERT_TRUE(holdCursorAt({place.left + 3, place.top + 3}));
        ASSERT_TRUE(holdCursorAt({(place.left + place.right) / 2, (place.top + place.bottom) / 2}));
        EXPECT_EQ(shownTip(processId(), 5000), languageFileText(englishLanguageFile(), rowOf(id).tipText, 1252));
        if (id == IDC_TOOLBAR_ADD_STAMP_LINE) holdForScreenshot();
        ASSERT_TRUE(holdCursorAt({5, 5}));
        // The old tip must be gone before the next button, or its text could be read as the next
        // one's.
        waitUntil([&] { return shownTip(processId(), 0).empty(); }, 3000);
    }
}

TEST_F(ToolbarTest, AFileDroppedOnTheToolbarOpensAsTheFirstSource)
{
    launchWithToolbar();
    const std::string first = fileIn("drop_first", "first.srt", kSrtFile);
    const std::string second = fileIn("drop_second", "second.srt", kMicroDvdFile);
    // The later names are a different file in another format, given twice, so the caption, the
    // lines and the document count each show if anything but the first was opened.
    ASSERT_TRUE(postDrop(toolbar(), {first, second, second}));
    HWND source = waitForDocument(kSourceClass);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(windowText(source), " Source file: first.srt");
    const std::vector<std::string> shown = lines(source);
    ASSERT_EQ(shown.size(), 17u);
    EXPECT_EQ(shown[1], "00:00:01,500 --> 00:00:04,000");
    EXPECT_EQ(documentCount(), 1);
    EXPECT_TRUE(IsWindowEnabled(button(IDC_TOOLBAR_MOVE_TIME))) << "the commands are there as after the file dialog";
    // The folder is kept with its closing backslash, hence the + 1 after the last one found.
    EXPECT_EQ(productValue("LDIR1"), first.substr(0, first.rfind('\\') + 1));
    holdForScreenshot();
}

TEST_F(ToolbarTest, ADroppedNameTooLongForAPathIsRefusedAndNamed)
{
    launchWithToolbar();
    // 3 + 270 + 4 = 277 characters, more than the 260 of MAX_PATH.
    const std::string name = "C:\\" + std::string(270, 'x') + ".srt";
    ASSERT_TRUE(postDrop(toolbar(), {name}));
    MessageBoxSeen refusal = waitForMessageBox(processId(), "ERROR !");
    ASSERT_TRUE(refusal);
    // rfind from position 0 can match only at the very start, so this asks whether the message
    // begins with the full name.
    EXPECT_EQ(refusal.body.rfind(name, 0), 0u) << refusal.body;
    EXPECT_NE(refusal.body.find("There was a problem during accessing a file."), std::string::npos);
    pressButton(refusal.window, IDOK);
    EXPECT_EQ(documentCount(), 0);
}

class ToolbarButtonTest : public ToolbarTest, public ::testing::WithParamInterface<int> {};

// Clicks the button, then chooses its menu command: both open the same
// window. A command whose window is not part of this build is skipped.
TEST_P(ToolbarButtonTest, OpensWhatItsMenuCommandOpens)
{
    const ToolbarButtonRow& row = rowOf(GetParam());
    launchWithToolbar();
    ASSERT_NE(openSource(fileIn("button_folder", "four.srt", kSrtFile)), nullptr);
    ASSERT_TRUE(roundTrip(frame()));
    // The source is opened first because some of the listed buttons are disabled without one. Save
    // and Save As are not in the list of values: they also need a result and would fail here.
    ASSERT_TRUE(IsWindowEnabled(button(row.button)));

    std::vector<HWND> before = dialogs(processId());
    clickControl(toolbar(), row.button);
    HWND fromButton = newDialog(processId(), before, 2500);
    const std::string buttonCaption = fromButton ? windowText(fromButton) : "";
    // The button's dialog is closed before the list is taken again, so that the menu command
    // starts from the same state and its dialog counts as new.
    if (fromButton) ASSERT_TRUE(closeDialog(fromButton));

    before = dialogs(processId());
    postCommand(frame(), row.command);
    HWND fromMenu = newDialog(processId(), before, 2500);
    // Skipped only when neither way opens a window. If just the button did, the next check fails;
    // if just the menu did, its caption is compared with an empty one.
    if (!fromMenu && !fromButton) GTEST_SKIP() << "command " << row.command << " shows no window in this build";
    ASSERT_NE(fromMenu, nullptr);
    EXPECT_EQ(windowText(fromMenu), buttonCaption);
    EXPECT_TRUE(closeDialog(fromMenu));
}

INSTANTIATE_TEST_SUITE_P(EveryButtonWithAWindow, ToolbarButtonTest,
                         ::testing::Values(IDC_TOOLBAR_OPEN, IDC_TOOLBAR_MOVE_TIME, IDC_TOOLBAR_CONVERT,
                                           IDC_TOOLBAR_SYNCHRONIZE, IDC_TOOLBAR_REPAIR, IDC_TOOLBAR_ADD_STAMP_LINE,
                                           IDC_TOOLBAR_JOIN, IDC_TOOLBAR_SUBTITLE_INFORMATION,
                                           IDC_TOOLBAR_AVI_INFORMATION, IDC_TOOLBAR_CONFIGURATION),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // A parameter's name may hold only letters, digits and underscores
                             // and must be unique, which the id ensures: 1054 gives Button1054.
                             return "Button" + std::to_string(info.param);
                         });
