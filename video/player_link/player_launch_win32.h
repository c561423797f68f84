// Starting the AVI player.
#pragma once

#include <windows.h>

#include <string>

// Starts `path` through the shell and returns the started process, which
// the caller closes; null when the shell cannot start it, and a short-lived
// thread then launches it the older way (whose process is not known here).
// Neither failure is reported here: the wait reports a player that never
// makes contact or has ended.
HANDLE startPlayer(const std::string& path);
