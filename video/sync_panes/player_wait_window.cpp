// video/sync_panes/player_wait_window.cpp — the window captioned for the
// player to find: its timer, the keep-alive, the answer and Escape.
#include "video/sync_panes/player_wait_window.h"

#include "platform/platform.h"
#include "video/sync_panes/player_protocol.h"
#include "video/sync_panes/player_wait_window_ids.h"
#include "win32/control_texts_win32.h"
#include "win32/dialog_base_win32.h"

namespace {

constexpr UINT_PTR kWaitTimer = 1;
// How the wait ended (IDCANCEL: Escape).
constexpr INT_PTR kPlayerAnswered = 100;
constexpr INT_PTR kPlayerSilent = 101;

// One timer is the only deadline. A keep-alive restarts it, while an answer or its expiry ends the
// window with a code that waitForPlayer receives as the modal result.
class PlayerWaitWindow : public DialogBase<PlayerWaitWindow> {
public:
    static constexpr int kTemplate = IDD_PLAYER_WAIT;
    static constexpr const char* kHelpKeyword = nullptr;

protected:
    bool onInit() override
    {
        setWindowText(window(), kPlayerWaitCaption);
        SetTimer(window(), kWaitTimer, kPlayerFirstContactMs, nullptr);
        // Shrinks the window to one pixel without hiding it; the player needs it only for its
        // caption and messages.
        SetWindowPos(window(), nullptr, 0, 0, 1, 1, SWP_NOMOVE | SWP_NOZORDER);
        return true;
    }

    bool onCancel() override
    {
        KillTimer(window(), kWaitTimer);
        return true;
    }

    INT_PTR onMessage(UINT message, WPARAM wParam, LPARAM, bool& handled) override
    {
        handled = true;
        if (message == kPlayerKeepAliveMessage) {
            // Setting a timer with the same id replaces the running one, so waits do not add up: a
            // keep-alive at second 18 moves the deadline to second 33.
            SetTimer(window(), kWaitTimer, kPlayerKeepAliveMs, nullptr);
        } else if (message == kPlayerAnsweredMessage) {
            // The pause blocks this thread, so the timer cannot end the wait as silent in the
            // meantime.
            platform().sleepMs(kPlayerAnswerPauseMs);
            KillTimer(window(), kWaitTimer);
            end(kPlayerAnswered);
        } else if (message == WM_TIMER && wParam == kWaitTimer) {
            KillTimer(window(), kWaitTimer);
            end(kPlayerSilent);
        } else {
            handled = false;
        }
        return TRUE;
    }
};

}  // namespace

void waitForPlayer(HWND syncDialog)
{
    PlayerWaitWindow wait;
    const INT_PTR how = wait.runModal(syncDialog);
    // Escape matches neither case and ends the wait without a sound or a box.
    if (how == kPlayerAnswered)
        platform().beep();
    else if (how == kPlayerSilent)
        platform().messageBox(nullptr, kPlayerNotRespondingText, kPlayerNotRespondingCaption, Icon::Error,
                              Buttons::Ok);
    SetWindowPos(syncDialog, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}
