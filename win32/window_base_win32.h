// One window procedure for every class of window object: the object is made
// at WM_NCCREATE by `T::attach(window)` (null: the window gets the default
// handling alone), kept in GWLP_USERDATA, handed every message through
// `T::handle`, and deleted after WM_NCDESTROY. No C++ exception unwinds
// through the system's code. T also names its default procedure
// (DefFrameProc for the frame, DefMDIChildProc for the documents):
//   static T* attach(HWND window);
//   static LRESULT byDefault(HWND, UINT, WPARAM, LPARAM);
//   LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
#pragma once

#include <windows.h>

template <class T>
LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* object = reinterpret_cast<T*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (message == WM_NCCREATE && !object) {
        object = T::attach(window);
        if (object) SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
    }
    if (!object) return T::byDefault(window, message, wParam, lParam);
    LRESULT result = 0;
    try {
        result = object->handle(message, wParam, lParam);
    } catch (...) {
        // The message is dropped.
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        delete object;
    }
    return result;
}
