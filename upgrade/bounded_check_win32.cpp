#include "upgrade/bounded_check_win32.h"

#include "upgrade/web_exchange_win32.h"

namespace {

// Owned by the check's thread once it runs; a thread left behind keeps it.
struct CheckJob {
    std::string address;
    std::string installed;
    CheckOutcome outcome;
};

DWORD WINAPI runJob(void* parameter)
{
    auto* job = static_cast<CheckJob*>(parameter);
    try {
        job->outcome = checkForUpgrade(job->address, job->installed, exchangeOverSockets);
    } catch (...) {
        job->outcome = CheckOutcome{};
        job->outcome.failure = {kTextUpgradeNotStarted, {}};
    }
    return 0;
}

CheckOutcome timedOut()
{
    CheckOutcome outcome;
    outcome.failure = {kTextUpgradeTimedOut, {std::to_string(kCheckBoundMs / 1000)}};
    return outcome;
}

// True when the thread ended within the bound.
bool waitDispatching(HANDLE thread)
{
    const DWORD start = GetTickCount();
    for (;;) {
        // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10
        // gives 32 ms.
        const DWORD spent = GetTickCount() - start;
        if (spent >= kCheckBoundMs) return false;
        const DWORD woke = MsgWaitForMultipleObjects(1, &thread, FALSE, kCheckBoundMs - spent, QS_ALLINPUT);
        if (woke == WAIT_OBJECT_0) return true;
        if (woke != WAIT_OBJECT_0 + 1) return false;
        MSG message;
        // The queue is emptied before waiting again, since the wait wakes only for input that
        // arrived after the last look.
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
}

}  // namespace

CheckOutcome runBoundedCheck(const std::string& address, const std::string& installed)
{
    auto* job = new CheckJob{address, installed, CheckOutcome{}};
    HANDLE thread = CreateThread(nullptr, 0, runJob, job, 0, nullptr);
    if (!thread) {
        delete job;
        CheckOutcome outcome;
        outcome.failure = {kTextUpgradeNotStarted, {}};
        return outcome;
    }
    const bool ended = waitDispatching(thread);
    CloseHandle(thread);
    if (!ended) return timedOut();  // the job stays with its thread
    CheckOutcome outcome = job->outcome;
    delete job;
    return outcome;
}
