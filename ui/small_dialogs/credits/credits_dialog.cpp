// ui/small_dialogs/credits/credits_dialog.cpp — the language versions and
// a link to the page about translating.
#include "ui/small_dialogs/credits/credits_dialog.h"

#include "core/app_state.h"
#include "core/product.h"
#include "core/text_ids.h"
#include "platform/platform.h"
#include "ui/small_dialogs/credits/credits_dialog_ids.h"
#include "win32/control_texts_win32.h"
#include "win32/dialog_base_win32.h"

namespace {

constexpr ControlText kTexts[] = {
    {IDC_CREDITS_LANGUAGES_GROUP, kTextTranslatorsGroup},
    {IDC_CREDITS_TRANSLATE_GROUP, kTextTranslationHelpGroup},
};

class CreditsDialog : public Dialog {
public:
    CreditsDialog() : Dialog(IDD_CREDITS, nullptr, kTexts) {}

protected:
    bool onInit() override
    {
        setWindowText(window(), appState().titleText);
        setControlText(window(), IDC_CREDITS_TRANSLATION_PAGE, kTranslationPage);
        SetFocus(control(IDOK));  // Enter closes the box rather than opening a page
        return false;
    }

    bool onCommand(int id, int code, HWND) override
    {
        // This id has the same number as the about box's home page button, which does no harm
        // since control ids need to be unique only within one dialog.
        if (id != IDC_CREDITS_TRANSLATION_PAGE || code != BN_CLICKED) return false;
        platform().shellOpen(kTranslationPage, "");
        return true;
    }
};

}  // namespace

void showCreditsDialog(HWND frame)
{
    CreditsDialog dialog;
    dialog.runModal(frame);
}
