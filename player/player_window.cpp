// The player's window: plays a film in frames, lets the user pick the frame
// where the line is spoken and sends that position to Sublira's waiting
// window, which it keeps alive meanwhile.
#include "player/player_window.h"

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "core/language_texts.h"
#include "platform/platform.h"
#include "platform/win32/wide_text_win32.h"
#include "player/cinevue_ids.h"
#include "player/film_position.h"
#include "player/film_probe_win32.h"
#include "player/film_view_win32.h"
#include "player/one_player_win32.h"
#include "player/player_texts.h"
#include "player/player_window_ids.h"
#include "player/stepped_playback.h"
#include "player/sublira_exchange.h"
#include "player/waiting_window_win32.h"
#include "win32/control_texts_win32.h"
#include "win32/dialog_base_win32.h"

namespace {

// Only fixed texts belong here. Jump labels, the speed value, the film name and the wait status
// depend on values or state and are set in code.
constexpr ControlText kTexts[] = {
    {kDialogCaption, kTextPlayerCaption},
    {IDC_PLAYER_CURRENT_GROUP, kTextCurrentPosition},
    {IDC_PLAYER_SELECTED_GROUP, kTextSelectedPosition},
    {IDC_PLAYER_CURRENT_TIME_LABEL, kTextTime},
    {IDC_PLAYER_SELECTED_TIME_LABEL, kTextTime},
    {IDC_PLAYER_CURRENT_FRAME_LABEL, kTextFrame},
    {IDC_PLAYER_SELECTED_FRAME_LABEL, kTextFrame},
    {IDC_PLAYER_CONTROL_GROUP, kTextControlPanel},
    {IDC_PLAYER_OPEN, kTextOpenFilm},
    {IDC_PLAYER_PLAY, kTextPlay},
    {IDC_PLAYER_PAUSE, kTextPause},
    {IDC_PLAYER_STOP, kTextStop},
    {IDC_PLAYER_QUICK_JUMP_LABEL, kTextQuickJump},
    {IDC_PLAYER_SPEED_LABEL, kTextSpeed},
    {IDC_PLAYER_SELECT, kTextLineIsPlaying},
    {IDC_PLAYER_LINE_GROUP, kTextLineToFind},
    {IDC_PLAYER_SEND, kTextSendPosition},
};

struct QuickJumpButton {
    int controlId;
    // Signed offset in tenths of a second. The same number makes the button's label and its jump,
    // so the two stay in step.
    long tenths;
};
constexpr QuickJumpButton kJumpButtons[] = {
    {IDC_PLAYER_JUMP_BACK_MINUTE, kQuickJumps[0]}, {IDC_PLAYER_JUMP_BACK_TEN_SECONDS, kQuickJumps[1]},
    {IDC_PLAYER_JUMP_BACK_SECOND, kQuickJumps[2]}, {IDC_PLAYER_JUMP_SECOND, kQuickJumps[3]},
    {IDC_PLAYER_JUMP_TEN_SECONDS, kQuickJumps[4]}, {IDC_PLAYER_JUMP_MINUTE, kQuickJumps[5]},
};

constexpr UINT_PTR kRefreshTimer = 1;
// Ten looks a second at the position; a look that finds the same frame changes nothing on screen.
constexpr UINT kRefreshMs = 100;
// Looks for Sublira's waiting window every second, so the player sees a
// new wait at once; the keep-alive goes every kKeepAliveIntervalMs.
constexpr UINT_PTR kWaitingTimer = 2;
// Shorter than the keep-alive interval, because keep-alives are sent from this timer's checks: one
// falls due after 4000 ms and goes out with the next check.
constexpr UINT kWaitingCheckMs = 1000;
// Drives playback at other speeds than normal.
constexpr UINT_PTR kStepTimer = 3;
// Sets only how often the clock is looked at. The frame is worked out from the time passed, so
// late ticks do not slow the film down.
constexpr UINT kStepMs = 20;
// Posted to itself once the window shows: opens the film used last.
constexpr UINT kOpenLastFilm = WM_APP + 1;

// Joins three things that change independently: the film in view_, the player's own playback in
// stepped_, and Sublira's waiting window. Three timers follow them. Film and selection changes go
// through showFilmState, position changes through refreshPosition, and changes of the wait through
// checkWaitingWindow.
class PlayerWindow : public Dialog {
public:
    // The rows' texts with the player's English words behind them (playerText).
    PlayerWindow() : Dialog(IDD_PLAYER, nullptr, kTexts, playerText) {}

protected:
    bool onInit() override;
    bool onOk() override { return false; }
    bool onCancel() override;
    bool onCommand(int id, int code, HWND control) override;
    bool onTimer(UINT_PTR timer) override;
    bool onScroll(int control, int code, int position) override;
    INT_PTR onMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;

private:
    void chooseFilm();
    void openFilm(const std::string& path, bool saySo);
    void refusedFilm(const std::string& path, const FilmProblem& problem);
    void showFilmState();
    void refreshPosition(bool always);
    void moveTo(long frame);
    void play();
    void pause();
    // Either the device runs by itself or stepped_ moves it by seeks, during which the device does
    // not report playing; both must be asked.
    bool playing() const { return view_.playing() || stepped_.running(); }
    void stepPlayback();
    void onPositionScroll(int code);
    void onSpeedScroll();
    void selectCurrent();
    void sendSelected();
    void checkWaitingWindow();
    // The line Sublira asks for, in its own letters whatever the code page.
    void showLineToFind();

    FilmView view_;
    SteppedPlayback stepped_;
    // Read when playback starts, to choose between the device and stepped_; a change during
    // playback needs a pause and a new start.
    int speed_ = kSpeeds[kNormalSpeedIndex];
    FilmShape film_;
    std::string filmPath_;
    // The frame last written to the controls, -1 for no film. It lets the refresh timer skip work
    // while nothing moves.
    long shownFrame_ = -1;
    // The frame chosen for sending, -1 for none; 0 is a valid choice, so tests compare with >= 0.
    long selectedFrame_ = -1;
    // True while the user drags the position slider, so that refreshes do not pull the thumb away
    // from the mouse.
    bool dragging_ = false;
    // The window found by the last check, kept to notice a change and to enable Send. Messages go
    // to a window looked up afresh.
    HWND waiting_ = nullptr;
    DWORD lastKeepAlive_ = 0;
    // False until the first check, which must set the status text even when no window is found and
    // waiting_ is null already.
    bool waitingChecked_ = false;
};

bool PlayerWindow::onInit()
{
    HICON icon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_CINEVUE));
    SendMessageA(window(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    SendMessageA(window(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    markPlayerWindow(window());
    for (const QuickJumpButton& button : kJumpButtons)
        setControlText(window(), button.controlId, quickJumpLabel(button.tenths));
    // The slider's positions are indices into the speeds, not speeds; speedAt turns one into the
    // other.
    SendDlgItemMessageA(window(), IDC_PLAYER_SPEED, TBM_SETRANGE, TRUE, MAKELPARAM(0, kSpeedCount - 1));
    SendDlgItemMessageA(window(), IDC_PLAYER_SPEED, TBM_SETPOS, TRUE, kNormalSpeedIndex);
    setControlText(window(), IDC_PLAYER_SPEED_VALUE, speedLabel(speedAt(kNormalSpeedIndex)));
    // Needed here because the first checkWaitingWindow leaves the line alone; only later waits
    // reload it there.
    showLineToFind();
    checkWaitingWindow();
    showFilmState();
    SetTimer(window(), kRefreshTimer, kRefreshMs, nullptr);
    SetTimer(window(), kWaitingTimer, kWaitingCheckMs, nullptr);
    PostMessageA(window(), kOpenLastFilm, 0, 0);
    return true;
}

bool PlayerWindow::onCancel()
{
    view_.close();
    return true;
}

bool PlayerWindow::onCommand(int id, int code, HWND)
{
    if (code != BN_CLICKED) return false;
    for (const QuickJumpButton& button : kJumpButtons) {
        if (button.controlId != id) continue;
        // Without a film the click is still taken, but nothing moves.
        if (view_.isOpen()) moveTo(jumpFrame(view_.position(), button.tenths, film_));
        return true;
    }
    switch (id) {
    case IDC_PLAYER_OPEN: chooseFilm(); return true;
    case IDC_PLAYER_PLAY: play(); return true;
    case IDC_PLAYER_PAUSE:
        pause();
        refreshPosition(true);
        return true;
    case IDC_PLAYER_STOP:
        // Ends stepped playback first. view_.stop() knows only the device, and a running step
        // timer would seek away from the first frame again.
        pause();
        view_.stop();
        refreshPosition(true);
        return true;
    case IDC_PLAYER_STEP_BACK:
    case IDC_PLAYER_STEP_FORWARD:
        if (!view_.isOpen()) return true;
        // moveTo resumes a film that was playing, so pausing beforehand makes a single step leave
        // the picture still.
        pause();
        moveTo(clampFrame(view_.position() + (id == IDC_PLAYER_STEP_BACK ? -1 : 1), film_));
        return true;
    case IDC_PLAYER_SELECT: selectCurrent(); return true;
    case IDC_PLAYER_SEND: sendSelected(); return true;
    default: return false;
    }
}

bool PlayerWindow::onTimer(UINT_PTR timer)
{
    switch (timer) {
    case kRefreshTimer: refreshPosition(false); return true;
    case kWaitingTimer: checkWaitingWindow(); return true;
    case kStepTimer: stepPlayback(); return true;
    default: return false;
    }
}

bool PlayerWindow::onScroll(int control, int code, int)
{
    switch (control) {
    case IDC_PLAYER_POSITION: onPositionScroll(code); return true;
    case IDC_PLAYER_SPEED: onSpeedScroll(); return true;
    default: return false;
    }
}

INT_PTR PlayerWindow::onMessage(UINT message, WPARAM, LPARAM, bool& handled)
{
    handled = true;
    switch (message) {
    case kOpenLastFilm: {
        const std::string last = lastFilm();
        if (last.empty())
            chooseFilm();
        else
            openFilm(last, true);
        return TRUE;
    }
    case WM_DESTROY:
        unmarkPlayerWindow(window());
        KillTimer(window(), kRefreshTimer);
        KillTimer(window(), kWaitingTimer);
        KillTimer(window(), kStepTimer);
        // The film's window is a child and still exists at this point. Closing it now clears its
        // handle, so the later destructor finds nothing to do.
        view_.close();
        // Lets the message go on to its usual handling as well.
        handled = false;
        return 0;
    default: handled = false; return 0;
    }
}

void PlayerWindow::chooseFilm()
{
    FileDialogRequest request;
    request.owner = window();
    request.filters = {{playerText(kTextAviFilesFilter), "*.avi"}};
    request.defaultExtension = "avi";
    // Starts in the folder of the open film, else of the film used last. "D:\Films\a.avi" gives
    // "D:\Films"; a path without a backslash gives no start folder.
    std::string path = filmPath_.empty() ? lastFilm() : filmPath_;
    const std::size_t folderEnd = path.find_last_of('\\');
    request.startFolder = folderEnd == std::string::npos ? std::string() : path.substr(0, folderEnd);
    std::string title;
    if (!platform().fileDialog(request, path, title)) return;
    openFilm(path, true);
}

// Probes the file before touching the current film, so a file that fails the probe leaves that
// film open. A refusal by the device comes later, when view_.open has already closed the old film,
// and so leaves no film at all.
void PlayerWindow::openFilm(const std::string& path, bool saySo)
{
    const FilmProbe probe = probeFilm(path);
    if (!probe.playable) {
        if (saySo) refusedFilm(path, probe.problem);
        return;
    }
    // Also stops the step timer, which would otherwise go on seeking in the new film by the old
    // film's clock.
    pause();
    FilmProblem problem;
    RECT area{};
    GetWindowRect(control(IDC_PLAYER_VIDEO_AREA), &area);
    // GetWindowRect gives screen coordinates, while a child window is placed in its parent's. The
    // rectangle is converted as two points.
    MapWindowPoints(nullptr, window(), reinterpret_cast<POINT*>(&area), 2);
    if (!view_.open(window(), area, path, probe.width, probe.height, problem)) {
        film_ = FilmShape{};
        filmPath_.clear();
        showFilmState();
        if (saySo) refusedFilm(path, problem);
        return;
    }
    // Film data must be set before showFilmState, which reads the frame count and rate from it.
    film_ = probe.shape;
    filmPath_ = path;
    // A frame chosen in the previous film means nothing in this one.
    selectedFrame_ = -1;
    rememberFilm(path);
    showFilmState();
}

void PlayerWindow::refusedFilm(const std::string& path, const FilmProblem& problem)
{
    // The values replace the "%s" marks, such as the device's own words in kTextFilmDeviceRefuses.
    const std::string cause = fillPlaceholders(playerText(problem.textId), problem.values);
    const std::string body = path + "\r\n\r\n" + playerText(kTextCannotOpenFile) + "\r\n" + cause + ".";
    platform().messageBox(window(), body, playerText(kTextErrorCaption), Icon::Error, Buttons::Ok);
}

// Brings all controls that depend on the film or the selection in line with the fields. Call it
// after changing film_, filmPath_ or selectedFrame_.
void PlayerWindow::showFilmState()
{
    const bool open = view_.isOpen();
    setControlText(window(), IDC_PLAYER_FILM_NAME, open ? filmPath_ : playerText(kTextNoFilmLoaded));
    const int ids[] = {IDC_PLAYER_POSITION,  IDC_PLAYER_PLAY,         IDC_PLAYER_PAUSE, IDC_PLAYER_STOP,
                       IDC_PLAYER_STEP_BACK, IDC_PLAYER_STEP_FORWARD, IDC_PLAYER_SPEED, IDC_PLAYER_SELECT};
    for (int id : ids) enable(id, open);
    for (const QuickJumpButton& button : kJumpButtons) enable(button.controlId, open);
    SendDlgItemMessageA(window(), IDC_PLAYER_POSITION, TBM_SETRANGEMIN, FALSE, 0);
    // Slider positions are frame numbers counted from 0: a film of 1500 frames gets the range 0 to
    // 1499.
    SendDlgItemMessageA(window(), IDC_PLAYER_POSITION, TBM_SETRANGEMAX, TRUE, open ? film_.frameCount - 1 : 0);
    // A page is the frame reached by jumping 100 tenths from the start, ten seconds: 250 frames at
    // 25 frames a second.
    SendDlgItemMessageA(window(), IDC_PLAYER_POSITION, TBM_SETPAGESIZE, 0,
                        open ? static_cast<LPARAM>(jumpFrame(0, 100, film_)) : 1);
    const bool selected = open && selectedFrame_ >= 0;
    setControlText(window(), IDC_PLAYER_SELECTED_TIME, selected ? clockText(selectedFrame_, film_.rate) : "");
    setControlText(window(), IDC_PLAYER_SELECTED_FRAME, selected ? std::to_string(selectedFrame_) : "");
    // Sending needs a film, a chosen frame and a waiting window; checkWaitingWindow applies the
    // same three conditions when the wait changes.
    enable(IDC_PLAYER_SEND, selected && waiting_ != nullptr);
    // Forced, because another film may stand at the same frame number but have another rate or
    // slider range.
    refreshPosition(true);
}

void PlayerWindow::refreshPosition(bool always)
{
    const long frame = view_.isOpen() ? clampFrame(view_.position(), film_) : -1;
    if (frame == shownFrame_ && !always) return;
    shownFrame_ = frame;
    setControlText(window(), IDC_PLAYER_CURRENT_TIME, frame >= 0 ? clockText(frame, film_.rate) : "");
    setControlText(window(), IDC_PLAYER_CURRENT_FRAME, frame >= 0 ? std::to_string(frame) : "");
    if (!dragging_) SendDlgItemMessageA(window(), IDC_PLAYER_POSITION, TBM_SETPOS, TRUE, frame >= 0 ? frame : 0);
}

// Seeking stops the device; a film that was playing plays on from there.
void PlayerWindow::moveTo(long frame)
{
    // Must be read before pause(), which ends both kinds of playback.
    const bool wasPlaying = playing();
    pause();
    view_.seek(frame);
    if (wasPlaying) play();
    refreshPosition(true);
}

// The device plays at normal speed; other speeds are shown frame by frame.
void PlayerWindow::play()
{
    if (!view_.isOpen()) return;
    if (speed_ == kSpeeds[kNormalSpeedIndex]) {
        view_.play();
        return;
    }
    // Starts from the frame on screen and the present moment, so earlier pauses and speed changes
    // do not count.
    stepped_.start(clampFrame(view_.position(), film_), GetTickCount(), speed_);
    SetTimer(window(), kStepTimer, kStepMs, nullptr);
}

// Stops both kinds of playback, whichever is running, and is harmless when neither is. moveTo and
// onSpeedScroll rely on this before they restart.
void PlayerWindow::pause()
{
    view_.pause();
    stepped_.stop();
    KillTimer(window(), kStepTimer);
}

void PlayerWindow::stepPlayback()
{
    // stepped_ stops by itself at the last frame. The tick that reaches it still shows it, and the
    // next one ends the timer here.
    if (!stepped_.running()) {
        KillTimer(window(), kStepTimer);
        return;
    }
    const long frame = stepped_.frameAt(GetTickCount(), film_);
    // Most ticks find the same frame: at 25 frames a second and half speed one lasts 80 ms, or
    // four ticks. Seeking each time would be wasted work.
    if (frame != view_.position()) view_.seek(frame);
}

void PlayerWindow::onPositionScroll(int code)
{
    if (!view_.isOpen()) return;
    const long frame = static_cast<long>(SendDlgItemMessageA(window(), IDC_PLAYER_POSITION, TBM_GETPOS, 0, 0));
    // Set before the return below, so that the end of tracking also lets refreshes move the slider
    // again.
    dragging_ = code == TB_THUMBTRACK;
    if (code == TB_ENDTRACK) return;  // the position came with the code before
    moveTo(clampFrame(frame, film_));
}

void PlayerWindow::onSpeedScroll()
{
    const int index = static_cast<int>(SendDlgItemMessageA(window(), IDC_PLAYER_SPEED, TBM_GETPOS, 0, 0));
    setControlText(window(), IDC_PLAYER_SPEED_VALUE, speedLabel(speedAt(index)));
    // Scroll messages can repeat a position; returning here keeps playback from being interrupted
    // for nothing.
    if (speedAt(index) == speed_) return;
    const bool wasPlaying = playing();
    pause();
    // Changed between pause and play, because play() chooses the device or the step timer by this
    // value.
    speed_ = speedAt(index);
    if (wasPlaying) play();
}

void PlayerWindow::selectCurrent()
{
    if (!view_.isOpen()) return;
    selectedFrame_ = clampFrame(view_.position(), film_);
    showFilmState();
}

void PlayerWindow::sendSelected()
{
    if (!view_.isOpen() || selectedFrame_ < 0) return;
    // The window is searched for again here and may have gone since the last check. On failure the
    // status and the Send button are updated at once and the player stays open.
    if (!answerWaitingWindow(selectedFrame_, film_.rate)) {
        checkWaitingWindow();
        platform().messageBox(window(), playerText(kTextPlayerNothingWaiting), playerText(kTextPlayerCaption),
                              Icon::Information, Buttons::Ok);
        return;
    }
    end(IDOK);
}

// Tells a waiting Sublira the player is at work: at once when a wait
// begins, then every few seconds. A new wait (another waiting window)
// brings its own line.
void PlayerWindow::showLineToFind()
{
    SetWindowTextW(control(IDC_PLAYER_LINE), widenSubtitleText(lineToFind(), true).c_str());
}

void PlayerWindow::checkWaitingWindow()
{
    HWND waiting = findWaitingWindow();
    // A wait that has ended counts as a change too: the handle turns null, the status text appears
    // and Send is disabled.
    const bool newWait = waiting != waiting_ || !waitingChecked_;
    // Unsigned subtraction stays right when the tick count wraps: from 4294967000 to 3704 it gives
    // 4000, so a keep-alive is due.
    if (waiting && (newWait || GetTickCount() - lastKeepAlive_ >= kKeepAliveIntervalMs)) {
        keepWaitingWindowAlive();
        lastKeepAlive_ = GetTickCount();
    }
    if (!newWait) return;
    if (waiting && waitingChecked_) showLineToFind();
    waiting_ = waiting;
    waitingChecked_ = true;
    setControlText(window(), IDC_PLAYER_WAIT_STATUS, waiting ? std::string() : playerText(kTextPlayerNothingWaiting));
    enable(IDC_PLAYER_SEND, waiting && view_.isOpen() && selectedFrame_ >= 0);
}

}  // namespace

void runPlayerWindow()
{
    PlayerWindow player;
    player.runModal(nullptr);
}
