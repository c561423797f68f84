// The program's start-up sequence and message loop.
#pragma once

#include <windows.h>

// Runs Sublira in this process and returns its exit code. The state in
// appState() is used as found, so a caller may prepare it first.
int runProgram(HINSTANCE instance, int showCommand);
