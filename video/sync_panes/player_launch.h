// Starting the AVI player.
#pragma once

#include <string>

// Starts `path` through the shell; when the shell cannot, a short-lived
// thread launches it the older way. Neither failure is reported here: a
// player that never makes contact is reported by the wait.
void startPlayer(const std::string& path);
