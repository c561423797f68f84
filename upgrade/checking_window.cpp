/*
 * Ties a modeless dialog to the lifetime of a CheckingNotice: the constructor creates it, onInit
 * fills in its texts, and the destructor takes it down.
 */
#include "upgrade/checking_window.h"

#include "upgrade/checking_window_ids.h"
#include "upgrade/upgrade_check.h"
#include "win32/control_texts_win32.h"
#include "win32/dialog_base_win32.h"

class CheckingWindow : public DialogBase<CheckingWindow> {
public:
    static constexpr int kTemplate = IDD_UPGRADE_CHECKING;
    static constexpr const char* kHelpKeyword = nullptr;

protected:
    bool onInit() override
    {
        setControlText(window(), kDialogCaption, upgradeText(kTextUpgradeCaption));
        setControlText(window(), IDC_UPGRADE_CHECKING_TEXT, upgradeText(kTextChecking));
        return true;
    }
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
