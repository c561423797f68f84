// The Windows side of terminal_text.h: the console's code page, and the
// system's conversion into it (consoles use OEM code pages such as 437 or
// 852 as well).
#include "cli/terminal_text.h"

#include <windows.h>

#include <io.h>

#include "core/text_encoding.h"

unsigned consoleCodePageOf(std::FILE* stream)
{
    const intptr_t handle = _get_osfhandle(_fileno(stream));
    if (handle == -1) return 0;
    DWORD mode = 0;
    if (!GetConsoleMode(reinterpret_cast<HANDLE>(handle), &mode)) return 0;
    return GetConsoleOutputCP();
}

std::string utf8InCodePage(const std::string& text, unsigned codePage)
{
    const std::u16string units = utf16FromUtf8(text);
    if (units.empty()) return std::string();
    const auto* wide = reinterpret_cast<const wchar_t*>(units.data());
    const int size = static_cast<int>(units.size());
    const int length = WideCharToMultiByte(codePage, 0, wide, size, nullptr, 0, nullptr, nullptr);
    if (length <= 0) return text;
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(codePage, 0, wide, size, &bytes[0], length, nullptr, nullptr);
    return bytes;
}
