// operations/stamp_line/stamp_line_dialog.cpp — where the stamp-lines go,
// their texts and the automatic switch; applied, or added to the file now.
#include "operations/stamp_line/stamp_line_dialog.h"

#include "core/app_state.h"
#include "core/help_keywords.h"
#include "core/text_ids.h"
#include "operations/stamp_line/stamp_line_dialog_ids.h"
#include "operations/stamp_line/stamp_line_rules.h"
#include "operations/work/commands.h"
#include "platform/platform.h"
#include "win32/control_texts_win32.h"
#include "win32/dialog_base_win32.h"

namespace {

// The value the dialog ends with when the stamp-lines are to be added now.
constexpr INT_PTR kAddNow = IDC_STAMP_ADD_NOW;

constexpr ControlText kTexts[] = {
    {kDialogCaption, kTextMenuAddStampLine},
    {IDC_STAMP_WHERE_GROUP, kTextStampWhereGroup},
    {IDC_STAMP_AT_START, kTextStampAtStart},
    {IDC_STAMP_AT_END, kTextStampAtEnd},
    {IDC_STAMP_AT_BOTH, kTextStampAtBoth},
    {IDC_STAMP_START_LABEL, kTextStampStartLabel},
    {IDC_STAMP_END_LABEL, kTextStampEndLabel},
    {IDC_STAMP_AUTOMATIC, kTextStampAutomatic},
    {IDOK, kTextStampApply},
    {IDC_STAMP_ADD_NOW, kTextStampAddNow},
};

// Ties a radio button to the selection value it stands for. onInit searches the rows by selection,
// onCommand by control id.
struct PositionRadio {
    int control;
    int selection;
};
constexpr PositionRadio kRadios[] = {
    {IDC_STAMP_AT_START, kStampAtStart},
    {IDC_STAMP_AT_END, kStampAtEnd},
    {IDC_STAMP_AT_BOTH, kStampAtBoth},
};

class StampLineDialog : public Dialog {
public:
    StampLineDialog() : Dialog(IDD_STAMP_LINE, kHelpKeywordStampLine, kTexts) {}

    int selection() const { return selection_; }
    const std::string& startText() const { return startText_; }
    const std::string& endText() const { return endText_; }

private:
    bool onInit() override
    {
        initialising_ = true;
        const StampSettings settings = loadStampSettings(platform().registeredOwner());
        SendDlgItemMessageA(window(), IDC_STAMP_START_TEXT, EM_LIMITTEXT, kStampTextLimit, 0);
        SendDlgItemMessageA(window(), IDC_STAMP_END_TEXT, EM_LIMITTEXT, kStampTextLimit, 0);
        setControlText(window(), IDC_STAMP_START_TEXT, settings.startText);
        setControlText(window(), IDC_STAMP_END_TEXT, settings.endText);
        setChecked(IDC_STAMP_AUTOMATIC, settings.automatic);
        selection_ = settings.selection;
        // The stored position is clicked once as the dialog opens; that click
        // shows its texts without counting as a change.
        for (const PositionRadio& radio : kRadios) {
            if (radio.selection != selection_) continue;
            setChecked(radio.control, true);
            firstRadioClick_ = true;
            PostMessageA(window(), WM_COMMAND, MAKEWPARAM(radio.control, BN_CLICKED),
                         reinterpret_cast<LPARAM>(control(radio.control)));
        }
        enable(IDOK, false);
        enable(IDC_STAMP_ADD_NOW, canStampCurrentFile(appState()));
        initialising_ = false;
        return true;
    }

    bool onCommand(int id, int code, HWND) override
    {
        for (const PositionRadio& radio : kRadios) {
            if (radio.control != id || code != BN_CLICKED) continue;
            choosePosition(radio.selection);
            return true;
        }
        switch (id) {
        case IDC_STAMP_AUTOMATIC:
            if (code == BN_CLICKED) enable(IDOK, true);
            return true;
        case IDC_STAMP_START_TEXT:
        case IDC_STAMP_END_TEXT:
            if (code == EN_CHANGE && !initialising_) enable(IDOK, true);
            return true;
        case IDC_STAMP_ADD_NOW:
            if (code != BN_CLICKED) return true;
            {
                // Added to the file now: in its encoding, every letter as typed.
                const bool utf8 = appState().sourceEncoding.isUnicode();
                startText_ = controlSubtitleText(window(), IDC_STAMP_START_TEXT, utf8);
                endText_ = controlSubtitleText(window(), IDC_STAMP_END_TEXT, utf8);
                end(kAddNow);
            }
            return true;
        default: return false;
        }
    }

    void choosePosition(int selection)
    {
        selection_ = selection;
        // Position 1 enables just the beginning text, 2 just the end text, 3 both.
        enable(IDC_STAMP_START_TEXT, usesStartText(selection));
        enable(IDC_STAMP_END_TEXT, usesEndText(selection));
        if (firstRadioClick_)
            firstRadioClick_ = false;
        else
            enable(IDOK, true);
    }

    // "Apply changes.": stores the settings; the dialog stays open.
    bool onOk() override
    {
        // Nothing is left to apply until the next change enables the button again.
        enable(IDOK, false);
        StampSettings settings;
        settings.automatic = isChecked(IDC_STAMP_AUTOMATIC);
        settings.selection = selection_;
        settings.startText = controlText(window(), IDC_STAMP_START_TEXT);
        settings.endText = controlText(window(), IDC_STAMP_END_TEXT);
        storeStampSettings(settings);
        return false;
    }

    // 0 stands for no position, and neither text is used with it.
    int selection_ = 0;
    bool firstRadioClick_ = false;
    bool initialising_ = false;
    std::string startText_;
    std::string endText_;
};

}  // namespace

void showStampLineDialog(HWND frame)
{
    StampLineDialog dialog;
    if (dialog.runModal(frame) != kAddNow) return;
    // With position 1 and the texts "A" and "B", start is "A" and end is empty.
    const StampTexts texts = stampTextsFor(dialog.selection(), dialog.startText(), dialog.endText());
    runAddStampLines(texts.start, texts.end);
}
