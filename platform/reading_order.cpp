#include "platform/reading_order.h"

namespace {

constexpr wchar_t kRightToLeftEmbedding = 0x202B;
constexpr wchar_t kPopDirectionalFormatting = 0x202C;

// Hebrew, Arabic and their presentation forms.
bool readsRightToLeft(wchar_t c)
{
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

// The marks of explicit embeddings and overrides (LRE, RLE, PDF, LRO, RLO).
bool isEmbeddingMark(wchar_t c)
{
    return c >= 0x202A && c <= 0x202E;
}

// Embeddings end at a line break, and the shortcut after a menu text's tab
// is laid out on its own.
bool endsPart(wchar_t c)
{
    return c == L'\r' || c == L'\n' || c == L'\t';
}

}  // namespace

std::wstring embeddedRightToLeft(const std::wstring& text)
{
    std::wstring out;
    out.reserve(text.size() + 8);
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = start;
        bool rightToLeft = false;
        while (end < text.size() && !endsPart(text[end])) rightToLeft |= readsRightToLeft(text[end++]);
        if (rightToLeft) out += kRightToLeftEmbedding;
        out.append(text, start, end - start);
        if (rightToLeft) out += kPopDirectionalFormatting;
        if (end == text.size()) break;
        out += text[end];
        start = end + 1;
    }
    return out;
}

std::wstring withoutEmbeddingMarks(const std::wstring& text)
{
    std::wstring out;
    out.reserve(text.size());
    for (const wchar_t c : text)
        if (!isEmbeddingMark(c)) out += c;
    return out;
}
