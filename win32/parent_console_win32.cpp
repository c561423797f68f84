#include "win32/parent_console_win32.h"

#include <windows.h>

namespace {

bool writeAll(HANDLE handle, const std::string& text)
{
    DWORD written = 0;
    return handle && handle != INVALID_HANDLE_VALUE &&
           WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) && written == text.size();
}

}  // namespace

void tellParentConsole(const char* program, const std::string& message)
{
    // A message box's line breaks (LF or CR LF) become the console's CR LF.
    std::string lines = std::string(program) + ": ";
    for (char c : message + "\n") {
        if (c == '\r') continue;
        if (c == '\n') lines += '\r';
        lines += c;
    }
    // Standard error handed over by the starter (a redirection, or Wine's
    // terminal), else the console of the program that started this one.
    if (writeAll(GetStdHandle(STD_ERROR_HANDLE), lines)) return;
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    writeAll(GetStdHandle(STD_ERROR_HANDLE), lines);
    FreeConsole();
}
