// setup/progress_page/progress_page.cpp — the copying, shown as it goes.
#include "setup/progress_page/progress_page.h"

#include <commctrl.h>

#include <string>

#include "core/language_texts.h"
#include "core/messages.h"
#include "core/product.h"
#include "core/text_ids.h"
#include "platform/win32/wide_text_win32.h"
#include "setup/copying_thread_win32.h"
#include "setup/progress_page/progress_page_ids.h"
#include "win32/control_texts_win32.h"
#include "win32/dialog_base_win32.h"

namespace {

constexpr ControlText kTexts[] = {
    {IDC_PROGRESS_GROUP, kTextProgressBarTitle},
    {IDC_PROGRESS_STATUS_GROUP, kTextProgressStatusTitle},
    {IDC_PROGRESS_WORKING, kTextProgressWorkingStatus},
};

class ProgressPage : public Dialog {
public:
    explicit ProgressPage(const InstallChoice& choice) : Dialog(IDD_PROGRESS_PAGE, nullptr, kTexts), choice_(choice) {}
    ~ProgressPage() override
    {
        if (thread_) {
            WaitForSingleObject(thread_, INFINITE);
            CloseHandle(thread_);
        }
    }
    bool failed() const { return failed_; }

protected:
    bool onInit() override
    {
        SendDlgItemMessageW(window(), IDC_PROGRESS_BAR, PBM_SETRANGE, 0, MAKELPARAM(0, 100));
        thread_ = startCopying(window(), choice_);
        if (!thread_) fail(text(kTextSetupNotInstalled));
        return true;
    }

    // The copying cannot be stopped half-way: Escape and the close box do nothing.
    bool onCancel() override { return false; }

    INT_PTR onMessage(UINT message, WPARAM, LPARAM lParam, bool& handled) override
    {
        handled = true;
        switch (message) {
        case kCopyProgress:
            SendDlgItemMessageW(window(), IDC_PROGRESS_BAR, PBM_SETRANGE, 0, MAKELPARAM(0, 100));
            SendDlgItemMessageW(window(), IDC_PROGRESS_BAR, PBM_SETPOS, static_cast<WPARAM>(lParam), 0);
            return TRUE;
        case kCopyStatus: showStatus(widenSystemText(reinterpret_cast<const char*>(lParam))); return TRUE;
        case kCopyRegistryStatus: showStatus(widen(text(kTextSetupCreatingRegistry))); return TRUE;
        case kCopyDone: end(IDOK); return TRUE;
        case kCopyFileFailed:
            fail(std::string(text(kTextSetupFileNotOpened)) + "\n\n" + reinterpret_cast<const char*>(lParam));
            return TRUE;
        case kCopyRegistryFailed: fail(textWith(kTextSetupKeyNotCreated, {machineKeyName(kProductKey)})); return TRUE;
        default: handled = false; return 0;
        }
    }

private:
    // A path the copying names is in the system's code page, a language text in the language's.
    void showStatus(const std::wstring& status)
    {
        SetDlgItemTextW(window(), IDC_PROGRESS_STATUS, status.c_str());
        UpdateWindow(window());
        Sleep(100);
    }

    void fail(const std::string& message)
    {
        showMessage(nullptr, message, kTextErrorCaption, Icon::Error, Buttons::Ok);
        failed_ = true;
        end(IDCANCEL);
    }

    const InstallChoice& choice_;
    HANDLE thread_ = nullptr;
    bool failed_ = false;
};

}  // namespace

PageEnd runProgressPage(HWND backdrop, const InstallChoice& choice)
{
    ProgressPage page(choice);
    const INT_PTR result = page.runModal(backdrop);
    // There is no Quit here: Escape and the close box do nothing, so a result other than IDOK,
    // including -1 for a dialog that could not be run, counts as a failure.
    if (page.failed() || result != IDOK) return PageEnd::Failed;
    return PageEnd::Forward;
}
