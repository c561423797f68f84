// Right-to-left reading order: which parts of a text are embedded, and the
// embedding marks dropped again from a text read back.
#include "platform/reading_order.h"

#include <gtest/gtest.h>

namespace {

// Hebrew "shalom" and the two marks, written out so the table reads plainly.
const std::wstring kShalom = L"\x05E9\x05DC\x05D5\x05DD";
const std::wstring kRle = L"\x202B";
const std::wstring kPdf = L"\x202C";

TEST(ReadingOrder, EmbedsEachLineAndMenuPartThatHoldsARightToLeftLetter)
{
    struct Case {
        std::wstring text;
        std::wstring expected;
    };
    const Case cases[] = {
        {L"", L""},
        {L"Sublira 2.9", L"Sublira 2.9"},
        {L"123", L"123"},
        {kShalom + L" Sublira AVI!", kRle + kShalom + L" Sublira AVI!" + kPdf},
        // Each line on its own: an embedding ends at the line break.
        {kShalom + L"\r\n\r\nAVI\r\n" + kShalom, kRle + kShalom + kPdf + L"\r\n\r\nAVI\r\n" + kRle + kShalom + kPdf},
        {kShalom + L"\n", kRle + kShalom + kPdf + L"\n"},
        // The shortcut after a menu text's tab stays as it is.
        {L"&" + kShalom + L"... \tCtrl+O", kRle + L"&" + kShalom + L"... " + kPdf + L"\tCtrl+O"},
        // Arabic letters read right to left too.
        {L"\x0645\x0631", kRle + L"\x0645\x0631" + kPdf},
    };
    for (const Case& c : cases) EXPECT_EQ(embeddedRightToLeft(c.text), c.expected);
}

TEST(ReadingOrder, ATextReadBackLosesTheMarksAndNothingElse)
{
    const std::wstring shown = embeddedRightToLeft(kShalom + L" AVI!\r\n" + kShalom);
    EXPECT_EQ(withoutEmbeddingMarks(shown), kShalom + L" AVI!\r\n" + kShalom);
    // LRE, RLE, PDF, LRO and RLO go; the marks a text may hold as letters stay.
    EXPECT_EQ(withoutEmbeddingMarks(L"\x202A"
                                    L"a\x202B"
                                    L"b\x202C"
                                    L"c\x202D"
                                    L"d\x202E"
                                    L"e\x200F"
                                    L"f\x200E"),
              L"abcde\x200F"
              L"f\x200E");
}

}  // namespace
