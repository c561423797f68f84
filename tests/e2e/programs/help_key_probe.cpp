// A command dialog as the program's dialogs are made (DialogBase with the
// move-time keyword), so the end-to-end tests can press F1 in it and watch
// what reaches the help viewer. It borrows the progress window's template;
// OK ends it. Exit code 0.
#include <windows.h>

#include "core/help_keywords.h"
#include "platform/platform.h"
#include "platform/win32/progress_window_ids.h"
#include "platform/win32/win32_platform.h"
#include "win32/dialog_base_win32.h"

namespace {

class HelpKeyProbeDialog : public DialogBase<HelpKeyProbeDialog> {
public:
    static constexpr int kTemplate = IDD_PROGRESS_WINDOW;
    static constexpr const char* kHelpKeyword = kHelpKeywordMoveTime;

protected:
    bool onInit() override
    {
        SetWindowTextA(window(), "help key probe");
        return true;
    }
};

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    Win32Platform win32(instance);
    installPlatform(&win32);
    HelpKeyProbeDialog dialog;
    dialog.runModal(nullptr);
    return 0;
}
