// Sublira's own start-up with a result that is waiting to be saved, as a
// finished command leaves it: the end-to-end tests use it for the exit
// question.
#include <windows.h>

#include "shell/app_state.h"
#include "shell/program_startup.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand)
{
    appState().outputModified = 1;
    return runProgram(instance, showCommand);
}
