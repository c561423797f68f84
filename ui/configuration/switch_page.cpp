/*
 * Runs either switch page with one class, the kind choosing the dialog template and the set of
 * switches. Boxes are filled from the stored settings, clicks only raise the changed flag, and
 * values are written by the save button or by the question asked on leaving.
 */
#include "ui/configuration/switch_page.h"

#include "core/help_keywords.h"
#include "core/language_texts.h"
#include "core/text_ids.h"
#include "ui/configuration/configuration_dialog_ids.h"
#include "win32/control_texts_win32.h"

namespace {

constexpr ControlText kTexts[] = {
    {IDC_SWITCH_GROUP, kTextSwitchGroup},
    {IDC_SAVE_CHANGES, kTextSaveChanges},
};

class SwitchPage : public Dialog {
public:
    explicit SwitchPage(SwitchPageKind kind)
        : Dialog(kind == SwitchPageKind::ImportantSettings ? IDD_IMPORTANT_SETTINGS_PAGE : IDD_CONFIRMATIONS_PAGE,
                 kHelpKeywordConfiguration, kTexts),
          changes_(kind)
    {
    }

protected:
    bool onInit() override
    {
        for (const ConfigSwitch& entry : changes_.switches()) {
            setControlText(window(), entry.boxId, text(entry.textId));
            setChecked(entry.boxId, changes_.storedChecked(entry));
        }
        enable(IDC_SAVE_CHANGES, false);
        return false;
    }

    bool onCommand(int id, int code, HWND) override
    {
        if (code != BN_CLICKED) return false;
        if (id == IDC_SAVE_CHANGES) {
            changes_.save(boxChecked());
            enable(IDC_SAVE_CHANGES, false);
            return true;
        }
        // Any clicked control other than the save button counts as a changed box, and ticking a
        // box back does not lower the flag.
        changes_.markChanged();
        enable(IDC_SAVE_CHANGES, true);
        return true;
    }

    INT_PTR onMessage(UINT message, WPARAM, LPARAM, bool& handled) override
    {
        handled = message == WM_CONFIGURATION_PAGE_LEAVING;
        if (!handled) return 0;
        // Read first because leave() clears the flag.
        const bool asked = changes_.changed();
        // Must run before end(), since saving reads the boxes from the live window.
        changes_.leave(window(), boxChecked());
        if (asked) BringWindowToTop(GetParent(window()));
        end(0);
        return TRUE;
    }

private:
    SwitchPageChanges::BoxChecked boxChecked() const
    {
        return [this](int boxId) { return isChecked(boxId); };
    }

    SwitchPageChanges changes_;
};

}  // namespace

std::unique_ptr<Dialog> createSwitchPage(HWND dialog, SwitchPageKind kind)
{
    auto page = std::make_unique<SwitchPage>(kind);
    if (!page->createModeless(dialog)) return nullptr;
    return page;
}
