/*
 * Shows a film by driving an MCI window through a single handle, which is null while no film is
 * open. Opening first drops any earlier film, then creates the window, loads the file, switches it
 * to frames and places it. The playback calls do nothing without a window, so callers may use them
 * before a film is opened or after one is refused.
 */
#include "player/film_view_win32.h"

#include <vfw.h>

#include <cstring>

#include "core/text_ids.h"

namespace {

// The largest rectangle of the picture's proportions inside `area`, centred.
RECT fitted(const RECT& area, int width, int height)
{
    const int areaWidth = area.right - area.left;
    const int areaHeight = area.bottom - area.top;
    if (width <= 0 || height <= 0) return area;
    int shownWidth = areaWidth;
    // Full width is tried first. In a 400 x 300 area a 640 x 272 picture becomes 400 x 170, 65
    // down; a 320 x 480 one would need height 600, so it becomes 200 x 300, 100 in from the left.
    int shownHeight = MulDiv(areaWidth, height, width);
    if (shownHeight > areaHeight) {
        shownHeight = areaHeight;
        shownWidth = MulDiv(areaHeight, width, height);
    }
    RECT result;
    result.left = area.left + (areaWidth - shownWidth) / 2;
    result.top = area.top + (areaHeight - shownHeight) / 2;
    result.right = result.left + shownWidth;
    result.bottom = result.top + shownHeight;
    return result;
}

}  // namespace

FilmView::~FilmView()
{
    close();
}

bool FilmView::open(HWND parent, const RECT& area, const std::string& path, int width, int height, FilmProblem& problem)
{
    close();
    const DWORD style = WS_CHILD | WS_VISIBLE | MCIWNDF_NOMENU | MCIWNDF_NOPLAYBAR | MCIWNDF_NOERRORDLG |
                        MCIWNDF_NOAUTOSIZEWINDOW;
    window_ = MCIWndCreateA(parent, GetModuleHandleA(nullptr), style, nullptr);
    if (!window_) {
        problem = {kTextFilmNoVideoWindow, {}};
        return false;
    }
    if (MCIWndOpen(window_, path.c_str(), 0) != 0) {
        char words[256] = {};
        MCIWndGetError(window_, words, sizeof words);
        problem = {kTextFilmDeviceRefuses, {words[0] ? words : "?"}};
        // Only after the error words are read, since they come from this window.
        close();
        return false;
    }
    // From here on seek and position count in frames, as the callers expect.
    MCIWndUseFrames(window_);
    const RECT shown = fitted(area, width, height);
    // Above the placeholder it covers.
    SetWindowPos(window_, HWND_TOP, shown.left, shown.top, shown.right - shown.left, shown.bottom - shown.top, 0);
    seek(0);
    return true;
}

void FilmView::close()
{
    if (!window_) return;
    MCIWndClose(window_);
    // MCIWndClose only closes the device; the window itself must be destroyed too.
    DestroyWindow(window_);
    window_ = nullptr;
}

void FilmView::play()
{
    if (window_) MCIWndPlay(window_);
}

void FilmView::pause()
{
    if (window_) MCIWndPause(window_);
}

void FilmView::stop()
{
    if (!window_) return;
    MCIWndStop(window_);
    seek(0);
}

bool FilmView::playing() const
{
    if (!window_) return false;
    return MCIWndGetMode(window_, nullptr, 0) == MCI_MODE_PLAY;
}

void FilmView::seek(long frame)
{
    if (window_) MCIWndSeek(window_, frame);
}

long FilmView::position() const
{
    return window_ ? MCIWndGetPosition(window_) : 0;
}
