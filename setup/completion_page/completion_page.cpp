// setup/completion_page/completion_page.cpp — what to do once the files are in place.
#include "setup/completion_page/completion_page.h"

#include <shellapi.h>

#include <string>

#include "core/text_ids.h"
#include "setup/completion_page/completion_page_ids.h"
#include "setup/shortcuts_win32.h"
#include "win32/control_texts_win32.h"
#include "win32/dialog_base_win32.h"

namespace {

constexpr ControlText kTexts[] = {
    {IDC_COMPLETION_GROUP, kTextSetupCompleted},
    {IDC_COMPLETION_README, kTextSetupOpenReadme},
    {IDC_COMPLETION_LAUNCH, kTextSetupLaunch},
    {IDC_COMPLETION_DESKTOP, kTextSetupDesktopShortcut},
    {IDC_COMPLETION_START_MENU, kTextSetupStartMenuShortcut},
};

// Shows four boxes and carries out the ticked ones in onOk. The page keeps only a reference to the
// choice, so that object must live until the modal run ends.
class CompletionPage : public Dialog {
public:
    explicit CompletionPage(const InstallChoice& choice) : Dialog(IDD_COMPLETION_PAGE, nullptr, kTexts), choice_(choice)
    {
    }

protected:
    bool onInit() override
    {
        // The read-me box is not ticked here, so a user who changes nothing gets the program
        // started and both kinds of shortcut.
        setChecked(IDC_COMPLETION_LAUNCH, true);
        setChecked(IDC_COMPLETION_DESKTOP, true);
        setChecked(IDC_COMPLETION_START_MENU, true);
        return true;
    }

    // The checked actions, in this order.
    bool onOk() override
    {
        // Each box is tested on its own, and the result is true whatever the actions did: a
        // shortcut or program that fails does not hold the user on this page.
        if (isChecked(IDC_COMPLETION_README)) open("\\readme.txt");
        if (isChecked(IDC_COMPLETION_LAUNCH)) open("\\Sublira.exe");
        if (isChecked(IDC_COMPLETION_DESKTOP)) createDesktopShortcut(choice_);
        if (isChecked(IDC_COMPLETION_START_MENU)) createStartMenuShortcuts(choice_);
        return true;
    }

private:
    void open(const char* name)
    {
        // `name` brings its own leading backslash: "C:\Apps\Sublira" and "\readme.txt" give
        // "C:\Apps\Sublira\readme.txt".
        const std::string path = choice_.folder + name;
        // The "open" verb lets Windows pick the program for the read-me. The installation folder
        // is passed as the working directory, so Sublira does not start in setup's own.
        ShellExecuteA(window(), "open", path.c_str(), nullptr, choice_.folder.c_str(), SW_SHOWNORMAL);
    }

    const InstallChoice& choice_;
};

}  // namespace

void runCompletionPage(HWND backdrop, const InstallChoice& choice)
{
    CompletionPage page(choice);
    page.runModal(backdrop);
}
