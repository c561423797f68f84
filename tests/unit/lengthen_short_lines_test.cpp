/*
 * Runs lengthenShortLines on small files of standard records and compares the whole output file
 * with the expected records. A subtitle shown for less than its characters need is extended if
 * there is room before the next one, or else joined with it if the limits allow. The fixture's
 * check writes the input, runs a case and looks at both the result file and outputModified.
 * Frame-based sources are chosen by setting sourceReader before the run.
 */
#include "operations/work/lengthen_short_lines.h"

#include <string>
#include <vector>

#include "core/language_texts.h"
#include "tests/unit/copying_handler.h"
#include "tests/unit/standard_records.h"
#include "tests/unit/test_support.h"

namespace {

// Stands for a missing output file, so that it cannot be mistaken for an empty one.
const std::string kNoResult = "(no result)";

struct LengthenCase {
    const char* name;
    std::vector<Rec> records;
    std::vector<Rec> expected;  // empty: nothing changed, no result file
    int hasEndTimes = 1;
    LengthenSettings settings = {};
};

class LengthenShortLinesTest : public SubliraTest {
protected:
    std::string lengthened(const std::vector<Rec>& records, int hasEndTimes, const LengthenSettings& s)
    {
        // The time per character goes before the base time. Both are numbers that convert into
        // each other, so swapping them could compile and only give wrong times.
        lengthenShortLines(writeFile("in.std", standardBytes(records)), path("out.std"), hasEndTimes, s.tposPerChar,
                           s.baseTpos, s.joinAllowed, s.maxLines, s.maxChars);
        return fileExists(path("out.std")) ? readFile(path("out.std")) : kNoResult;
    }
    void check(const std::vector<LengthenCase>& cases)
    {
        // The cases share one output path and one appState. A case without changes that follows
        // one with changes therefore also shows that the old result file is gone and
        // outputModified is back at 0.
        for (const LengthenCase& c : cases) {
            SCOPED_TRACE(c.name);
            const std::string result = lengthened(c.records, c.hasEndTimes, c.settings);
            EXPECT_EQ(result, c.expected.empty() ? kNoResult : standardBytes(c.expected));
            EXPECT_EQ(appState().outputModified, c.expected.empty() ? 0 : 1);
        }
    }
};

LengthenSettings withMaxLines(int maxLines)
{
    LengthenSettings s;
    s.maxLines = maxLines;
    return s;
}

LengthenSettings withMaxChars(int maxChars)
{
    LengthenSettings s;
    s.maxChars = maxChars;
    return s;
}

LengthenSettings withoutJoining()
{
    LengthenSettings s;
    s.joinAllowed = 0;
    return s;
}

TEST_F(LengthenShortLinesTest, ExtendsOrJoinsWhatIsShownTooShortly)
{
    const Rec hi = {100, 105, "Hi there"};  // 8 characters: needs 8 × 0.5 + 8 = 12
    const Rec ten = {108, 115, "0123456789"};
    // "Hi there" would have to last until 112, but the next record starts at 108; it is then
    // joined or left at 105, never extended part of the way. A join keeps the first start and the
    // second end, but the last two records joined get end 0. The character limit does not count
    // the separator: 8 + 10 = 18 passes at 18 and fails at 17. "Hi|there" and "A|B" make four
    // display lines, one over the limit of 3.
    check({
        {"extended to start + needed", {hi, {200, 210, "Next"}}, {{100, 112, "Hi there"}, {200, 210, "Next"}}},
        {"long enough already", {{100, 112, "Hi there"}, {200, 210, "Next"}}, {}},
        {"joined when the record after ends at 125",
         {hi, ten, {121, 125, "After"}},
         {{100, 115, "Hi there|0123456789"}, {121, 125, "After"}}},
        {"joined when it ends later",
         {hi, ten, {121, 400, "After"}},
         {{100, 115, "Hi there|0123456789"}, {121, 400, "After"}}},
        // Not joined; the next record (10 characters need 13) is then
        // extended up to the record after it.
        {"not joined when it ends at 124",
         {hi, ten, {121, 124, "After"}},
         {hi, {108, 121, "0123456789"}, {121, 124, "After"}}},
        {"the last two joined, without end time", {hi, ten}, {{100, 0, "Hi there|0123456789"}}},
        {"maxLines 0 never joins", {hi, ten}, {}, 1, withMaxLines(0)},
        {"too many display lines", {{100, 105, "Hi|there"}, {108, 115, "A|B"}}, {}, 1, withMaxLines(3)},
        {"too many characters together", {hi, ten}, {}, 1, withMaxChars(17)},
        {"characters just within", {hi, ten}, {{100, 0, "Hi there|0123456789"}}, 1, withMaxChars(18)},
        {"no extension without end times", {hi, {200, 210, "Next"}}, {}, 0, withoutJoining()},
        {"fewer than two records", {hi}, {}},
        {"an empty file", {}, {}},
    });
}

TEST_F(LengthenShortLinesTest, WithoutEndTimesShortSubtitlesAreOnlyJoined)
{
    // Clock formats: every end is 0; the record after limits by its start.
    check({
        {"joined",
         {{100, 0, "Hi there"}, {105, 0, "Second"}, {130, 0, "Third"}},
         {{100, 0, "Hi there|Second"}, {130, 0, "Third"}},
         0},
        {"record after too early", {{100, 0, "Hi there"}, {105, 0, "Second"}, {122, 0, "Third"}}, {}, 0},
    });
}

TEST_F(LengthenShortLinesTest, JoinedLinesStayWithinTheLineLimit)
{
    const std::string fits(490, 'a');  // 16 + 490 + 1 + 490 + CR LF = 999 bytes
    const std::string tooLong(491, 'a');
    // A character limit of 0 means no limit; the usual 90 would stop both joins before the line
    // length mattered.
    check({
        {"999 bytes joined", {{100, 101, fits}, {102, 103, fits}}, {{100, 0, fits + "|" + fits}}, 1, withMaxChars(0)},
        {"1001 bytes not joined", {{100, 101, tooLong}, {102, 103, tooLong}}, {}, 1, withMaxChars(0)},
    });
}

TEST_F(LengthenShortLinesTest, FrameBasedSourcesNeedTwoAndAHalfTimesAsMuch)
{
    CopyingHandler microDvd(MicroDvd);
    appState().sourceReader = &microDvd;
    // 8 characters need 8 × 1.25 + 20 = 30 frames.
    check({
        {"extended to 30 frames", {{100, 129, "Hi there"}, {500, 510, "x"}}, {{100, 130, "Hi there"}, {500, 510, "x"}}},
        {"30 frames are enough", {{100, 130, "Hi there"}, {500, 510, "x"}}, {}},
    });
    // The handler is a local of this test, so the pointer to it must be cleared before it goes out
    // of scope.
    appState().sourceReader = nullptr;
}

TEST_F(LengthenShortLinesTest, MicroDvdFrameRateLineKeepsItsFrame)
{
    // {1}{1}23.976 declares the file's rate: no subtitle to show longer.
    CopyingHandler microDvd(MicroDvd);
    appState().sourceReader = &microDvd;
    // "Hi" needs 2 × 1.25 + 20 = 22.5 frames; the fraction is dropped, so it ends at 1 + 22 = 23.
    check({
        {"the rate line stays, the subtitle after it is extended",
         {{1, 1, "23.976"}, {100, 129, "Hi there"}, {500, 510, "x"}},
         {{1, 1, "23.976"}, {100, 130, "Hi there"}, {500, 510, "x"}}},
        {"a first line of text at frame 1 is a subtitle",
         {{1, 1, "Hi"}, {500, 510, "x"}},
         {{1, 23, "Hi"}, {500, 510, "x"}}},
    });
    appState().sourceReader = nullptr;
}

TEST_F(LengthenShortLinesTest, SettingsFarPastAnyTimeNeitherOverflowNorChangeTheOutcome)
{
    LengthenSettings huge;
    // The largest 32-bit int: adding a start time or the characters' share to it in int would
    // overflow, and a negative need would make each subtitle look long enough.
    huge.baseTpos = 2147483647;
    huge.maxChars = 0;
    const Rec hi = {100, 105, "Hi there"};
    const Rec ten = {108, 115, "0123456789"};
    check({
        // The first pair cannot be joined before the record after; the second
        // pair is the last one and is joined whatever it needs.
        {"not joined before the record after",
         {hi, ten, {121, 9999999, "After"}},
         {hi, {108, 0, "0123456789|After"}},
         1,
         huge},
        {"the last two are still joined", {hi, ten}, {{100, 0, "Hi there|0123456789"}}, 1, huge},
    });
    CopyingHandler microDvd(MicroDvd);
    appState().sourceReader = &microDvd;
    LengthenSettings hugeInFrames = huge;
    hugeInFrames.baseTpos = 2000000000;  // 5,000,000,000 frames
    check({{"frames: the last two are still joined", {hi, ten}, {{100, 0, "Hi there|0123456789"}}, 1, hugeInFrames}});
    appState().sourceReader = nullptr;
}

TEST_F(LengthenShortLinesTest, RecordShownForMinusOneUnitIsAnnounced)
{
    // Its end lies one unit before its start; the repair goes on and extends it.
    EXPECT_EQ(lengthened({{100, 99, "Hi"}, {200, 210, "Next"}}, 1, LengthenSettings{}),
              standardBytes({{100, 109, "Hi"}, {200, 210, "Next"}}));
    // The first message is the notice of text 347, so the announcement comes second. "Hi" needs 2
    // × 0.5 + 8 = 9 and ends at 109.
    ASSERT_EQ(fake.messages.size(), 2u);
    EXPECT_EQ(fake.messages[1].text, "Pavo nie przewidziales jakiejs mozliwosci !");
    EXPECT_EQ(fake.messages[1].caption, "BLAD");
    EXPECT_EQ(fake.messages[1].buttons, Buttons::Ok);
}

TEST_F(LengthenShortLinesTest, NoticeFirstThenCountedChanges)
{
    // The join is possible because "c" ends at 125. "c" and "d" need 8.5 each but last 5 and 1,
    // and "e" is long enough.
    lengthened({{100, 105, "Hi there"}, {108, 115, "0123456789"}, {120, 125, "c"}, {300, 301, "d"}, {900, 950, "e"}}, 1,
               LengthenSettings{});
    ASSERT_FALSE(fake.messages.empty());
    EXPECT_EQ(fake.messages[0].text, text(347));
    EXPECT_EQ(fake.messages[0].caption, text(44));
    EXPECT_EQ(fake.messages.size(), 1u);
    // One join (the first two records) and the extensions of "c" and "d".
    EXPECT_EQ(fake.lastStatus(), std::string("There was changes in 3 lines.\r\n\r\n") + text(25));
    EXPECT_EQ(fake.lastPosition(), 100);
}

}  // namespace
