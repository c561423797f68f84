// setup/backdrop_window.cpp — the window behind the installer's pages.
#include "setup/backdrop_window.h"

#include <string>

#include "platform/win32/wide_text_win32.h"
#include "setup/install_plan.h"
#include "setup/setup_flow_win32.h"
#include "setup/setup_ids.h"
#include "win32/gdi_holders_win32.h"
#include "win32/window_base_win32.h"

namespace {

// Posted by the window to itself, so the pages start from the message loop and not inside window
// creation.
constexpr UINT kRunPages = WM_USER + 10;
constexpr int kStripWidth = 7;
const wchar_t kClassName[] = L"setup";

// State and drawing of one backdrop window. Its messages run in a fixed order: creation posts
// kRunPages, the pages run to their end, and the window then destroys itself, which ends the loop.
class Backdrop {
public:
    static Backdrop* attach(HWND window) { return new Backdrop(window); }
    static LRESULT byDefault(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    // Static, so it does not depend on the life of the window's object.
    static int exitCode;

    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message) {
        case WM_CREATE:
            strip_.reset(LoadBitmapW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDB_BACKDROP_STRIP)));
            PostMessageW(window_, kRunPages, 0, 0);
            return 0;
        case kRunPages:
            // Stored before DestroyWindow, which sends WM_DESTROY before it returns; that handler
            // passes the code to PostQuitMessage.
            exitCode = runInstallerPages(window_);
            DestroyWindow(window_);
            return 0;
        case WM_PAINT: paint(); return 0;
        case WM_DESTROY: PostQuitMessage(exitCode); return 0;
        default: return DefWindowProcW(window_, message, wParam, lParam);
        }
    }

private:
    explicit Backdrop(HWND window) : window_(window) {}

    void paint()
    {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window_, &paint);
        RECT client;
        GetClientRect(window_, &client);
        // Without the bitmap the title is still drawn, on the class's white background.
        if (strip_) {
            BITMAP size{};
            GetObjectW(strip_.get(), sizeof size, &size);
            BitmapCanvas canvas(dc, strip_.get());
            // The extra round covers the remainder: 1920 / 7 is 274, so strips 0 to 274 reach 1925
            // pixels. Each is stretched to the full height.
            for (int x = 0; x <= client.right / kStripWidth; ++x)
                StretchBlt(dc, x * kStripWidth, 0, kStripWidth, client.bottom, canvas.dc(), 0, 0, size.bmWidth,
                           size.bmHeight, SRCCOPY);
        }
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        // Three and a half times the height of the font already in the device context: 16 gives
        // 56.
        GdiObject<HFONT> font(CreateFontW(metrics.tmHeight * 7 / 2, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE,
                                          DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                          DEFAULT_PITCH, L"Times New Roman"));
        const HGDIOBJ previous = SelectObject(dc, font.get());
        SetBkMode(dc, TRANSPARENT);
        const std::wstring title = widenSystemText(kProductTitle);
        // The black copy goes first, 4 pixels right of and 3 below the white one, and so looks
        // like its shadow.
        SetTextColor(dc, RGB(0, 0, 0));
        TextOutW(dc, 15, 10, title.c_str(), static_cast<int>(title.size()));
        SetTextColor(dc, RGB(255, 255, 255));
        TextOutW(dc, 11, 7, title.c_str(), static_cast<int>(title.size()));
        // A font cannot be deleted while selected, so the earlier one goes back before the
        // holder's scope ends.
        SelectObject(dc, previous);
        EndPaint(window_, &paint);
    }

    HWND window_;
    GdiObject<HBITMAP> strip_;
};

int Backdrop::exitCode = 0;

}  // namespace

bool registerBackdropClass(HINSTANCE instance)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // Any change of size repaints everything, as the strips are stretched to the window's height.
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = windowProcedure<Backdrop>;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_SETUP));
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = kClassName;
    return RegisterClassExW(&windowClass) != 0;
}

// Needs registerBackdropClass first, since the window is created by that class name. Returns 1
// when creation fails.
int runBackdrop(HINSTANCE instance)
{
    HWND window = CreateWindowExW(0, kClassName, L"setup", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                  CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
    if (!window) return 1;
    ShowWindow(window, SW_SHOWMAXIMIZED);
    UpdateWindow(window);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // WM_QUIT carries the value given to PostQuitMessage, here the pages' exit code.
    return static_cast<int>(message.wParam);
}
