/*
 * Selects a bitmap into a memory device context, and deselects it before deleting the context.
 */
#include "win32/gdi_holders_win32.h"

BitmapCanvas::BitmapCanvas(HDC compatibleWith, HBITMAP bitmap)
    : dc_(CreateCompatibleDC(compatibleWith)), previous_(SelectObject(dc_, bitmap))
{
}

BitmapCanvas::~BitmapCanvas()
{
    SelectObject(dc_, previous_);
    DeleteDC(dc_);
}
