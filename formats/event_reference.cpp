#include "formats/event_reference.h"

namespace {

// More digits than any event table holds: a longer run is no reference.
constexpr std::size_t kMaxReferenceDigits = 6;

}  // namespace

std::string eventReference(int event)
{
    if (event < 0) return std::string();
    // The mark, the digits and the mark, built from the back.
    char reference[16];
    char* first = reference + sizeof reference;
    *--first = kEventMark;
    do {
        *--first = static_cast<char>('0' + event % 10);
        event /= 10;
    } while (event > 0);
    *--first = kEventMark;
    return std::string(first, reference + sizeof reference);
}

int takeEventReference(std::string& text)
{
    if (text.empty() || text[0] != kEventMark) return kNoEvent;
    int event = 0;
    std::size_t i = 1;
    for (; i < text.size() && i <= kMaxReferenceDigits && text[i] >= '0' && text[i] <= '9'; ++i)
        event = event * 10 + (text[i] - '0');
    if (i == 1 || i >= text.size() || text[i] != kEventMark) return kNoEvent;
    text.erase(0, i + 1);
    return event;
}

std::string withoutLeadingMark(std::string text)
{
    if (!text.empty() && text[0] == kEventMark) text[0] = ' ';
    return text;
}
