#include "win32/time_order_win32.h"

#include <utility>
#include <vector>

void keepTimeOrder(HWND dialog, std::initializer_list<int> boxes)
{
    if (!(GetWindowLongW(dialog, GWL_EXSTYLE) & WS_EX_LAYOUTRTL)) return;
    // Each box's place in the dialog's own (mirrored) coordinates.
    std::vector<HWND> controls;
    std::vector<RECT> places;
    for (const int id : boxes) {
        HWND box = GetDlgItem(dialog, id);
        if (!box) return;
        RECT place{};
        GetWindowRect(box, &place);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
        if (place.left > place.right) std::swap(place.left, place.right);
        controls.push_back(box);
        places.push_back(place);
    }
    // The first box takes the last one's place, and so on.
    const std::size_t count = controls.size();
    for (std::size_t i = 0; i < count; ++i) {
        const RECT& place = places[count - 1 - i];
        SetWindowPos(controls[i], nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
}
