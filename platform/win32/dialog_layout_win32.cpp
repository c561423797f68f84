#include "platform/win32/dialog_layout_win32.h"

#include <cstring>

#include "platform/win32/wide_text_win32.h"

namespace {

// An extended template (DIALOGEX) begins with its version 1 and the
// signature 0xFFFF, then the help id and the extended style; a plain one
// with its style, then the extended style.
std::size_t extendedStyleOffset(const unsigned char* bytes, std::size_t size)
{
    WORD version = 0;
    WORD signature = 0;
    if (size >= 4) {
        std::memcpy(&version, bytes, sizeof version);
        std::memcpy(&signature, bytes + 2, sizeof signature);
    }
    return version == 1 && signature == 0xFFFF ? 8 : 4;
}

}  // namespace

DialogLayout::DialogLayout(HINSTANCE instance, int templateId)
{
    HRSRC found = FindResourceW(instance, MAKEINTRESOURCEW(templateId), MAKEINTRESOURCEW(5));  // RT_DIALOG
    HGLOBAL loaded = found ? LoadResource(instance, found) : nullptr;
    const auto* bytes = static_cast<const unsigned char*>(loaded ? LockResource(loaded) : nullptr);
    if (!bytes) return;
    template_ = reinterpret_cast<LPCDLGTEMPLATEW>(bytes);
    if (!wideTextReadsRightToLeft()) return;

    const std::size_t size = SizeofResource(instance, found);
    const std::size_t offset = extendedStyleOffset(bytes, size);
    if (size < offset + sizeof(DWORD)) return;
    mirrored_.assign(bytes, bytes + size);
    DWORD extendedStyle = 0;
    std::memcpy(&extendedStyle, &mirrored_[offset], sizeof extendedStyle);
    extendedStyle |= WS_EX_LAYOUTRTL;
    std::memcpy(&mirrored_[offset], &extendedStyle, sizeof extendedStyle);
    template_ = reinterpret_cast<LPCDLGTEMPLATEW>(mirrored_.data());
}
