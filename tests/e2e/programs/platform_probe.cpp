// Runs one product-key call of the Win32 platform layer for the end-to-end
// tests, which prepare and inspect the registry from outside:
//   registry_probe.exe get NAME RESULT_FILE   writes the value read to RESULT_FILE
//   registry_probe.exe set NAME TEXT BYTES    stores TEXT as BYTES bytes
//   registry_probe.exe delete NAME
// (or the same words in PROBE_ARG1, PROBE_ARG2, ..., see probe_arguments.h)
// Exit code 0 when the call returned true, 3 when it returned false (the key
// could not be opened), 1 on a usage error.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/win32/win32_platform.h"
#include "tests/e2e/programs/probe_arguments.h"

namespace {

int resultCode(bool succeeded)
{
    return succeeded ? 0 : 3;
}

bool writeWholeFile(const char* path, const std::string& bytes)
{
    std::FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    Win32Platform win32(instance);
    const std::vector<std::string> arguments = probeArguments();
    const std::string command = arguments.empty() ? "" : arguments[0];
    if (command == "get" && arguments.size() == 3) {
        std::string value = "left over";
        const bool opened = win32.productValueGet(arguments[1], value);
        if (opened && !writeWholeFile(arguments[2].c_str(), value)) return 1;
        return resultCode(opened);
    }
    if (command == "set" && arguments.size() == 4)
        return resultCode(win32.productValueSet(
            arguments[1], arguments[2],
            static_cast<std::size_t>(std::atoi(arguments[3].c_str()))));
    if (command == "delete" && arguments.size() == 2)
        return resultCode(win32.productValueDelete(arguments[1]));
    return 1;
}
