// Sublira's own start-up with a result that is waiting to be saved, as a
// finished command leaves it: the end-to-end tests use it for the questions
// that guard an unsaved result. With the argument "second" only the second
// result is unsaved, as when the first of a split's two results was closed.
#include <windows.h>

#include "core/app_state.h"
#include "shell/startup/program_startup_win32.h"
#include "tests/e2e/programs/probe_arguments.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand)
{
    const std::vector<std::string> arguments = probeArguments();
    if (!arguments.empty() && arguments[0] == "second")
        appState().output2Modified = 1;
    else
        appState().outputModified = 1;
    return runProgram(instance, showCommand);
}
