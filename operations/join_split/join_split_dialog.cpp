// operations/join_split/join_split_dialog.cpp — the reference time, and the
// amount as a number or as a clock (with the frame rate for MicroDVD).
#include "operations/join_split/join_split_dialog.h"

#include <string>

#include "core/app_state.h"
#include "core/help_keywords.h"
#include "core/language_texts.h"
#include "core/messages.h"
#include "core/text_ids.h"
#include "operations/join_split/join_split_dialog_ids.h"
#include "operations/join_split/join_split_rules.h"
#include "operations/work/join_split.h"
#include "operations/work/standard_file_functions.h"
#include "operations/work/work_files.h"
#include "win32/control_texts_win32.h"
#include "win32/dialog_base_win32.h"
#include "win32/time_order_win32.h"

namespace {

// The amount box takes up to 100 characters, the others fewer.
constexpr int kCountLimit = 100;
constexpr int kFieldLimit = 20;

constexpr ControlText kJoinTexts[] = {
    {kDialogCaption, kTextJoinCaption},
    {IDC_JOIN_SPLIT_REFERENCE_GROUP, kTextJoinReferenceGroup},
    {IDC_JOIN_SPLIT_BY_CLOCK, kTextJoinByClock},
    {IDC_JOIN_SPLIT_CLOCK_LABEL, kTextClockGroup},
    {IDC_JOIN_SPLIT_CLOCK_GROUP, kTextClockGroup},
    {IDC_JOIN_SPLIT_FRAME_RATE_GROUP, kTextFrameRateGroup},
};
constexpr ControlText kSplitTexts[] = {
    {kDialogCaption, kTextSplitCaption},           {IDC_JOIN_SPLIT_REFERENCE_GROUP, kTextSplitReferenceGroup},
    {IDC_JOIN_SPLIT_BY_CLOCK, kTextSplitByClock},  {IDC_JOIN_SPLIT_CLOCK_LABEL, kTextClockGroup},
    {IDC_JOIN_SPLIT_CLOCK_GROUP, kTextClockGroup}, {IDC_JOIN_SPLIT_FRAME_RATE_GROUP, kTextFrameRateGroup},
};

// The way by a number, named for the source's unit.
struct CountTexts {
    int inFrames;
    int inTpos;
};
constexpr CountTexts kJoinCountTexts{kTextJoinByFrames, kTextJoinByTpos};
constexpr CountTexts kSplitCountTexts{kTextSplitByFrames, kTextSplitByTpos};

// Ties a field that amountFrom can reject to its edit box. onInit walks the table to set the
// length limits, and refuse walks it to find the box to hand back. AmountField::Choice has no row,
// because it belongs to no single box.
struct AmountControl {
    AmountField field;
    int control;
};
constexpr AmountControl kAmountControls[] = {
    {AmountField::Count, IDC_JOIN_SPLIT_COUNT},          {AmountField::Hours, IDC_JOIN_SPLIT_HOURS},
    {AmountField::Minutes, IDC_JOIN_SPLIT_MINUTES},      {AmountField::Seconds, IDC_JOIN_SPLIT_SECONDS},
    {AmountField::FrameRate, IDC_JOIN_SPLIT_FRAME_RATE},
};

// One dialog serves both joining and splitting; the caller supplies the template, the texts and
// the reference time. onInit fills the fields, onCommand records which way the user picked, and
// onOk turns the typed text into an amount. The caller reads amount() after runModal returns IDOK.
class JoinSplitDialog : public Dialog {
public:
    JoinSplitDialog(int templateId, const char* helpKeyword, ControlTexts texts, const CountTexts& countTexts,
                    int reference)
        : Dialog(templateId, helpKeyword, texts), countTexts_(countTexts), reference_(reference)
    {
    }

    // Stays 0 until onOk has accepted an entry, and is in the source's own unit, frames or tpos.
    int amount() const { return amount_; }

private:
    bool onInit() override
    {
        // Read first, because the labels, the shown reference and later the use of the frame rate
        // all depend on it.
        frameBased_ = sourceIsFrameBased();
        setControlText(window(), IDC_JOIN_SPLIT_UNIT_GROUP, text(frameBased_ ? kTextFramesGroup : kTextTposGroup));
        setControlText(window(), IDC_JOIN_SPLIT_BY_COUNT,
                       text(frameBased_ ? countTexts_.inFrames : countTexts_.inTpos));

        const ReferenceShown shown = referenceShown(reference_, frameBased_);
        setControlText(window(), IDC_JOIN_SPLIT_REFERENCE, shown.count);
        setControlText(window(), IDC_JOIN_SPLIT_REFERENCE_CLOCK, shown.clock);
        // Both ways start out filled with the reference time, so accepting either one unchanged
        // moves by about that time. No way is chosen yet, though: way_ stays None until a radio is
        // clicked.
        setControlText(window(), IDC_JOIN_SPLIT_COUNT, shown.count);
        setControlText(window(), IDC_JOIN_SPLIT_HOURS, shown.hours);
        setControlText(window(), IDC_JOIN_SPLIT_MINUTES, shown.minutes);
        setControlText(window(), IDC_JOIN_SPLIT_SECONDS, shown.seconds);
        keepTimeOrder(window(), {IDC_JOIN_SPLIT_HOURS, IDC_JOIN_SPLIT_MINUTES, IDC_JOIN_SPLIT_SECONDS});
        for (const AmountControl& field : kAmountControls)
            SendMessageW(control(field.control), EM_LIMITTEXT,
                         field.field == AmountField::Count ? kCountLimit : kFieldLimit, 0);
        return true;
    }

    bool onCommand(int id, int code, HWND) override
    {
        // Only a click on one of the two radios is handled here; everything else is passed back as
        // not handled.
        if (code != BN_CLICKED || (id != IDC_JOIN_SPLIT_BY_COUNT && id != IDC_JOIN_SPLIT_BY_CLOCK)) return false;
        way_ = id == IDC_JOIN_SPLIT_BY_COUNT ? AmountWay::Count : AmountWay::Clock;
        const bool byCount = way_ == AmountWay::Count;
        enable(IDC_JOIN_SPLIT_COUNT, byCount);
        for (int clockField : {IDC_JOIN_SPLIT_HOURS, IDC_JOIN_SPLIT_MINUTES, IDC_JOIN_SPLIT_SECONDS})
            enable(clockField, !byCount);
        // The rate is needed only to turn a clock into frames; a clock becomes tpos at a fixed ten
        // per second.
        enable(IDC_JOIN_SPLIT_FRAME_RATE, !byCount && frameBased_);
        // Both radios are set from the same flag, so exactly one is checked and it agrees with
        // way_.
        setChecked(IDC_JOIN_SPLIT_BY_COUNT, byCount);
        setChecked(IDC_JOIN_SPLIT_BY_CLOCK, !byCount);
        return true;
    }

    bool onOk() override
    {
        // All the fields are collected as typed, including the disabled ones; the chosen way goes
        // along so that amountFrom can tell which of them count.
        AmountEntry entry;
        entry.way = way_;
        entry.frameBased = frameBased_;
        entry.count = controlText(window(), IDC_JOIN_SPLIT_COUNT);
        entry.hours = controlText(window(), IDC_JOIN_SPLIT_HOURS);
        entry.minutes = controlText(window(), IDC_JOIN_SPLIT_MINUTES);
        entry.seconds = controlText(window(), IDC_JOIN_SPLIT_SECONDS);
        entry.frameRate = controlText(window(), IDC_JOIN_SPLIT_FRAME_RATE);
        AmountField bad = AmountField::None;
        const int amount = amountFrom(entry, bad);
        // A refused entry leaves amount_ as it was, and the false result reports that OK was not
        // accepted.
        if (bad != AmountField::None) {
            refuse(bad);
            return false;
        }
        amount_ = amount;
        return true;
    }

    // No way chosen, or nothing typed: the user is asked for the choice and
    // its amount. The rate gets its own message; a number names the radio it
    // belongs to and what was typed. The field is handed back either way.
    void refuse(AmountField bad)
    {
        if (bad == AmountField::Choice) {
            showTextMessage(window(), kTextChooseAmountWay, kTextWarningCaption, Icon::Warning, Buttons::Ok);
            // With no way chosen the focus goes to the first radio; with one chosen but left blank
            // it goes to that way's first box.
            const int focus = way_ == AmountWay::None    ? IDC_JOIN_SPLIT_BY_COUNT
                              : way_ == AmountWay::Count ? IDC_JOIN_SPLIT_COUNT
                                                         : IDC_JOIN_SPLIT_HOURS;
            SetFocus(control(focus));
            return;
        }
        for (const AmountControl& field : kAmountControls) {
            if (field.field != bad) continue;
            if (bad == AmountField::FrameRate) {
                showTextMessage(window(), kTextInvalidFrameRate, kTextInvalidValueCaption, Icon::Error, Buttons::Ok);
            } else {
                // Every numeric field except the count belongs to the clock radio. Typing "xx" as
                // minutes shows that radio's caption, an empty line and "xx".
                const int radio = bad == AmountField::Count ? IDC_JOIN_SPLIT_BY_COUNT : IDC_JOIN_SPLIT_BY_CLOCK;
                const std::string body = controlText(window(), radio) + "\n\n" + controlText(window(), field.control);
                showMessage(window(), body, kTextInvalidValueCaption, Icon::Warning, Buttons::Ok);
            }
            SetFocus(control(field.control));
            // Selects the whole text, so that the next typing replaces the rejected value.
            SendMessageW(control(field.control), EM_SETSEL, 0, -1);
            return;
        }
    }

    CountTexts countTexts_;
    // In the source's unit, as read from the standard file; used only to fill the fields.
    int reference_;
    bool frameBased_ = false;
    AmountWay way_ = AmountWay::None;
    int amount_ = 0;
};

}  // namespace

void showJoinDialog(HWND frame)
{
    // The reference is the start of the first file's last record, worked out before the dialog
    // opens. Nothing is joined unless the dialog ends with OK.
    JoinSplitDialog dialog(IDD_JOIN, kHelpKeywordJoin, kJoinTexts, kJoinCountTexts, joinReferenceTime());
    if (dialog.runModal(frame) == IDOK) joinFiles(dialog.amount());
}

void showSplitDialog(HWND frame)
{
    const AppState& state = appState();
    // The selected record begins the second part; the first part needs one
    // record before it and the second at least the selected one.
    const int firstSecondRecord = splitRecordIndex(state.selectedLine);
    // Index 0 would leave the first part empty, so the command ends here without a message.
    if (firstSecondRecord < 1) return;
    // This is the index of the last record, not the number of records. With 9, cutting at 9 leaves
    // one record for the second part, while 10 is refused with a message.
    const int lastRecord = countRecords(state.standardFile1);
    if (lastRecord < 0) return;
    if (firstSecondRecord > lastRecord) {
        showTextMessage(frame, kTextSplitLine, kTextWarningCaption, Icon::Warning, Buttons::Ok);
        return;
    }
    JoinSplitDialog dialog(IDD_SPLIT, kHelpKeywordSplit, kSplitTexts, kSplitCountTexts,
                           splitReferenceTime(firstSecondRecord));
    // The same record index that gave the reference time is used for the cut, so the amount
    // offered and the split agree.
    if (dialog.runModal(frame) == IDOK) splitFile(firstSecondRecord, dialog.amount());
}
