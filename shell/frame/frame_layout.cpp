/*
 * Takes both fixed strips off the client height, never going negative: 600 gives 545, 40 gives 0.
 */
#include "shell/frame/frame_layout.h"

int documentAreaHeight(int clientHeight)
{
    const int height = clientHeight - kToolbarStripHeight - kStatusBarRoom;
    return height > 0 ? height : 0;
}
