/*
 * Turns the stored frame rectangle into an opening position and size, and reads and writes that
 * rectangle in the configuration.
 */
#include "shell/frame/frame_placement.h"

#include <algorithm>
#include <string>

#include "core/config_store.h"

FramePlacement placeFrame(const ScreenRectangle& stored, int fullScreenWidth, int fullScreenHeight)
{
    ScreenRectangle r = stored;
    FramePlacement placement;
    // With a full-screen area of 1920 x 1040, a stored (-8, -8, 1928, 1048) is 1936 wide, so it
    // becomes (42, 42, 1870, 990): 1828 x 948, maximised.
    if (r.right - r.left >= fullScreenWidth) {
        r.bottom = fullScreenHeight - 50;
        r.top += 50;
        r.left += 50;
        r.right = fullScreenWidth - 50;
        placement.maximised = true;
    }
    placement.x = r.left;
    placement.y = r.top;
    // Also catches an empty or inverted rectangle.
    placement.width = std::max(r.right - r.left, kFrameMinimumSize);
    placement.height = std::max(r.bottom - r.top, kFrameMinimumSize);
    return placement;
}

ScreenRectangle storedFrameRectangle()
{
    ScreenRectangle r;
    r.top = configInt("WINDOW_TOP");
    r.left = configInt("WINDOW_LEFT");
    r.right = configInt("WINDOW_RIGHT");
    r.bottom = configInt("WINDOW_BOTTOM");
    return r;
}

void storeFrameRectangle(const ScreenRectangle& r)
{
    configSet("WINDOW_LEFT", std::to_string(r.left));
    configSet("WINDOW_TOP", std::to_string(r.top));
    configSet("WINDOW_RIGHT", std::to_string(r.right));
    configSet("WINDOW_BOTTOM", std::to_string(r.bottom));
}
