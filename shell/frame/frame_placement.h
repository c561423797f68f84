// Where the frame opens: the rectangle stored at the last exit, with the
// rule for a frame that was left maximised and a minimum size.
#pragma once

struct ScreenRectangle {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct FramePlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool maximised = false;
};

constexpr int kFrameMinimumSize = 180;

// `fullScreenWidth` and `fullScreenHeight` are the full-screen client area
// (SM_CXFULLSCREEN, SM_CYFULLSCREEN). A stored rectangle at least as wide as
// that was left by a maximised frame: it opens maximised again, and its
// restored rectangle runs from the stored corner plus 50 to the full-screen
// size less 50.
FramePlacement placeFrame(const ScreenRectangle& stored, int fullScreenWidth, int fullScreenHeight);

// The stored rectangle of the configuration (WINDOW_LEFT, WINDOW_TOP,
// WINDOW_RIGHT, WINDOW_BOTTOM) and its storing at exit.
ScreenRectangle storedFrameRectangle();
void storeFrameRectangle(const ScreenRectangle& rectangle);
