// Builds the frame's menu bar from the installed language file on a window
// of its own and writes every item to the file named by its first
// parameter: once as built, then as showCommandAvailability leaves it in
// each state of the work (work_states.h), the stage named after the state.
// Menus of another process cannot be read, so the end-to-end tests read
// this instead.
#include <windows.h>

#include <cstdio>
#include <string>

#include "core/app_state.h"
#include "core/language_setup.h"
#include "core/language_texts.h"
#include "core/product.h"
#include "platform/win32/win32_platform.h"
#include "shell/frame/command_state_win32.h"
#include "shell/frame/frame_menu_win32.h"
#include "tests/e2e/programs/probe_arguments.h"
#include "tests/e2e/programs/work_states.h"

namespace {

// One line per item: "stage position|id|flags|text", flags being any of
// "grayed", "popup", "bitmap", "separator" joined by '+'.
void writeMenu(std::FILE* out, const char* stage, HMENU menu, const std::string& prefix)
{
    const int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        wchar_t wide[512] = {};
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_ID | MIIM_STATE | MIIM_FTYPE | MIIM_SUBMENU | MIIM_STRING;
        item.dwTypeData = wide;
        item.cch = 511;
        GetMenuItemInfoW(menu, position, TRUE, &item);
        // Written as UTF-8, whatever the language.
        char text[2048] = {};
        WideCharToMultiByte(CP_UTF8, 0, wide, -1, text, sizeof text, nullptr, nullptr);
        std::string flags;
        auto add = [&](bool on, const char* name) {
            if (!on) return;
            if (!flags.empty()) flags += '+';
            flags += name;
        };
        add((item.fState & MFS_GRAYED) && !(item.fType & MFT_SEPARATOR), "grayed");
        add(item.hSubMenu != nullptr, "popup");
        add(item.fType & MFT_BITMAP, "bitmap");
        add(item.fType & MFT_SEPARATOR, "separator");
        const std::string place = prefix + std::to_string(position);
        std::fprintf(out, "%s %s|%u|%s|%s\n", stage, place.c_str(),
                     item.hSubMenu ? 0u : item.wID, flags.c_str(),
                     (item.fType & (MFT_BITMAP | MFT_SEPARATOR)) ? "" : text);
        if (item.hSubMenu) writeMenu(out, stage, item.hSubMenu, place + ".");
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    const std::vector<std::string> arguments = probeArguments();
    if (arguments.empty()) return 2;
    static Win32Platform win32(instance, kProductKey);
    installPlatform(&win32);
    languageSetup(nullptr, LanguageSetupMode::LoadStartupSettings);
    loadTexts();
    appState().dialogUnitHeight = HIWORD(GetDialogBaseUnits());

    HWND window = CreateWindowExA(0, "STATIC", "menu probe", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200,
                                  nullptr, nullptr, instance, nullptr);
    if (!window) return 3;
    SetMenu(window, buildFrameMenu(instance));

    std::FILE* out = std::fopen(arguments[0].c_str(), "wb");
    if (!out) return 4;
    writeMenu(out, "built", GetMenu(window), "");
    for (const WorkState& work : kWorkStates) {
        enterWorkState(work);
        showCommandAvailability(window);
        writeMenu(out, work.name, GetMenu(window), "");
    }
    std::fclose(out);

    DestroyWindow(window);
    deleteMenuPictures();
    freeTexts();
    return 0;
}
