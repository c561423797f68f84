// operations/repair/repair_dialog.cpp — "What to repair ?": one button for
// each repair, and the advanced settings of the lengthening repair.
#include "operations/repair/repair_dialog.h"

#include "core/app_state.h"
#include "core/help_keywords.h"
#include "core/text_ids.h"
#include "operations/repair/lengthen_settings_dialog.h"
#include "operations/repair/repair_dialog_ids.h"
#include "operations/work/commands.h"
#include "operations/work/fix_line_ends.h"
#include "win32/control_texts_win32.h"
#include "win32/dialog_base_win32.h"

namespace {

constexpr ControlText kTexts[] = {
    {kDialogCaption, kTextRepairCaption},
    {IDC_REPAIR_LINE_ENDS_GROUP, kTextLineEndsGroup},
    {IDC_REPAIR_LINE_ENDS, kTextRepairIt},
    {IDC_REPAIR_ORDER_GROUP, kTextSortGroup},
    {IDC_REPAIR_ORDER, kTextRepairIt},
    {IDC_REPAIR_LENGTHEN_GROUP, kTextLengthenGroup},
    {IDC_REPAIR_DEFAULT_LENGTHEN, kTextDefaultLengthen},
    {IDC_REPAIR_ADVANCED_LENGTHEN, kTextAdvancedLengthen},
};

enum class Repair { None, LineEnds, Order, DefaultLengthen, AdvancedLengthen };

class RepairDialog : public Dialog {
public:
    RepairDialog() : Dialog(IDD_REPAIR, kHelpKeywordRepair, kTexts) {}

    Repair chosen() const { return chosen_; }
    const LengthenSettings& settings() const { return settings_; }

private:
    bool onCommand(int id, int code, HWND) override
    {
        if (code != BN_CLICKED) return false;
        switch (id) {
        case IDC_REPAIR_LINE_ENDS: return choose(Repair::LineEnds);
        case IDC_REPAIR_ORDER: return choose(Repair::Order);
        case IDC_REPAIR_DEFAULT_LENGTHEN: return choose(Repair::DefaultLengthen);
        case IDC_REPAIR_ADVANCED_LENGTHEN:
            if (askLengthenSettings(window(), settings_)) return choose(Repair::AdvancedLengthen);
            SetForegroundWindow(window());
            return true;
        default: return false;
        }
    }

    // The repair runs once the dialog has gone.
    bool choose(Repair repair)
    {
        chosen_ = repair;
        end(IDOK);
        return true;
    }

    Repair chosen_ = Repair::None;
    LengthenSettings settings_;
};

}  // namespace

void showRepairDialog(HWND frame)
{
    RepairDialog dialog;
    if (dialog.runModal(frame) != IDOK) return;
    switch (dialog.chosen()) {
    case Repair::LineEnds:
        // The repaired copy is already in the source's format.
        fixLineEnds(appState().sourcePath);
        break;
    case Repair::Order: runSortByStart(); break;
    case Repair::DefaultLengthen: runLengthenShortLines(LengthenSettings{}, true); break;
    case Repair::AdvancedLengthen: runLengthenShortLines(dialog.settings(), false); break;
    case Repair::None: break;
    }
}
