// uninstall/log_dialog/log_dialog.cpp — what the removal did, line by line.
#include "uninstall/log_dialog/log_dialog.h"

#include <windows.h>

#include "core/text_ids.h"
#include "platform/win32/wide_text_win32.h"
#include "uninstall/log_dialog/log_dialog_ids.h"
#include "uninstall/removal_plan.h"
#include "win32/control_texts_win32.h"
#include "win32/dialog_base_win32.h"

namespace {

constexpr ControlText kTexts[] = {
    {kDialogCaption, kTextUninstallCaption},
};

class RemovalLogDialog : public Dialog {
public:
    explicit RemovalLogDialog(const std::string& log) : Dialog(IDD_REMOVAL_LOG, nullptr, kTexts), log_(log) {}

protected:
    bool onInit() override
    {
        HWND list = control(IDC_REMOVAL_LOG_LIST);
        // The paths are in the system's code page.
        for (const std::string& line : logLines(log_))
            SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(widenSystemText(line).c_str()));
        SendMessageW(list, LB_SETHORIZONTALEXTENT, 1400, 0);
        return true;
    }

private:
    // A reference, not a copy: the string must outlive the dialog. It does in showRemovalLog,
    // where runModal returns only after the dialog has closed.
    const std::string& log_;
};

}  // namespace

void showRemovalLog(const std::string& log)
{
    RemovalLogDialog dialog(log);
    // The uninstaller has no main window that could own the dialog.
    dialog.runModal(nullptr);
}
