/*
 * Passes the instance and show command to runProgram and returns its result.
 */
#include <windows.h>

#include "shell/startup/program_startup.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand)
{
    return runProgram(instance, showCommand);
}
