// video/player_link/player_wait_window.cpp — the window captioned for the
// player to find: its timer, the keep-alive, the answer, a player that has
// ended and Escape.
#include "video/player_link/player_wait_window.h"

#include "core/messages.h"
#include "core/text_ids.h"
#include "platform/platform.h"
#include "video/player_link/player_protocol.h"
#include "video/player_link/player_wait_window_ids.h"
#include "win32/control_texts_win32.h"
#include "win32/dialog_base_win32.h"

namespace {

constexpr UINT_PTR kWaitTimer = 1;
// How often the wait looks whether the player still runs.
constexpr UINT_PTR kWatchTimer = 2;
constexpr UINT kWatchMs = 250;
// Posted to itself once the player is seen gone: an answer the player
// posted before it ended is ahead of it in the queue and still counts.
constexpr UINT kPlayerGoneSeen = WM_APP + 1;
// How the wait ended (IDCANCEL: Escape).
constexpr INT_PTR kPlayerAnswered = 100;
constexpr INT_PTR kPlayerSilent = 101;
constexpr INT_PTR kPlayerEnded = 102;

bool playerClaimExists()
{
    HANDLE claim = OpenMutexA(SYNCHRONIZE, FALSE, kPlayerRunningClaim);
    if (!claim) return false;
    CloseHandle(claim);
    return true;
}

class PlayerWaitWindow : public Dialog {
public:
    explicit PlayerWaitWindow(HANDLE player) : Dialog(IDD_PLAYER_WAIT, nullptr), player_(player) {}

protected:
    bool onInit() override
    {
        setWindowText(window(), kPlayerWaitCaption);
        SetTimer(window(), kWaitTimer, kPlayerFirstContactMs, nullptr);
        SetTimer(window(), kWatchTimer, kWatchMs, nullptr);
        SetWindowPos(window(), nullptr, 0, 0, 1, 1, SWP_NOMOVE | SWP_NOZORDER);
        return true;
    }

    bool onCancel() override
    {
        stopTimers();
        return true;
    }

    bool onTimer(UINT_PTR timer) override
    {
        if (timer == kWaitTimer) {
            stopTimers();
            end(kPlayerSilent);
            return true;
        }
        if (timer != kWatchTimer) return false;
        if (playerGone()) {
            KillTimer(window(), kWatchTimer);
            PostMessageA(window(), kPlayerGoneSeen, 0, 0);
        }
        return true;
    }

    INT_PTR onMessage(UINT message, WPARAM, LPARAM, bool& handled) override
    {
        handled = true;
        if (message == kPlayerKeepAliveMessage) {
            SetTimer(window(), kWaitTimer, kPlayerKeepAliveMs, nullptr);
        } else if (message == kPlayerAnsweredMessage) {
            platform().sleepMs(kPlayerAnswerPauseMs);
            stopTimers();
            end(kPlayerAnswered);
        } else if (message == kPlayerGoneSeen) {
            stopTimers();
            end(kPlayerEnded);
        } else {
            handled = false;
        }
        return TRUE;
    }

private:
    // The player has ended when the process started for it has ended and no
    // player holds the running claim (a second start hands the line on to
    // the player already running and ends at once). Without the process,
    // once a claim that was seen is gone.
    bool playerGone()
    {
        if (playerClaimExists()) {
            claimSeen_ = true;
            return false;
        }
        if (player_) return WaitForSingleObject(player_, 0) == WAIT_OBJECT_0;
        return claimSeen_;
    }

    void stopTimers()
    {
        KillTimer(window(), kWaitTimer);
        KillTimer(window(), kWatchTimer);
    }

    HANDLE player_;
    bool claimSeen_ = false;
};

}  // namespace

void waitForPlayer(HWND syncDialog, HANDLE player)
{
    PlayerWaitWindow wait(player);
    const INT_PTR how = wait.runModal(syncDialog);
    if (how == kPlayerAnswered)
        platform().beep();
    else if (how == kPlayerSilent || how == kPlayerEnded)
        showTextMessage(syncDialog, kTextPlayerNotResponding, kTextPlayerWaitCaption, Icon::Error, Buttons::Ok);
    SetWindowPos(syncDialog, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}
