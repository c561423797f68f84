// ui/configuration/configuration_dialog.cpp — the tab control and the one
// page it shows at a time, made when its tab is chosen and ended when
// another is.
#include "ui/configuration/configuration_dialog.h"

#include <commctrl.h>

#include <iterator>
#include <memory>

#include "core/help_keywords.h"
#include "core/language_texts.h"
#include "core/text_ids.h"
#include "ui/configuration/configuration_dialog_ids.h"
#include "ui/configuration/language_page.h"
#include "ui/configuration/switch_page.h"
#include "win32/control_texts_win32.h"
#include "win32/dialog_base_win32.h"

namespace {

constexpr ControlText kTexts[] = {
    {kDialogCaption, kTextConfigurationCaption},
};

// The tabs in their order; the index of each is the page it shows.
enum Tab { kImportantSettingsTab, kConfirmationsTab, kLanguagesTab };
constexpr int kTabTexts[] = {kTextImportantSettingsTab, kTextConfirmationsTab, kTextLanguagesTab};

// Where a page sits in the dialog's client area, in pixels, and how much
// smaller than the tab control it is.
constexpr int kPageLeft = 15;
constexpr int kPageTop = 35;
constexpr int kPageNarrower = 9;
constexpr int kPageLower = 30;

class ConfigurationDialog : public Dialog {
public:
    ConfigurationDialog() : Dialog(IDD_CONFIGURATION, kHelpKeywordConfiguration, kTexts) {}

protected:
    bool onInit() override
    {
        for (int tab = 0; tab < static_cast<int>(std::size(kTabTexts)); ++tab)
            addTabItem(tabs(), tab, text(kTabTexts[tab]));
        openPage(kImportantSettingsTab);
        return true;
    }

    bool onOk() override
    {
        closeSwitchPage();
        return true;
    }

    bool onCancel() override
    {
        closeSwitchPage();
        return true;
    }

    bool onNotify(const NMHDR& notification) override
    {
        if (notification.idFrom != IDC_CONFIGURATION_TABS || notification.code != TCN_SELCHANGE) return false;
        closePage();
        openPage(static_cast<int>(SendMessageW(tabs(), TCM_GETCURSEL, 0, 0)));
        return true;
    }

private:
    HWND tabs() const { return control(IDC_CONFIGURATION_TABS); }

    void openPage(int tab)
    {
        switch (tab) {
        case kImportantSettingsTab: page_ = createSwitchPage(window(), SwitchPageKind::ImportantSettings); break;
        case kConfirmationsTab: page_ = createSwitchPage(window(), SwitchPageKind::Confirmations); break;
        case kLanguagesTab: page_ = createLanguagePage(window()); break;
        default: page_.reset(); break;
        }
        if (!page_) return;
        RECT area{};
        GetWindowRect(tabs(), &area);
        SetWindowPos(page_->window(), HWND_TOP, kPageLeft, kPageTop, area.right - area.left - kPageNarrower,
                     area.bottom - area.top - kPageLower, SWP_SHOWWINDOW);
    }

    // The page offers to save what it changed and ends.
    void closePage()
    {
        if (page_ && page_->window()) SendMessageW(page_->window(), WM_CONFIGURATION_PAGE_LEAVING, 0, 0);
        page_.reset();
    }

    // The dialog ends: a switch page still offers to save; the Languages
    // page has stored its choices already.
    void closeSwitchPage()
    {
        const int tab = static_cast<int>(SendMessageW(tabs(), TCM_GETCURSEL, 0, 0));
        if (tab == kImportantSettingsTab || tab == kConfirmationsTab) closePage();
    }

    std::unique_ptr<Dialog> page_;
};

}  // namespace

void showConfigurationDialog(HWND frame)
{
    ConfigurationDialog dialog;
    dialog.runModal(frame);
}
