// operations/move_time/move_time_dialog.cpp — the clock form (hours, minutes,
// seconds) and the count form (frames or TPOS), and the direction.
#include "operations/move_time/move_time_dialog.h"

#include <cstdio>
#include <string>

#include "core/app_state.h"
#include "core/help_keywords.h"
#include "core/language_texts.h"
#include "core/text_ids.h"
#include "formats/format_handler.h"
#include "formats/format_table.h"
#include "operations/move_time/move_time_dialog_ids.h"
#include "operations/move_time/move_time_rules.h"
#include "operations/work/commands.h"
#include "platform/win32/wide_text_win32.h"
#include "win32/control_texts_win32.h"
#include "win32/dialog_base_win32.h"
#include "win32/radio_buttons_win32.h"

// onScroll hands the system's raw scroll codes to the rules as plain ints, and the rules number
// them on their own without the Windows headers. These checks stop the build if the two numberings
// differ.
static_assert(static_cast<int>(ScrollRequest::LineLeft) == SB_LINELEFT, "scroll codes");
static_assert(static_cast<int>(ScrollRequest::PageRight) == SB_PAGERIGHT, "scroll codes");
static_assert(static_cast<int>(ScrollRequest::ThumbTrack) == SB_THUMBTRACK, "scroll codes");

namespace {

// The format radios of one dialog, by format code 1..8.
constexpr RadioButton kClockFormatRadios[] = {
    {Clock2, IDC_MOVE_FORMAT_CLOCK2},     {Clock1, IDC_MOVE_FORMAT_CLOCK1},
    {MicroDvd, IDC_MOVE_FORMAT_MICRODVD}, {Mpl2, IDC_MOVE_FORMAT_MPL2},
    {Srt, IDC_MOVE_FORMAT_SRT},           {SubViewer1, IDC_MOVE_FORMAT_SUBVIEWER1},
    {Ssa, IDC_MOVE_FORMAT_SSA},           {SubViewer2, IDC_MOVE_FORMAT_SUBVIEWER2},
};
// Differs from the clock table only in the SubViewer2 radio, which has its own control id in the
// count template.
constexpr RadioButton kCountFormatRadios[] = {
    {Clock2, IDC_MOVE_FORMAT_CLOCK2},     {Clock1, IDC_MOVE_FORMAT_CLOCK1},
    {MicroDvd, IDC_MOVE_FORMAT_MICRODVD}, {Mpl2, IDC_MOVE_FORMAT_MPL2},
    {Srt, IDC_MOVE_FORMAT_SRT},           {SubViewer1, IDC_MOVE_FORMAT_SUBVIEWER1},
    {Ssa, IDC_MOVE_FORMAT_SSA},           {SubViewer2, IDC_MOVE_COUNT_FORMAT_SUBVIEWER2},
};

constexpr ControlText kClockTexts[] = {
    {kDialogCaption, kTextMoveTimeCaption},
    {IDC_MOVE_FILE_NAME_GROUP, kTextFileNameGroup},
    {IDC_MOVE_FORMAT_GROUP, kTextFileFormatGroup},
    {IDC_MOVE_DIRECTION_GROUP, kTextDirectionGroup},
    {IDC_MOVE_ADJUSTMENT_GROUP, kTextTimeAdjustmentGroup},
    {IDC_MOVE_SECONDS_GROUP, kTextSecondsGroup},
    {IDC_MOVE_MINUTES_GROUP, kTextMinutesGroup},
    {IDC_MOVE_HOURS_GROUP, kTextHoursGroup},
    {IDC_MOVE_LATER, kTextLater},
    {IDC_MOVE_EARLIER, kTextEarlier},
};
// The unit group is left out because its text depends on the source format; onInit of the count
// form sets it.
constexpr ControlText kCountTexts[] = {
    {kDialogCaption, kTextMoveTimeCaption},
    {IDC_MOVE_FILE_NAME_GROUP, kTextFileNameGroup},
    {IDC_MOVE_FORMAT_GROUP, kTextFileFormatGroup},
    {IDC_MOVE_DIRECTION_GROUP, kTextDirectionGroup},
    {IDC_MOVE_ADJUSTMENT_GROUP, kTextAdjustmentGroup},
    {IDC_MOVE_LATER, kTextLater},
    {IDC_MOVE_EARLIER, kTextEarlier},
};

void setNumber(HWND dialog, int controlId, int value)
{
    setControlText(dialog, controlId, std::to_string(value));
}

// The range is set first because SetScrollPos holds the position to the range in force. Only the
// second call redraws, so the bar is painted once.
void setBar(HWND dialog, int barId, int maximum, int position)
{
    HWND bar = GetDlgItem(dialog, barId);
    SetScrollRange(bar, SB_CTL, 0, maximum, FALSE);
    SetScrollPos(bar, SB_CTL, position, TRUE);
}

// What the two forms share: the file name, the format radios, the direction
// radios and the summary's sign. The form adds its bars and its shift.
class MoveTimeDialog : public Dialog {
public:
    MoveTimeDialog(int templateId, ControlTexts texts, RadioButtons formatRadios)
        : Dialog(templateId, kHelpKeywordMoveTime, texts), formatRadios_(formatRadios)
    {
    }

    // Stays 0 until the form's onOk fills it, so it means something only after runModal has
    // returned IDOK.
    int shift() const { return shift_; }

protected:
    // Each form calls this from its own onInit. The radios are set to match later_, which starts
    // as true; a change to one start value needs the other changed too.
    void initCommon()
    {
        const AppState& state = appState();
        // A file name is in the system's code page, not the language's.
        SetWindowTextW(control(IDC_MOVE_FILE_NAME), widenSystemText(state.sourceTitle).c_str());
        showFixedChoice(window(), formatRadios_, state.sourceFormat, formatLabel);
        setChecked(IDC_MOVE_LATER, true);
        setChecked(IDC_MOVE_EARLIER, false);
    }

    bool onCommand(int id, int code, HWND) override
    {
        // Claims only clicks on the two direction radios; everything else is reported as not
        // handled.
        if (code != BN_CLICKED || (id != IDC_MOVE_LATER && id != IDC_MOVE_EARLIER)) return false;
        later_ = id == IDC_MOVE_LATER;
        // Both radios are set from later_, so exactly one is checked after each click.
        setChecked(IDC_MOVE_LATER, later_);
        setChecked(IDC_MOVE_EARLIER, !later_);
        // Only the sign of the summary changes, so this works for both forms without knowing their
        // bars: "+ 01:05:30" becomes "- 01:05:30". The shift itself takes its sign later, in onOk.
        setControlText(window(), IDC_MOVE_SUMMARY, withDirection(controlText(window(), IDC_MOVE_SUMMARY), later_));
        return true;
    }

    RadioButtons formatRadios_;
    bool later_ = true;
    int shift_ = 0;
};

// Three bars feed seconds_, minutes_ and hours_, and the value fields, the summary, the OK button
// and the shift are all worked out from these members. onScroll is the one place that changes them
// after the start.
class MoveTimeClockDialog : public MoveTimeDialog {
public:
    MoveTimeClockDialog() : MoveTimeDialog(IDD_MOVE_TIME_CLOCK, kClockTexts, kClockFormatRadios) {}

private:
    struct Bar {
        int barId;
        int valueId;
        ClockBar which;
    };
    // Ties each bar to the field showing its value and to the member behind it. onInit and
    // onScroll both walk the table.
    static constexpr Bar kBars[] = {
        {IDC_MOVE_SECONDS_BAR, IDC_MOVE_SECONDS_VALUE, ClockBar::Seconds},
        {IDC_MOVE_MINUTES_BAR, IDC_MOVE_MINUTES_VALUE, ClockBar::Minutes},
        {IDC_MOVE_HOURS_BAR, IDC_MOVE_HOURS_VALUE, ClockBar::Hours},
    };

    // Gives a reference, so onScroll can write the new value straight into the member. Hours
    // leaves the switch for the final return, which gives every path a result.
    int& valueOf(ClockBar which)
    {
        switch (which) {
        case ClockBar::Seconds: return seconds_;
        case ClockBar::Minutes: return minutes_;
        case ClockBar::Hours: break;
        }
        return hours_;
    }

    bool onInit() override
    {
        const int format = appState().sourceFormat;
        // Needed before the hours bar gets its range below, and kept because every later scroll is
        // held to the same limit.
        hoursMax_ = hoursLimit(format);
        initCommon();
        setBar(window(), IDC_MOVE_SECONDS_BAR, 59, 0);
        setBar(window(), IDC_MOVE_MINUTES_BAR, 59, 0);
        setBar(window(), IDC_MOVE_HOURS_BAR, hoursMax_, 0);
        for (const Bar& bar : kBars) setNumber(window(), bar.valueId, 0);
        setControlText(window(), IDC_MOVE_SUMMARY, clockSummary(true, 0, 0, 0));
        // All bars stand at 0, which would move nothing, so OK waits for the first value that is
        // not 0.
        enable(IDOK, false);
        return true;
    }

    bool onScroll(int barId, int request, int thumb) override
    {
        for (const Bar& bar : kBars) {
            if (bar.barId != barId) continue;
            int& value = valueOf(bar.which);
            const std::optional<int> next = clockBarValue(bar.which, value, request, thumb, hoursMax_);
            // The bar is known but the request changes nothing, as at the end of a scroll, so it
            // counts as handled and the display is left alone.
            if (!next) return true;
            value = *next;
            // A scroll bar control does not keep its thumb where it was dragged; the program has
            // to set the position itself. Setting it from the held value also pulls it back to the
            // limit.
            SetScrollPos(control(barId), SB_CTL, value, TRUE);
            setNumber(window(), bar.valueId, value);
            setControlText(window(), IDC_MOVE_SUMMARY, clockSummary(later_, hours_, minutes_, seconds_));
            // Follows the values in both directions: taking the last bar back to 0 disables OK
            // again.
            enable(IDOK, hours_ != 0 || minutes_ != 0 || seconds_ != 0);
            return true;
        }
        return false;
    }

    bool onOk() override
    {
        // Worked out only now, so it uses the direction and the values as they stand at OK, in
        // whatever order they were set.
        shift_ = clockShift(later_, hours_, minutes_, seconds_);
        return true;
    }

    int hoursMax_ = 0;
    int seconds_ = 0;
    int minutes_ = 0;
    int hours_ = 0;
};

// One count can be changed by the bar or by typing in the box. Both ways store count_, bring the
// other control into line and end in showCount, which updates the summary and OK. showingCount_
// keeps the box's own updates from being taken for typing.
class MoveTimeCountDialog : public MoveTimeDialog {
public:
    MoveTimeCountDialog() : MoveTimeDialog(IDD_MOVE_TIME_COUNT, kCountTexts, kCountFormatRadios) {}

private:
    bool onInit() override
    {
        const int format = appState().sourceFormat;
        // The count form serves MicroDVD and MPL2 only, so whatever is not MicroDVD here is
        // counted in TPOS.
        const bool frames = format == MicroDvd;
        // Kept for the life of the dialog because every summary ends with it; it must be set
        // before the first summary is built below.
        unit_ = text(frames ? kTextFramesUnit : kTextTposUnit);
        setControlText(window(), IDC_MOVE_UNIT_GROUP, text(frames ? kTextFramesGroup : kTextTposGroup));
        initCommon();
        setBar(window(), IDC_MOVE_COUNT_BAR, kCountMax, 0);
        // EM_LIMITTEXT limits what the user types or pastes, not what the program puts into the
        // box.
        SendMessageW(control(IDC_MOVE_COUNT_VALUE), EM_LIMITTEXT, kCountBoxLength, 0);
        showCountInBox();
        setControlText(window(), IDC_MOVE_SUMMARY, initialCountSummary(unit_));
        enable(IDOK, false);
        return true;
    }

    bool onScroll(int barId, int request, int thumb) override
    {
        if (barId != IDC_MOVE_COUNT_BAR) return false;
        const std::optional<int> next = countBarValue(count_, request, thumb);
        if (!next) return true;
        count_ = *next;
        SetScrollPos(control(barId), SB_CTL, count_, TRUE);
        // The guarded write keeps the box's EN_CHANGE from sending this value back through
        // takeTypedCount.
        showCountInBox();
        showCount();
        return true;
    }

    bool onCommand(int id, int code, HWND from) override
    {
        // The direction radios are still the base class's work, so other controls are passed on to
        // it. Every notification from the box ends here, though only EN_CHANGE has an effect.
        if (id != IDC_MOVE_COUNT_VALUE) return MoveTimeDialog::onCommand(id, code, from);
        if (code == EN_CHANGE && !showingCount_) takeTypedCount();
        return true;
    }

    // A number typed into the box moves the bar; what is no count, or lies
    // past the bar's range, is replaced by the count the box may hold.
    void takeTypedCount()
    {
        // Two cases rewrite the box. "12x" is no count, so count_ keeps its last value and the box
        // goes back to it; "45000" is held, so count_ and the box both become 30000.
        const std::optional<TypedCount> typed = typedCount(controlText(window(), IDC_MOVE_COUNT_VALUE));
        if (!typed || typed->held) {
            if (typed) count_ = typed->value;
            showCountInBox();
            // Replacing the text puts the caret at the start, so it is moved behind the last
            // digit, where typing can go on.
            const int end = GetWindowTextLengthW(control(IDC_MOVE_COUNT_VALUE));
            SendMessageW(control(IDC_MOVE_COUNT_VALUE), EM_SETSEL, end, end);
            MessageBeep(MB_OK);
        } else {
            // The box is not rewritten here, so a user can empty it, which counts as 0, and type a
            // new number without a "0" appearing in between.
            count_ = typed->value;
        }
        SetScrollPos(control(IDC_MOVE_COUNT_BAR), SB_CTL, count_, TRUE);
        showCount();
    }

    void showCountInBox()
    {
        // Setting an edit control's text sends EN_CHANGE before the call returns, so a flag that
        // is up only during the call is enough to hide the change from onCommand.
        showingCount_ = true;
        setNumber(window(), IDC_MOVE_COUNT_VALUE, count_);
        showingCount_ = false;
    }

    void showCount()
    {
        setControlText(window(), IDC_MOVE_SUMMARY, countSummary(later_, count_, unit_));
        // A count of 0 moves nothing, so OK is off for it, also when the box was just emptied.
        enable(IDOK, count_ != 0);
    }

    bool onOk() override
    {
        shift_ = countShift(later_, count_);
        return true;
    }

    // Room for one digit more than the limit has, so a number past it can be typed and held.
    static constexpr int kCountBoxLength = 6;

    std::string unit_;
    int count_ = 0;
    bool showingCount_ = false;
};

template <class T>
void runDialog(HWND frame)
{
    // The dialog object outlives its window, which is why the shift can still be read after
    // runModal. After anything but IDOK no line is moved.
    T dialog;
    if (dialog.runModal(frame) == IDOK) runMoveTime(dialog.shift());
}

}  // namespace

void showMoveTimeDialog(HWND frame)
{
    // Asks the rules and not the format directly, so the choice of form is kept in one place.
    if (usesCountDialog(appState().sourceFormat))
        runDialog<MoveTimeCountDialog>(frame);
    else
        runDialog<MoveTimeClockDialog>(frame);
}
