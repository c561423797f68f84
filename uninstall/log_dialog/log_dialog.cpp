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

constexpr ControlText kTexts[] = {{kDialogCaption, 149}, {IDOK, 20}};

class RemovalLogDialog : public DialogBase<RemovalLogDialog> {
public:
    static constexpr int kTemplate = IDD_REMOVAL_LOG;
    static constexpr const char* kHelpKeyword = nullptr;

    explicit RemovalLogDialog(const std::string& log) : log_(log) {}

protected:
    bool onInit() override
    {
        applyControlTexts(window(), kTexts);
        HWND list = control(IDC_REMOVAL_LOG_LIST);
        // The paths are in the system's code page.
        for (const std::string& line : logLines(log_))
            SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(widenSystemText(line).c_str()));
        SendMessageW(list, LB_SETHORIZONTALEXTENT, 1400, 0);
        return true;
    }

private:
    const std::string& log_;
};

}  // namespace

void showRemovalLog(const std::string& log)
{
    RemovalLogDialog dialog(log);
    dialog.runModal(nullptr);
}
