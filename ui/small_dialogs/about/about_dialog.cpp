// ui/small_dialogs/about/about_dialog.cpp — the title, the compile line as
// the caption, and two link buttons that leave the box open.
#include "ui/small_dialogs/about/about_dialog.h"

#include <string>

#include "core/app_state.h"
#include "core/product.h"
#include "core/text_ids.h"
#include "platform/platform.h"
#include "ui/small_dialogs/about/about_dialog_ids.h"
#include "win32/control_texts_win32.h"
#include "win32/dialog_base_win32.h"

namespace {

constexpr ControlText kTexts[] = {
    {IDC_ABOUT_HOME_PAGE_GROUP, kTextHomePageGroup},
};

class AboutDialog : public Dialog {
public:
    AboutDialog() : Dialog(IDD_ABOUT, nullptr, kTexts) {}

protected:
    bool onInit() override
    {
        const AppState& state = appState();
        setWindowText(window(), state.textBuffer);
        setControlText(window(), IDC_ABOUT_TITLE_GROUP, state.titleText);
        setControlText(window(), IDC_ABOUT_HOME_PAGE, kHomePage);
        setControlText(window(), IDC_ABOUT_WRITE_TO_US, kContactAddress);
        SetFocus(control(IDOK));  // Enter closes the box rather than opening a page
        return false;
    }

    bool onCommand(int id, int code, HWND) override
    {
        if (code != BN_CLICKED) return false;
        if (id == IDC_ABOUT_HOME_PAGE) {
            platform().shellOpen(kHomePage, "");
            return true;
        }
        if (id == IDC_ABOUT_WRITE_TO_US) {
            // The button shows the bare address; the mailto: prefix is added only here, so that
            // the shell starts the mail program.
            platform().shellOpen(std::string("mailto:") + kContactAddress, "");
            return true;
        }
        return false;
    }
};

}  // namespace

void showAboutDialog(HWND frame)
{
    AboutDialog dialog;
    dialog.runModal(frame);
}
