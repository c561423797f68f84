/*
 * Starts the program through runProgram, whose result becomes the exit code.
 */
#include <windows.h>

#include "shell/program_startup.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand)
{
    return runProgram(instance, showCommand);
}
