// What a signal would leave behind is removed before the process ends: the
// result file being put in place beside its target, and the run's work
// folder. The names are prepared before the files can exist, so a handler
// does nothing but remove them (with async-signal-safe calls only) and then
// ends the process as the signal would have.
#pragma once

#include <string>

// From now on SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE and SIGXFSZ (on
// Windows SIGINT and SIGTERM) remove what is named below first.
void cleanUpOnSignals();

// The run's work folder and every file in it; empty: none.
void removeFolderOnSignal(const std::string& folder);

// A result being put in place (a sibling of its target): named before it is
// created, forgotten once it is renamed over the target or removed.
void removeFileOnSignal(const std::string& path);
void forgetFileOnSignal();
