// The parameters of a test program: its command-line arguments or, when it
// was started without any, the environment variables PROBE_ARG1, PROBE_ARG2,
// ... up to the first one that is not set (the end-to-end driver starts
// programs with an environment of its choosing).
#pragma once

#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

inline std::vector<std::string> probeArguments()
{
    std::vector<std::string> arguments(__argv + 1, __argv + __argc);
    if (!arguments.empty()) return arguments;
    for (int index = 1;; ++index) {
        const std::string name = "PROBE_ARG" + std::to_string(index);
        char value[2048];
        SetLastError(ERROR_SUCCESS);
        const DWORD length = GetEnvironmentVariableA(name.c_str(), value, sizeof value);
        if (length >= sizeof value) break;
        if (length == 0 && GetLastError() == ERROR_ENVVAR_NOT_FOUND) break;
        arguments.emplace_back(value, length);
    }
    return arguments;
}
