// Builds the frame's menu bar from the installed language file on a window
// of its own and writes every item to the file named by its first
// parameter: once as built, then as showCommandAvailability leaves it in
// each state of the work (work_states.h), the stage named after the state.
// Menus of another process cannot be read, so the end-to-end tests read
// this instead. With a second parameter (a word, UTF-8 in hexadecimal
// digits, which no code page conversion of the environment can change) it also writes
// whether the Help menu's Donate picture equals the picture of that word and
// the one of the English word, and with a third saves the picture there as
// a bitmap file.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/language_setup.h"
#include "core/language_texts.h"
#include "core/product.h"
#include "platform/win32/win32_platform.h"
#include "shell/frame/command_state_win32.h"
#include "shell/frame/frame_menu_win32.h"
#include "tests/e2e/programs/probe_arguments.h"
#include "tests/e2e/programs/work_states.h"
#include "ui/small_dialogs/donation/donate_picture_win32.h"
#include "ui/small_dialogs/donation/donate_word.h"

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
        std::fprintf(out, "%s %s|%u|%s|%s\n", stage, place.c_str(), item.hSubMenu ? 0u : item.wID, flags.c_str(),
                     (item.fType & (MFT_BITMAP | MFT_SEPARATOR)) ? "" : text);
        if (item.hSubMenu) writeMenu(out, stage, item.hSubMenu, place + ".");
    }
}

// The picture's pixels as 32-bit rows (with its size in front).
std::vector<unsigned char> pixelsOf(HBITMAP picture)
{
    BITMAP shape{};
    if (!picture || !GetObjectW(picture, sizeof shape, &shape)) return {};
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = shape.bmWidth;
    info.bmiHeader.biHeight = shape.bmHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<unsigned char> pixels(static_cast<std::size_t>(shape.bmWidth) * shape.bmHeight * 4);
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, picture, 0, shape.bmHeight, pixels.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    const unsigned char* size = reinterpret_cast<const unsigned char*>(&info.bmiHeader);
    pixels.insert(pixels.begin(), size, size + sizeof info.bmiHeader);
    return pixels;
}

// A bottom-up 32-bit bitmap file, to look at.
void savePicture(const std::vector<unsigned char>& headerAndPixels, const std::string& path)
{
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return;
    BITMAPFILEHEADER file{};
    file.bfType = 0x4d42;
    file.bfOffBits = sizeof file + sizeof(BITMAPINFOHEADER);
    file.bfSize = static_cast<DWORD>(sizeof file + headerAndPixels.size());
    std::fwrite(&file, sizeof file, 1, out);
    std::fwrite(headerAndPixels.data(), 1, headerAndPixels.size(), out);
    std::fclose(out);
}

HBITMAP donateItemPicture(HMENU bar)
{
    const int help = GetMenuItemCount(bar) - 1;
    HMENU menu = GetSubMenu(bar, help);
    MENUITEMINFOW item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_TYPE;
    // An MF_BITMAP item keeps its bitmap where a string item keeps its text.
    if (!menu || !GetMenuItemInfoW(menu, GetMenuItemCount(menu) - 1, TRUE, &item)) return nullptr;
    return (item.fType & MFT_BITMAP) ? reinterpret_cast<HBITMAP>(item.dwTypeData) : nullptr;
}

void writeDonatePicture(std::FILE* out, HINSTANCE instance, HMENU bar, const std::vector<std::string>& arguments)
{
    const std::vector<unsigned char> shown = pixelsOf(donateItemPicture(bar));
    std::string utf8;
    for (std::size_t i = 0; i + 1 < arguments[1].size(); i += 2)
        utf8.push_back(static_cast<char>(std::stoi(arguments[1].substr(i, 2), nullptr, 16)));
    wchar_t word[256] = {};
    MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, word, 255);
    auto same = [&](const std::wstring& other) {
        HBITMAP drawn = drawDonatePicture(instance, other);
        const bool equal = !shown.empty() && pixelsOf(drawn) == shown;
        if (drawn) DeleteObject(drawn);
        return equal ? "same" : "differs";
    };
    std::fprintf(out, "donate word-picture %s\n", same(word));
    std::fprintf(out, "donate english-picture %s\n", same(kEnglishDonateWord));
    if (arguments.size() > 2) savePicture(shown, arguments[2]);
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

    HWND window = CreateWindowExA(0, "STATIC", "menu probe", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr,
                                  instance, nullptr);
    if (!window) return 3;
    SetMenu(window, buildFrameMenu(instance));

    std::FILE* out = std::fopen(arguments[0].c_str(), "wb");
    if (!out) return 4;
    writeMenu(out, "built", GetMenu(window), "");
    if (arguments.size() > 1) writeDonatePicture(out, instance, GetMenu(window), arguments);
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
