/*
 * Creates a real window whose procedure notes private messages and their arrival times for the
 * object that owns it. The window's user data links the two: it is set once the window exists and
 * cleared before the window is destroyed, so messages outside that span are not recorded and none
 * reaches an object that is going away.
 */
#include "tests/e2e/waiting_window_stand_in.h"

namespace e2e {

namespace {
constexpr const char* kStandInClass = "SubliraWaitStandIn";
}

WaitingWindowStandIn::WaitingWindowStandIn()
{
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kStandInClass;
    RegisterClassA(&windowClass);  // a second registration fails harmlessly
    window_ = CreateWindowExA(0, kStandInClass, "abc_SL_", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 1, 1, nullptr,
                              nullptr, GetModuleHandleA(nullptr), nullptr);
    SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

WaitingWindowStandIn::~WaitingWindowStandIn()
{
    SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
    pump();
}

int WaitingWindowStandIn::count(UINT message) const
{
    int total = 0;
    for (const Received& one : received_) total += one.message == message ? 1 : 0;
    return total;
}

void WaitingWindowStandIn::pump()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

LRESULT CALLBACK WaitingWindowStandIn::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<WaitingWindowStandIn*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    // Both bounds are exclusive: WM_USER + 1 to WM_USER + 99 are kept, WM_USER itself is not.
    if (self && message > WM_USER && message < WM_USER + 100) self->received_.push_back({message, GetTickCount()});
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace e2e
