// Stands in for the file that later Windows versions keep as winhlp32.exe
// only to tell the user the help viewer is not included: its version
// resource calls it a stub (help_viewer_stub.rc). Unlike that file it takes
// the help calls for a few seconds (a window of the viewer's class), so a
// program that took it for a viewer would hand it the call and open nothing
// else, which the case would see.
#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = "MS_WINHELP";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowA("MS_WINHELP", "stub", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, instance, nullptr);
    const DWORD end = GetTickCount() + 5000;
    MSG message;
    while (GetTickCount() < end) {
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
        Sleep(20);
    }
    DestroyWindow(window);
    return 0;
}
