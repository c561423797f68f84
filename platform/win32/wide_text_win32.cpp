#include "platform/win32/wide_text_win32.h"

#include <atomic>
#include <vector>

#include "platform/reading_order.h"

namespace {

constexpr unsigned kFallbackCodePage = 1252;
constexpr unsigned kHebrewCodePage = 1255;

std::atomic<unsigned> codePageInUse{kFallbackCodePage};

}  // namespace

void setWideTextCodePage(unsigned codePage)
{
    codePageInUse = IsValidCodePage(codePage) ? codePage : kFallbackCodePage;
    // The windows made from now on are laid out from the right for a
    // language that reads from the right: the frame, its children and the
    // windows without an owner (dialogs mirror their templates themselves).
    SetProcessDefaultLayout(wideTextReadsRightToLeft() ? LAYOUT_RTL : 0);
}

bool wideTextReadsRightToLeft()
{
    return codePageInUse == kHebrewCodePage;
}

BYTE wideTextCharset()
{
    switch (codePageInUse.load()) {
    case 1250: return EASTEUROPE_CHARSET;
    case 1251: return RUSSIAN_CHARSET;
    case 1253: return GREEK_CHARSET;
    case 1254: return TURKISH_CHARSET;
    case 1255: return HEBREW_CHARSET;
    case 1256: return ARABIC_CHARSET;
    case 1257: return BALTIC_CHARSET;
    default: return ANSI_CHARSET;
    }
}

namespace {

std::wstring widenFrom(unsigned codePage, const std::string& text)
{
    if (text.empty()) return std::wstring();
    const int size = static_cast<int>(text.size());
    // The first call only measures. Because the size is passed explicitly, the length includes no
    // terminating zero.
    const int length = MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0);
    if (length <= 0) return std::wstring(text.begin(), text.end());
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), size, &wide[0], length);
    return wide;
}

}  // namespace

std::wstring widen(const std::string& text)
{
    std::wstring wide = widenFrom(codePageInUse, text);
    return wideTextReadsRightToLeft() ? embeddedRightToLeft(wide) : wide;
}

std::wstring shownAsOneLine(const std::wstring& line)
{
    return wideTextReadsRightToLeft() ? embeddedRightToLeft(withoutEmbeddingMarks(line)) : line;
}

std::wstring widenSubtitleText(const std::string& text, bool utf8)
{
    // A subtitle line is shown as the file holds it, without embedding marks.
    return widenFrom(utf8 ? CP_UTF8 : codePageInUse.load(), text);
}

// For text in the system's ANSI code page, whatever page the language texts use.
std::wstring widenSystemText(const std::string& text)
{
    return widenFrom(CP_ACP, text);
}

namespace {

std::string narrowTo(unsigned codePage, const std::wstring& text)
{
    if (text.empty()) return std::string();
    const int size = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(codePage, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    if (length <= 0) return std::string();
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(codePage, 0, text.data(), size, &bytes[0], length, nullptr, nullptr);
    return bytes;
}

}  // namespace

std::string narrow(const std::wstring& shown)
{
    return narrowTo(codePageInUse, withoutEmbeddingMarks(shown));
}

std::string narrowSystemText(const std::wstring& text)
{
    return narrowTo(CP_ACP, text);
}

std::string narrowSubtitleText(const std::wstring& text, bool utf8)
{
    return narrowTo(utf8 ? CP_UTF8 : codePageInUse.load(), text);
}
