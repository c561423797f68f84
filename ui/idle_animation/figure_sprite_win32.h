// A 32 x 32 figure drawn straight onto the screen over whatever is there:
// the area under it is saved first and put back when it moves on.
#pragma once

#include <windows.h>

#include <memory>

#include "win32/gdi_holders_win32.h"

class FigureSprite {
public:
    // The figure and its mask (white where the figure is) from the program's
    // bitmaps; ready() is false when either is missing.
    FigureSprite(HDC screen, int figureBitmap, int maskBitmap);
    bool ready() const { return ready_; }

    // Saves the area at (x, y), then draws the figure there through its mask.
    void draw(int x, int y);
    // Puts the area saved by the last draw back.
    void erase();

private:
    HDC screen_;
    GdiObject<HBITMAP> figure_;
    GdiObject<HBITMAP> mask_;
    GdiObject<HBITMAP> background_;
    std::unique_ptr<BitmapCanvas> figureCanvas_;
    std::unique_ptr<BitmapCanvas> maskCanvas_;
    std::unique_ptr<BitmapCanvas> backgroundCanvas_;
    bool ready_ = false;
    bool drawn_ = false;
    int x_ = 0;
    int y_ = 0;
};
