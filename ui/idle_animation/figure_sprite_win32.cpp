#include "ui/idle_animation/figure_sprite_win32.h"

#include "ui/idle_animation/idle_animation_rules.h"

namespace {

// Destination AND NOT source: clears the screen where the mask is white.
constexpr DWORD kClearUnderMask = 0x220326;

}  // namespace

FigureSprite::FigureSprite(HDC screen, int figureBitmap, int maskBitmap) : screen_(screen)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    figure_.reset(LoadBitmapW(instance, MAKEINTRESOURCEW(figureBitmap)));
    mask_.reset(LoadBitmapW(instance, MAKEINTRESOURCEW(maskBitmap)));
    background_.reset(CreateCompatibleBitmap(screen, kFigureSize, kFigureSize));
    if (!screen || !figure_ || !mask_ || !background_) return;
    figureCanvas_ = std::make_unique<BitmapCanvas>(screen, figure_.get());
    maskCanvas_ = std::make_unique<BitmapCanvas>(screen, mask_.get());
    backgroundCanvas_ = std::make_unique<BitmapCanvas>(screen, background_.get());
    // The figure's surroundings become black, so OR-ing it adds only the figure.
    BitBlt(figureCanvas_->dc(), 0, 0, kFigureSize, kFigureSize, maskCanvas_->dc(), 0, 0, SRCAND);
    ready_ = true;
}

void FigureSprite::draw(int x, int y)
{
    if (!ready_) return;
    x_ = x;
    y_ = y;
    BitBlt(backgroundCanvas_->dc(), 0, 0, kFigureSize, kFigureSize, screen_, x, y, SRCCOPY);
    BitBlt(screen_, x, y, kFigureSize, kFigureSize, maskCanvas_->dc(), 0, 0, kClearUnderMask);
    BitBlt(screen_, x, y, kFigureSize, kFigureSize, figureCanvas_->dc(), 0, 0, SRCPAINT);
    // On the screen now, not when the system next gets round to it.
    GdiFlush();
    drawn_ = true;
}

void FigureSprite::erase()
{
    if (!drawn_) return;
    BitBlt(screen_, x_, y_, kFigureSize, kFigureSize, backgroundCanvas_->dc(), 0, 0, SRCCOPY);
    GdiFlush();
    drawn_ = false;
}
