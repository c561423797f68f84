// The stamp-line dialog, driven as a user: the proposed texts, Apply
// changes, the stored position clicked at opening, the stamp-lines added to
// the open file now, a stamp already there, and the automatic stamp in the
// next move-time result.
#include "operations/move_time/move_time_dialog_ids.h"
#include "operations/stamp_line/stamp_line_dialog_ids.h"
#include "tests/e2e/command_dialog_fixture.h"
#include "tests/e2e/command_dialog_support.h"

using namespace e2e;
using namespace documents;

namespace {

// The fixed part of the proposed text; the program puts " | " and the registered owner after it,
// which is why the case sets an owner of its own.
const std::string kProposedStart = "Synchronization of text file with video:";
const std::string kProposedEnd = "This subtitle was tuned up using Sublira. | http://www.sublira.example/";

constexpr const char* kWindowsKey = "Software\\Microsoft\\Windows\\CurrentVersion";

// The system's registered owner, set for one case and put back after it.
class RegisteredOwner {
public:
    // Reads the present owner before overwriting it, since the destructor has nothing else to
    // restore from. Writing under HKEY_LOCAL_MACHINE normally needs administrator rights.
    explicit RegisteredOwner(const std::string& owner)
    {
        char old[520] = {};
        DWORD size = sizeof old;
        had_ = RegGetValueA(HKEY_LOCAL_MACHINE, kWindowsKey, "RegisteredOwner", RRF_RT_REG_SZ, nullptr, old, &size) ==
               ERROR_SUCCESS;
        old_ = old;
        set(owner);
    }
    ~RegisteredOwner()
    {
        // had_ tells an empty owner from none at all: a value that was not there is deleted again
        // rather than left behind empty.
        if (had_)
            set(old_);
        else
            RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kWindowsKey, "RegisteredOwner");
    }

private:
    static void set(const std::string& owner)
    {
        // REG_SZ data includes the terminating null, so a name of 10 characters is stored as 11
        // bytes.
        RegSetKeyValueA(HKEY_LOCAL_MACHINE, kWindowsKey, "RegisteredOwner", REG_SZ, owner.c_str(),
                        static_cast<DWORD>(owner.size() + 1));
    }
    bool had_ = false;
    std::string old_;
};

class StampLineTest : public CommandDialogTest {
protected:
    // Both stamp-lines chosen in the dialog and applied, the automatic stamp
    // switched on or left off; the dialog closed again.
    void applyBothStamps(bool automatic)
    {
        HWND dialog = openCommandDialog(IDM_ADD_STAMP_LINE);
        ASSERT_NE(dialog, nullptr);
        clickControl(dialog, IDC_STAMP_AT_BOTH);
        setControlText(dialog, IDC_STAMP_START_TEXT, "Opening credit");
        setControlText(dialog, IDC_STAMP_END_TEXT, "Closing credit");
        // A click toggles the switch, so it has to start unticked for automatic to mean what it
        // says.
        ASSERT_FALSE(isChecked(dialog, IDC_STAMP_AUTOMATIC));
        if (automatic) clickControl(dialog, IDC_STAMP_AUTOMATIC);
        // IDOK is Apply and leaves the dialog open; IDCANCEL closes it without undoing what was
        // applied.
        clickControl(dialog, IDOK);
        ASSERT_TRUE(pressButton(dialog, IDCANCEL));
    }

    static bool shows(const std::vector<std::string>& lines, const std::string& line)
    {
        // Whole lines are compared, so a stamp joined to other words on one line does not count.
        for (const std::string& shown : lines)
            if (shown == line) return true;
        return false;
    }
};

TEST_F(StampLineTest, ProposesItsTextsAndAppliesTheChosenSettings)
{
    // The owner is replaced before the program starts and restored when the case ends, also when
    // an ASSERT leaves it early.
    RegisteredOwner owner("Anna Kowal");
    launch();
    HWND dialog = openCommandDialog(IDM_ADD_STAMP_LINE);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(controlText(dialog, IDC_STAMP_START_TEXT), kProposedStart + " | Anna Kowal");
    EXPECT_EQ(controlText(dialog, IDC_STAMP_END_TEXT), kProposedEnd);
    EXPECT_FALSE(isEnabled(dialog, IDC_STAMP_START_TEXT));
    EXPECT_FALSE(isEnabled(dialog, IDC_STAMP_END_TEXT));
    // Nothing is chosen yet, so there is nothing to apply. Each text field opens up with the
    // position that uses it, and IDOK with the first change.
    EXPECT_FALSE(isEnabled(dialog, IDOK));
    EXPECT_FALSE(isEnabled(dialog, IDC_STAMP_ADD_NOW)) << "no file is open";
    EXPECT_FALSE(isChecked(dialog, IDC_STAMP_AUTOMATIC));

    clickControl(dialog, IDC_STAMP_AT_END);
    EXPECT_FALSE(isEnabled(dialog, IDC_STAMP_START_TEXT));
    EXPECT_TRUE(isEnabled(dialog, IDC_STAMP_END_TEXT));
    EXPECT_TRUE(isEnabled(dialog, IDOK)) << "a position chosen by the user is a change";
    setControlText(dialog, IDC_STAMP_END_TEXT, "Timing by the night shift");
    clickControl(dialog, IDC_STAMP_AUTOMATIC);
    holdForScreenshot();
    clickControl(dialog, IDOK);
    EXPECT_TRUE(IsWindow(dialog)) << "Apply changes keeps the dialog open";
    EXPECT_FALSE(isEnabled(dialog, IDOK));
    EXPECT_EQ(productValue("STOPKA_AUTO"), "1");
    // The end position is stored as 2; the beginning is 1, as the later case that starts from
    // stored settings uses it.
    EXPECT_EQ(productValue("STOPKA_SELECTION"), "2");
    EXPECT_EQ(productValue("STOPKA_KONIEC"), "Timing by the night shift");
    ASSERT_TRUE(pressButton(dialog, IDCANCEL));

    // Opened again: the stored position is clicked, which is not a change.
    dialog = openCommandDialog(IDM_ADD_STAMP_LINE);
    ASSERT_NE(dialog, nullptr);
    // The click on the stored position may come after the window appears, so the checks below wait
    // for its effect: the end text becoming enabled.
    ASSERT_TRUE(waitUntil([&] { return isEnabled(dialog, IDC_STAMP_END_TEXT); }));
    EXPECT_TRUE(isChecked(dialog, IDC_STAMP_AT_END));
    EXPECT_FALSE(isEnabled(dialog, IDC_STAMP_START_TEXT));
    EXPECT_EQ(controlText(dialog, IDC_STAMP_END_TEXT), "Timing by the night shift");
    EXPECT_TRUE(isChecked(dialog, IDC_STAMP_AUTOMATIC));
    EXPECT_FALSE(isEnabled(dialog, IDOK));
    // Typing in a text is a change too.
    setControlText(dialog, IDC_STAMP_END_TEXT, "Typed again");
    EXPECT_TRUE(isEnabled(dialog, IDOK));
    ASSERT_TRUE(pressButton(dialog, IDCANCEL));
    EXPECT_EQ(productValue("STOPKA_KONIEC"), "Timing by the night shift") << "Cancel stores nothing";
}

TEST_F(StampLineTest, AddsBothStampLinesToTheOpenFileAsTheCommandLineDoes)
{
    launch();
    HWND dialog = openCommandDialogOn(IDM_ADD_STAMP_LINE, "film.srt", kSrtFile);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(isEnabled(dialog, IDC_STAMP_ADD_NOW));
    clickControl(dialog, IDC_STAMP_AT_BOTH);
    setControlText(dialog, IDC_STAMP_START_TEXT, "Opening credit");
    setControlText(dialog, IDC_STAMP_END_TEXT, "Closing credit");
    clickControl(dialog, IDC_STAMP_ADD_NOW);
    // Unlike Apply, Add now closes the dialog.
    ASSERT_TRUE(waitUntilGone(dialog));

    HWND output = waitForDocument(kOutputClass);
    ASSERT_NE(output, nullptr);
    EXPECT_NE(document(kSourceClass), nullptr) << "the source stays beside its result";
    const std::vector<std::string> shown = lines(output);
    EXPECT_TRUE(shows(shown, "Opening credit"));
    EXPECT_TRUE(shows(shown, "Closing credit"));
    EXPECT_EQ(productValue("STOPKA_POCZATEK"), "") << "the texts are used, not stored";

    // The saved file must match what the stamp command makes of the same source and texts, so the
    // two ways in cannot drift apart unnoticed.
    EXPECT_EQ(saveResultAs("stamped.srt"),
              commandLineResult({"stamp", source(), "--start", "Opening credit", "--end", "Closing credit"}));
}

TEST_F(StampLineTest, AStampAlreadyAtTheEndIsReportedAndGivesNoResult)
{
    launch();
    // The last subtitle already has the text that is typed below; it is this match that brings the
    // warning.
    const std::string stamped =
        "1\r\n00:00:01,500 --> 00:00:04,000\r\nLine one\r\n\r\n"
        "2\r\n00:00:05,000 --> 00:00:06,000\r\nClosing credit\r\n\r\n";
    HWND dialog = openCommandDialogOn(IDM_ADD_STAMP_LINE, "film.srt", stamped);
    ASSERT_NE(dialog, nullptr);
    clickControl(dialog, IDC_STAMP_AT_END);
    setControlText(dialog, IDC_STAMP_END_TEXT, "Closing credit");
    clickControl(dialog, IDC_STAMP_ADD_NOW);

    MessageBoxSeen notice = waitForMessageBox(processId(), "WARNING !");
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice.body, "Closing credit\n\nOn the end of source file such stamp-line already exists.");
    ASSERT_TRUE(pressButton(notice.window, IDOK));
    // A missing output window means little while the frame may still be at work, so the frame has
    // to answer before the check.
    ASSERT_TRUE(roundTrip(frame()));
    EXPECT_EQ(document(kOutputClass), nullptr);
    EXPECT_EQ(fileBytes(source()), stamped);
}

TEST_F(StampLineTest, AutomaticStampAppearsInTheNextMoveTimeResult)
{
    launch();
    // An ASSERT that fails inside the helper returns from the helper alone; this wrapper ends the
    // case as well.
    ASSERT_NO_FATAL_FAILURE(applyBothStamps(true));
    ASSERT_EQ(productValue("STOPKA_AUTO"), "1");

    ASSERT_NE(openSource("film.srt", kSrtFile), nullptr);
    HWND output = moveOneSecondLater();
    ASSERT_NE(output, nullptr);
    const std::vector<std::string> shown = lines(output);
    EXPECT_TRUE(shows(shown, "Opening credit"));
    EXPECT_TRUE(shows(shown, "Closing credit"));
}

TEST_F(StampLineTest, AutomaticStampGoesIntoTheResultOnlyAndSurvivesMovingEarlier)
{
    // The settings are written straight to the store before the launch, with the position at the
    // beginning and no end text.
    setProductValue("STOPKA_AUTO", "1");
    setProductValue("STOPKA_SELECTION", "1");
    setProductValue("STOPKA_POCZATEK", "Opening credit");
    setProductValue("_CNF_ASK_3", "1");  // a result window closes without the question
    launch();
    ASSERT_NE(openSource("film.srt", kSrtFile), nullptr);

    // One second earlier: the first subtitle starts at 0.5 s and keeps its
    // place; the beginning stamp joins it at 0, with no question about lines
    // moved before the start.
    HWND dialog = openCommandDialog(IDM_MOVE_TIME);
    ASSERT_NE(dialog, nullptr);
    // One step of the bar is one second, so a subtitle at 1.5 s goes to 0.5 s.
    scrollBar(dialog, IDC_MOVE_SECONDS_BAR, SB_LINERIGHT);
    clickControl(dialog, IDC_MOVE_EARLIER);
    HWND output = okAndWaitForResult(dialog);
    ASSERT_NE(output, nullptr);
    EXPECT_FALSE(waitForMessageBox(processId(), "WARNING !", 500)) << "the stamp was moved before the start";
    const std::vector<std::string> shown = lines(output);
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(shown[1], "00:00:00,000 --> 00:00:03,000");
    EXPECT_EQ(shown[2], "Opening credit");
    EXPECT_EQ(shown[3], "Line one");
    holdForScreenshot();

    // The source was not stamped: with the stamp switched off the next
    // command's result has none.
    PostMessageA(output, WM_CLOSE, 0, 0);
    // The old result must be gone, or its window could be taken for the new one.
    ASSERT_TRUE(waitUntilGone(output));
    // The program is still running, so the command has to read the switch anew for this to take
    // effect.
    setProductValue("STOPKA_AUTO", "0");
    output = moveOneSecondLater();
    ASSERT_NE(output, nullptr);
    EXPECT_FALSE(shows(lines(output), "Opening credit"));
    EXPECT_EQ(lines(output).size(), lines(document(kSourceClass)).size());
}

TEST_F(StampLineTest, SwitchedOffTheMoveTimeResultHasNoStamp)
{
    launch();
    ASSERT_NO_FATAL_FAILURE(applyBothStamps(false));
    ASSERT_EQ(productValue("STOPKA_AUTO"), "0");

    ASSERT_NE(openSource("film.srt", kSrtFile), nullptr);
    HWND output = moveOneSecondLater();
    ASSERT_NE(output, nullptr);
    const std::vector<std::string> shown = lines(output);
    // Equal line counts also catch a stamp that came in with other words.
    EXPECT_EQ(shown.size(), lines(document(kSourceClass)).size());
    EXPECT_FALSE(shows(shown, "Opening credit"));
    EXPECT_FALSE(shows(shown, "Closing credit"));
}

}  // namespace
