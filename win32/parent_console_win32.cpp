#include "win32/parent_console_win32.h"

#include <windows.h>

void tellParentConsole(const char* program, const std::string& message)
{
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    // A message box's line breaks (LF or CR LF) become the console's CR LF.
    std::string lines = std::string(program) + ": ";
    for (char c : message + "\n") {
        if (c == '\r') continue;
        if (c == '\n') lines += '\r';
        lines += c;
    }
    DWORD written = 0;
    if (error && error != INVALID_HANDLE_VALUE)
        WriteFile(error, lines.data(), static_cast<DWORD>(lines.size()), &written, nullptr);
    FreeConsole();
}
