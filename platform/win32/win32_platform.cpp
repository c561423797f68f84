#include "platform/win32/win32_platform.h"

#include <commdlg.h>
#include <shellapi.h>

#include <cstring>
#include <cwchar>
#include <vector>

#include "platform/win32/box_owner_win32.h"
#include "platform/win32/wide_text_win32.h"

namespace {

UINT iconStyle(Icon icon)
{
    switch (icon) {
    case Icon::Error: return MB_ICONERROR;
    case Icon::Warning: return MB_ICONWARNING;
    case Icon::Question: return MB_ICONQUESTION;
    case Icon::Information: return MB_ICONINFORMATION;
    case Icon::None: break;
    }
    return 0;
}

UINT buttonStyle(Buttons buttons)
{
    switch (buttons) {
    case Buttons::OkCancel: return MB_OKCANCEL;
    case Buttons::YesNo: return MB_YESNO;
    case Buttons::Ok: break;
    }
    return MB_OK;
}

// Any result without its own case, IDOK included, becomes Ok.
Answer answerOf(int result)
{
    switch (result) {
    case IDCANCEL: return Answer::Cancel;
    case IDYES: return Answer::Yes;
    case IDNO: return Answer::No;
    default: return Answer::Ok;
    }
}

// The filter block of the file dialogs: description and pattern pairs, each
// ended by a zero, and one more zero at the end. The descriptions are
// language texts, the patterns plain ASCII.
std::wstring filterBlock(const std::vector<std::pair<std::string, std::string>>& filters)
{
    std::wstring block;
    for (const auto& [description, pattern] : filters) {
        block += widen(description);
        block.push_back(L'\0');
        block += widen(pattern);
        block.push_back(L'\0');
    }
    block.push_back(L'\0');
    return block;
}

// Copies `text` into a fixed buffer of `size` characters, always terminated.
void copyInto(wchar_t* buffer, std::size_t size, const std::wstring& text)
{
    const std::size_t length = text.size() < size - 1 ? text.size() : size - 1;
    std::wmemcpy(buffer, text.data(), length);
    buffer[length] = L'\0';
}

}  // namespace

Win32Platform::Win32Platform(HINSTANCE instance, const char* productKey) : instance_(instance), productKey_(productKey)
{
}

Answer Win32Platform::messageBox(WindowHandle owner, const std::string& text, const std::string& caption, Icon icon,
                                 Buttons buttons)
{
    const UINT reading = wideTextReadsRightToLeft() ? MB_RTLREADING | MB_RIGHT : 0;
    // Owned by the window the user is looking at and brought to the front,
    // so that no box waits unseen behind another window.
    return answerOf(MessageBoxW(boxOwner(owner), widen(text).c_str(), widen(caption).c_str(),
                                iconStyle(icon) | buttonStyle(buttons) | reading | MB_SETFOREGROUND));
}

void Win32Platform::setTextCodePage(unsigned codePage)
{
    setWideTextCodePage(codePage);
}

void Win32Platform::beep()
{
    MessageBeep(0xFFFFFFFF);
}

void Win32Platform::sleepMs(unsigned milliseconds)
{
    Sleep(milliseconds);
}

void Win32Platform::exitProcess(int code)
{
    ExitProcess(static_cast<UINT>(code));
}

int Win32Platform::shellOpen(const std::string& file, const std::string& parameters)
{
    const HINSTANCE result = ShellExecuteA(nullptr, "open", file.c_str(),
                                           parameters.empty() ? nullptr : parameters.c_str(), nullptr, SW_SHOWNORMAL);
    return static_cast<int>(reinterpret_cast<INT_PTR>(result));
}

bool Win32Platform::fileDialog(const FileDialogRequest& request, std::string& path, std::string& title)
{
    // The wide dialog shows the language's texts in their own letters; the
    // names it gives back are in the system's code page, as every path is.
    wchar_t name[MAX_PATH];
    wchar_t nameTitle[MAX_PATH];
    copyInto(name, MAX_PATH, widenSystemText(path));
    copyInto(nameTitle, MAX_PATH, widenSystemText(title));
    const std::wstring filters = filterBlock(request.filters);
    const std::wstring startFolder = widenSystemText(request.startFolder);
    const std::wstring defaultExtension = widenSystemText(request.defaultExtension);

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = request.owner;
    dialog.hInstance = instance_;
    dialog.lpstrFilter = request.filters.empty() ? nullptr : filters.c_str();
    dialog.nFilterIndex = request.filterIndex > 0 ? static_cast<DWORD>(request.filterIndex) : 1;
    dialog.lpstrFile = name;
    dialog.nMaxFile = MAX_PATH;
    dialog.lpstrFileTitle = nameTitle;
    dialog.nMaxFileTitle = MAX_PATH;
    dialog.lpstrInitialDir = request.startFolder.empty() ? nullptr : startFolder.c_str();
    dialog.lpstrDefExt = request.defaultExtension.empty() ? nullptr : defaultExtension.c_str();
    dialog.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
    if (request.promptCreate) dialog.Flags |= OFN_CREATEPROMPT;
    if (request.promptOverwrite) dialog.Flags |= OFN_OVERWRITEPROMPT;

    auto run = [&] { return request.save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog); };
    BOOL chosen = run();
    if (!chosen && CommDlgExtendedError() == FNERR_INVALIDFILENAME) {
        // The dialog refuses to open on a proposed name it cannot use (bad
        // characters, a vanished folder): offer it again without the name.
        name[0] = L'\0';
        chosen = run();
    }
    if (!chosen) return false;
    path = narrowSystemText(name);
    title = narrowSystemText(nameTitle);
    return true;
}
