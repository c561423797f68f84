// Runs the upgrade check on a thread of its own and waits for it a bounded
// time; a check still running then counts as failed and is left behind
// (the process ends soon after).
#pragma once

#include <windows.h>

#include <string>

#include "upgrade/upgrade_check.h"

// The longest the checker waits for its answer, connection and redirects included.
constexpr DWORD kCheckBoundMs = 5000;

// While waiting, messages of the calling thread keep being dispatched, so a
// window it shows stays alive.
CheckOutcome runBoundedCheck(const std::string& address, const std::string& installed);
