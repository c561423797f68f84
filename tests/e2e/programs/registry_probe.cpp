// Runs one product-key call of the Win32 platform layer for the end-to-end
// tests, which prepare and inspect the registry from outside:
//   registry_probe.exe get NAME RESULT_FILE   writes the value read to RESULT_FILE
//   registry_probe.exe set NAME TEXT BYTES    stores TEXT as BYTES bytes
//   registry_probe.exe delete NAME
// Exit code 0 when the call returned true, 3 when it returned false (the key
// could not be opened), 1 on a usage error.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/win32/win32_platform.h"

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
    const std::string command = __argc > 1 ? __argv[1] : "";
    if (command == "get" && __argc == 4) {
        std::string value = "left over";
        const bool opened = win32.productValueGet(__argv[2], value);
        if (opened && !writeWholeFile(__argv[3], value)) return 1;
        return resultCode(opened);
    }
    if (command == "set" && __argc == 5)
        return resultCode(win32.productValueSet(
            __argv[2], __argv[3], static_cast<std::size_t>(std::atoi(__argv[4]))));
    if (command == "delete" && __argc == 3) return resultCode(win32.productValueDelete(__argv[2]));
    return 1;
}
