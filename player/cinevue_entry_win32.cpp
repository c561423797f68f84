// Cinevue.exe: the AVI player Sublira's synchronize dialog starts to find
// the moment a line is spoken. It needs the product key for the exchange;
// its words come from the language file named there, or are English.
#include <windows.h>
#include <commctrl.h>

#include "core/config_store.h"
#include "core/language_texts.h"
#include "core/product.h"
#include "platform/win32/win32_platform.h"
#include "player/one_player_win32.h"
#include "player/player_texts.h"
#include "player/player_window.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    static Win32Platform win32(instance, kProductKey);
    installPlatform(&win32);
    if (anotherPlayerRuns()) return 0;
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_WIN95_CLASSES | ICC_BAR_CLASSES;
    InitCommonControlsEx(&controls);
    if (!platform().productKeyOpens()) reinstallAndExit(true);
    loadPlayerTexts(configGet("LANGUAGE"));
    // The texts and the line to find are shown in the language's letters.
    platform().setTextCodePage(textCodePage());
    runPlayerWindow();
    return 0;
}
