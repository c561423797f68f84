// ui/small_dialogs/logo/logo_window.cpp — a borderless pop-up that bitmap
// 170 fills.
#include "ui/small_dialogs/logo/logo_window.h"

#include "core/app_state.h"
#include "platform/platform.h"
#include "ui/small_dialogs/logo/logo_window_ids.h"
#include "win32/dialog_base_win32.h"
#include "win32/gdi_holders_win32.h"

namespace {

// How long the logo stays once the frame is ready.
constexpr unsigned kLogoStaysMs = 2000;

class LogoWindow : public Dialog {
public:
    LogoWindow() : Dialog(IDD_LOGO_WINDOW, nullptr) {}

protected:
    bool onInit() override
    {
        // Zero sizes keep the bitmap's own dimensions. It is loaded without LR_SHARED, so picture_
        // has to free it.
        picture_.reset(static_cast<HBITMAP>(
            LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDB_LOGO), IMAGE_BITMAP, 0, 0, 0)));
        return false;
    }

    bool onCommand(int id, int, HWND) override
    {
        if (id != IDOK) return false;
        // The frame waits for this command to be handled, so it appears
        // only when the logo goes.
        platform().sleepMs(kLogoStaysMs);
        // Cleared before the window ends, so that the shared state does not keep a handle to a
        // window that is gone.
        appState().logoWindow = nullptr;
        end(IDOK);
        return true;
    }

    bool onPaint() override
    {
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(window(), &paint);
        RECT area{};
        GetClientRect(window(), &area);
        BITMAP size{};
        if (picture_ && GetObjectW(picture_.get(), sizeof size, &size)) {
            BitmapCanvas canvas(dc, picture_.get());
            SetStretchBltMode(dc, HALFTONE);
            StretchBlt(dc, 0, 0, area.right, area.bottom, canvas.dc(), 0, 0, size.bmWidth, size.bmHeight,
                       SRCCOPY | NOMIRRORBITMAP);  // the picture reads from the left in every language
        }
        EndPaint(window(), &paint);
        return true;
    }

private:
    GdiObject<HBITMAP> picture_;
};

}  // namespace

HWND createLogoWindow()
{
    // Static because the modeless window outlives this call and needs its object and picture
    // afterwards.
    static LogoWindow logo;
    HWND window = logo.createModeless(nullptr);
    if (!window) return nullptr;
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    // Sends WM_PAINT at once instead of leaving it until messages are next processed, which may be
    // late during start-up.
    UpdateWindow(window);
    return window;
}
