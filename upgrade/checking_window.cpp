#include "upgrade/checking_window.h"

#include "upgrade/checking_window_ids.h"
#include "upgrade/upgrade_check.h"
#include "win32/control_texts_win32.h"
#include "win32/dialog_base_win32.h"

namespace {

// The checker's own words (upgradeText), not Sublira's language texts.
constexpr ControlText kTexts[] = {
    {kDialogCaption, kTextUpgradeCaption},
    {IDC_UPGRADE_CHECKING_TEXT, kTextChecking},
};

}  // namespace

class CheckingWindow : public Dialog {
public:
    CheckingWindow() : Dialog(IDD_UPGRADE_CHECKING, nullptr, kTexts, upgradeText) {}
};

CheckingNotice::CheckingNotice() : window_(std::make_unique<CheckingWindow>())
{
    window_->createModeless(nullptr);
}

CheckingNotice::~CheckingNotice()
{
    // The body runs before window_ is released, so the dialog's object still exists while its
    // window is destroyed.
    if (window_->window()) DestroyWindow(window_->window());
}

HWND CheckingNotice::window() const
{
    return window_->window();
}
