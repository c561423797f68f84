#include "win32/help_win32.h"

#include <string>

#include "core/config_store.h"

void openHelpAt(HWND owner, const char* keyword)
{
    const std::string helpFile = configGet("HELP_FILE_PATH");
    WinHelpA(owner, helpFile.c_str(), HELP_KEY, reinterpret_cast<ULONG_PTR>(keyword));
}

void openHelpContents(HWND owner)
{
    const std::string helpFile = configGet("HELP_FILE_PATH");
    WinHelpA(owner, helpFile.c_str(), HELP_FINDER, 0);
}
