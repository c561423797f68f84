#include <windows.h>

#include "shell/startup/program_startup_win32.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand)
{
    return runProgram(instance, showCommand);
}
