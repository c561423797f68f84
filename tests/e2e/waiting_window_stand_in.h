// A window of the driver's own captioned "abc_SL_", as Sublira's wait for
// the player is, that records the messages the player sends it. Messages
// reach it only while the driver pumps them (pumpUntil).
#pragma once

#include <windows.h>

#include <vector>

namespace e2e {

class WaitingWindowStandIn {
public:
    struct Received {
        UINT message;
        DWORD tick;
    };

    WaitingWindowStandIn();
    ~WaitingWindowStandIn();
    WaitingWindowStandIn(const WaitingWindowStandIn&) = delete;
    WaitingWindowStandIn& operator=(const WaitingWindowStandIn&) = delete;

    // Dispatches the driver's messages until `condition` holds or the time
    // is up; false after the time.
    template <class Condition>
    bool pumpUntil(Condition condition, DWORD timeoutMs)
    {
        const DWORD start = GetTickCount();
        for (;;) {
            pump();
            if (condition()) return true;
            if (GetTickCount() - start >= timeoutMs) return false;
            Sleep(20);
        }
    }
    int count(UINT message) const;
    const std::vector<Received>& received() const { return received_; }

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void pump();

    HWND window_ = nullptr;
    std::vector<Received> received_;
};

}  // namespace e2e
