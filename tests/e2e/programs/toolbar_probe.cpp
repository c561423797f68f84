// Creates the frame's menu and the toolbar on a window of its own and writes
// to the file named by its first parameter what another process cannot read:
//   state STAGE BUTTON COMMAND MENU_GRAYED BUTTON_ENABLED   per button and stage
//   strip STAGE ENABLED                                     the toolbar as a whole
//   click BUTTON COMMAND LPARAM                             what each button sent
//   tip INDEX BUTTON TEXT                                   the registered tools (UTF-8)
//   drop COMMAND LPARAM TEXTBUFFER                          a drop of three files
#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/language_setup.h"
#include "core/language_texts.h"
#include "core/product.h"
#include "platform/win32/win32_platform.h"
#include "shell/frame/command_rows.h"
#include "shell/frame/command_state_win32.h"
#include "shell/frame/frame_menu_win32.h"
#include "tests/e2e/programs/probe_arguments.h"
#include "tests/e2e/programs/work_states.h"
#include "ui/toolbar/toolbar_dialog.h"

namespace {

// Handed to createToolbar along with the frame window. The drop line prints whatever LPARAM the
// frame then received, so it can be compared with 99.
constexpr LPARAM kDroppedFile = 99;

// One WM_COMMAND as the frame got it. The id is the low word of wParam only; a notification code
// in the high word is not kept.
struct SentCommand {
    int id;
    LPARAM parameter;
};
// Filled by recordCommands while a SendMessageW call below is still running, so it can be read as
// soon as that call returns. It must be cleared before each click and before the drop, or earlier
// commands would be written again under the wrong button.
std::vector<SentCommand> sent;

LRESULT CALLBACK recordCommands(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Commands are recorded and go no further, so a click starts no real operation and cannot
    // change the state that the later lines report.
    if (message == WM_COMMAND) {
        sent.push_back({LOWORD(wParam), lParam});
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

bool menuGrayed(HWND window, int id)
{
    // MF_BYCOMMAND also searches the submenus. For an id that is in no menu GetMenuState returns
    // all bits set, so such a command is reported as grayed.
    return (GetMenuState(GetMenu(window), id, MF_BYCOMMAND) & MF_GRAYED) != 0;
}

void writeStates(std::FILE* out, const char* stage, HWND window, HWND toolbar)
{
    for (const FrameCommand* command = frameCommandsBegin(); command != frameCommandsEnd(); ++command) {
        // Rows whose button is 0 have no place on the toolbar and give no line.
        if (!command->button) continue;
        std::fprintf(out, "state %s %d %d %d %d\n", stage, command->button, command->id,
                     menuGrayed(window, command->id) ? 1 : 0,
                     IsWindowEnabled(GetDlgItem(toolbar, command->button)) ? 1 : 0);
    }
    // IsWindowEnabled looks only at the window's own flag: a button can read as enabled on a
    // disabled toolbar. The strip therefore gets a line of its own.
    std::fprintf(out, "strip %s %d\n", stage, IsWindowEnabled(toolbar) ? 1 : 0);
}

void writeClicks(std::FILE* out, HWND toolbar)
{
    for (const FrameCommand* command = frameCommandsBegin(); command != frameCommandsEnd(); ++command) {
        if (!command->button) continue;
        sent.clear();
        SendMessageW(GetDlgItem(toolbar, command->button), BM_CLICK, 0, 0);
        // A button that sent nothing still gets a line, with zeros, so silence can be told from a
        // button that was not tried. More than one command gives more than one line.
        if (sent.empty()) std::fprintf(out, "click %d 0 0\n", command->button);
        for (const SentCommand& one : sent)
            std::fprintf(out, "click %d %d %ld\n", command->button, one.id, static_cast<long>(one.parameter));
    }
}

BOOL CALLBACK findToolTips(HWND window, LPARAM found)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    if (std::wcscmp(name, TOOLTIPS_CLASSW) == 0) {
        *reinterpret_cast<HWND*>(found) = window;
        // FALSE ends the enumeration, which keeps the first tooltip window found.
        // EnumThreadWindows suits the search because a tooltip control is a top-level window, not
        // a child of the toolbar.
        return FALSE;
    }
    return TRUE;
}

void writeTips(std::FILE* out)
{
    HWND tips = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), findToolTips, reinterpret_cast<LPARAM>(&tips));
    if (!tips) return;
    const int count = static_cast<int>(SendMessageW(tips, TTM_GETTOOLCOUNT, 0, 0));
    for (int index = 0; index < count; ++index) {
        wchar_t wide[512] = {};
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        // The control copies the tool's text into this buffer, so the pointer and cbSize have to
        // be set before the message is sent.
        tool.lpszText = wide;
        SendMessageW(tips, TTM_ENUMTOOLSW, index, reinterpret_cast<LPARAM>(&tool));
        char text[1024] = {};
        WideCharToMultiByte(CP_UTF8, 0, wide, -1, text, sizeof text, nullptr, nullptr);
        // uId is read as a window handle, which holds for tools registered by their button's
        // window; the handle is then turned into the button's id.
        std::fprintf(out, "tip %d %d %s\n", index, GetDlgCtrlID(reinterpret_cast<HWND>(tool.uId)), text);
    }
}

// The block a file manager hands over: DROPFILES, then the names, each
// ended by a zero, and one more zero.
HGLOBAL dropOf(const std::vector<std::string>& names)
{
    std::string list;
    // The zeros are part of the string and count in size(): the names "a" and "b" give a, 0, b, 0,
    // 0, five bytes. The copy below therefore goes by size() and not by a C string's length.
    for (const std::string& name : names) list += name + '\0';
    list += '\0';
    // GHND clears the block, so fWide stays FALSE and the names are read as ANSI text. Nothing
    // here frees the block: by the WM_DROPFILES convention its receiver does that with DragFinish.
    HGLOBAL block = GlobalAlloc(GHND, sizeof(DROPFILES) + list.size());
    auto* drop = static_cast<DROPFILES*>(GlobalLock(block));
    drop->pFiles = sizeof(DROPFILES);
    std::memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), list.data(), list.size());
    GlobalUnlock(block);
    return block;
}

void writeDrop(std::FILE* out, HWND toolbar)
{
    sent.clear();
    SendMessageW(toolbar, WM_DROPFILES,
                 reinterpret_cast<WPARAM>(
                     dropOf({"C:\\films\\first.srt", "C:\\films\\second.srt", "C:\\films\\third.srt"})),
                 0);
    // The text buffer is read after the drop has been handled, so it shows what the handling left
    // there. Without a command no drop line is written.
    for (const SentCommand& one : sent)
        std::fprintf(out, "drop %d %ld %s\n", one.id, static_cast<long>(one.parameter), appState().textBuffer.c_str());
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    const std::vector<std::string> arguments = probeArguments();
    if (arguments.empty()) return 2;
    // The platform is installed before the settings and texts are loaded. Each failed step of the
    // start has its own exit code: 2 for no file name, 3 for the window, 4 for the toolbar, 5 for
    // the output file.
    static Win32Platform win32(instance, kProductKey);
    installPlatform(&win32);
    languageSetup(nullptr, LanguageSetupMode::LoadStartupSettings);
    loadTexts();

    WNDCLASSW type{};
    type.lpfnWndProc = recordCommands;
    type.hInstance = instance;
    type.lpszClassName = L"ToolbarProbeFrame";
    RegisterClassW(&type);
    HWND window = CreateWindowExW(0, L"ToolbarProbeFrame", L"toolbar probe", WS_OVERLAPPEDWINDOW, 0, 0, 600, 200,
                                  nullptr, nullptr, instance, nullptr);
    if (!window) return 3;
    SetMenu(window, buildFrameMenu(instance));
    HWND toolbar = createToolbar(window, commandOfButton, kDroppedFile);
    if (!toolbar) return 4;
    appState().toolbarWindow = toolbar;

    std::FILE* out = std::fopen(arguments[0].c_str(), "wb");
    if (!out) return 5;
    // The stage "start" is taken before a work state is entered or showCommandAvailability is
    // called, so it shows the menu and toolbar as they were created.
    writeStates(out, "start", window, toolbar);
    for (const WorkState& work : kWorkStates) {
        enterWorkState(work);
        // Entering a state only changes the fields in appState(); this call has to follow before
        // the menu and buttons are read.
        showCommandAvailability(window);
        writeStates(out, work.name, window, toolbar);
    }
    // Every button on for the clicks.
    enterWorkState(kWorkStates[0]);
    showCommandAvailability(window);
    // The buttons are enabled directly, whatever the work state allows, since a disabled button
    // would not react to BM_CLICK.
    for (const FrameCommand* command = frameCommandsBegin(); command != frameCommandsEnd(); ++command)
        if (command->button) EnableWindow(GetDlgItem(toolbar, command->button), TRUE);
    writeClicks(out, toolbar);
    writeTips(out);
    writeDrop(out, toolbar);
    std::fclose(out);

    // The toolbar goes before the frame that owns it, and the menu pictures only after
    // DestroyWindow has destroyed the menu with its window.
    closeToolbar();
    DestroyWindow(window);
    deleteMenuPictures();
    freeTexts();
    return 0;
}
