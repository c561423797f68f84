// setup.exe: the pages over the backdrop, or with /S the installation alone.
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include <string>

#include "core/language_texts.h"
#include "core/text_ids.h"
#include "platform/platform.h"
#include "platform/win32/win32_platform.h"
#include "setup/backdrop_window.h"
#include "setup/early_language_win32.h"
#include "setup/install_plan.h"
#include "setup/silent_install_win32.h"

namespace {

// The arguments after the program's own name, in the system's code page.
std::string arguments()
{
    const char* line = GetCommandLineA();
    if (*line == '"') {
        ++line;
        while (*line && *line != '"') ++line;
        if (*line) ++line;
    } else {
        while (*line && *line != ' ' && *line != '\t') ++line;
    }
    return line;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    Win32Platform windows(instance);
    installPlatform(&windows);
    CoInitialize(nullptr);
    const SetupCommandLine line = parseSetupCommandLine(arguments());
    int code = 0;
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&controls);
    if (line.errorText != 0 && line.silent) {
        code = 1;  // a script gets the code, not a window to answer
    } else if (line.errorText != 0) {
        loadLanguageBeforeThePages();
        const std::string cause = fillPlaceholders(textBeforeThePages(line.errorText), {line.errorWord});
        platform().messageBox(nullptr, cause + "\n\nsetup.exe [/S [/LANG=n] [/D=folder]]", "setup", Icon::Error,
                              Buttons::Ok);
        code = 1;
    } else if (line.silent) {
        code = runSilentInstall(line);
    } else if (!registerBackdropClass(instance)) {
        loadLanguageBeforeThePages();
        platform().messageBox(nullptr, textBeforeThePages(kTextNeedsWindowsNt), "setup", Icon::Error,
                              Buttons::Ok);
        code = 1;
    } else {
        code = runBackdrop(instance);
    }
    CoUninitialize();
    return code;
}
