// ui/small_dialogs/donation/donation_dialog.cpp — the request, its picture
// button and the "never again" box; any of its buttons stores the answer.
#include "ui/small_dialogs/donation/donation_dialog.h"

#include "core/text_ids.h"
#include "platform/platform.h"
#include "ui/small_dialogs/donation/donate_picture_win32.h"
#include "ui/small_dialogs/donation/donation_dialog_ids.h"
#include "ui/small_dialogs/donation/donation_rules.h"
#include "win32/control_texts_win32.h"
#include "win32/dialog_base_win32.h"
#include "win32/gdi_holders_win32.h"

namespace {

constexpr ControlText kTexts[] = {
    {IDCANCEL, kTextCloseItem},
};

class DonationDialog : public Dialog {
public:
    explicit DonationDialog(bool polish) : Dialog(polish ? IDD_DONATION_POLISH : IDD_DONATION, nullptr, kTexts) {}

protected:
    bool onInit() override
    {
        setChecked(IDC_DONATION_NEVER_ASK, donationNeverAskStored());
        picture_.reset(makeDonatePicture(GetModuleHandleW(nullptr)));
        SendMessageW(control(IDC_DONATION_PICTURE), BM_SETIMAGE, IMAGE_BITMAP,
                     reinterpret_cast<LPARAM>(picture_.get()));
        return true;
    }

    bool onOk() override
    {
        platform().shellOpen(donationPage(), "");
        storeAnswer();
        return true;
    }

    bool onCancel() override
    {
        storeAnswer();
        return true;
    }

    bool onCommand(int id, int code, HWND) override
    {
        if (id != IDC_DONATION_PICTURE || code != BN_CLICKED) return false;
        SetFocus(control(IDOK));
        platform().shellOpen(donationPage(), "");
        // Has to come before end(), while the box can still be read.
        storeAnswer();
        end(IDOK);
        return true;
    }

private:
    void storeAnswer() { storeDonationAnswer(isChecked(IDC_DONATION_NEVER_ASK)); }

    GdiObject<HBITMAP> picture_;
};

}  // namespace

void showDonationDialog(HWND owner)
{
    DonationDialog dialog(donationInPolish());
    dialog.runModal(owner);
}
