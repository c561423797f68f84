// setup.exe: the pages over the backdrop, or with /S the installation alone.
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include <string>

#include "core/command_words.h"
#include "core/language_texts.h"
#include "core/product.h"
#include "core/text_ids.h"
#include "platform/platform.h"
#include "platform/win32/win32_platform.h"
#include "setup/backdrop_window.h"
#include "setup/early_language_win32.h"
#include "setup/install_plan.h"
#include "setup/silent_install_win32.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    Win32Platform windows(instance, kProductKey);
    installPlatform(&windows);
    CoInitialize(nullptr);
    const SetupCommandLine line = parseSetupCommandLine(afterProgramName(GetCommandLineA()));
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
        platform().messageBox(nullptr, textBeforeThePages(kTextNeedsWindowsNt), "setup", Icon::Error, Buttons::Ok);
        code = 1;
    } else {
        code = runBackdrop(instance);
    }
    CoUninitialize();
    return code;
}
