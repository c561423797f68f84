/*
 * Checks moveTimes by writing a file of standard records, shifting it by a delta and comparing the
 * output file, the messages, the status and the progress events. The platform is the fake one from
 * the test fixture: tests put answers and settings into it beforehand and read afterwards what the
 * user would have been shown. The outputModified flag in the shared state tells whether a result
 * was made. A run that drops each of its subtitles, or is cancelled, must leave neither the flag
 * nor an output file.
 */
#include "operations/work/move_times.h"

#include <string>
#include <vector>

#include "core/language_texts.h"
#include "core/text_ids.h"
#include "tests/unit/copying_handler.h"
#include "tests/unit/standard_records.h"
#include "tests/unit/test_support.h"

namespace {

class MoveTimesTest : public SubliraTest {
protected:
    // Writes the source, shifts it and returns the bytes of the result. A dropped or cancelled run
    // leaves no file, so tests of those cases check fileExists as well and do not rely on an empty
    // return.
    std::string moved(const std::string& source, int delta)
    {
        moveTimes(writeFile("in.std", source), path("out.std"), delta);
        return readFile(path("out.std"));
    }
    // The status after drops: the count of dropped records comes first, then the same text(25)
    // that a run without drops shows alone.
    std::string skippedStatus(int count) const
    {
        return std::string(text(50)) + " " + std::to_string(count) + " \r\n\r\n" + text(25);
    }
};

struct ShiftCase {
    const char* name;
    Rec record;
    int delta;
    std::string expected;  // the result file; empty when the record is dropped
    int question;          // text of the one question, 0 for none
};

// Each case shifts a single record. Moving 20 by -30 gives -10 and drops it under text 70, while
// -20 gives exactly 0 and keeps it. The time fields have seven digits: a start of 9999990 + 20
// does not fit and is dropped under text 64, but an end of 9999995 + 10 is cut to 9999999. An end
// of 0 means no end time and must not be shifted.
TEST_F(MoveTimesTest, ShiftsEveryRecordOrDropsItUnderTheQuestion)
{
    const std::vector<ShiftCase> cases = {
        {"earlier keeps the duration", {20, 45, "Hello"}, -10, "0000010|0000035|Hello\r\n", 0},
        {"later", {20, 45, "Hello"}, 100, "0000120|0000145|Hello\r\n", 0},
        {"before zero is dropped", {20, 45, "Hello"}, -30, "", 70},
        {"exactly zero is kept", {20, 45, "Hello"}, -20, "0000000|0000025|Hello\r\n", 0},
        {"no end time stays none later", {20, 0, "Hi"}, 100, "0000120|0000000|Hi\r\n", 0},
        {"no end time stays none earlier", {20, 0, "Hi"}, -10, "0000010|0000000|Hi\r\n", 0},
        {"a start past the field is dropped", {9999990, 9999995, "Late"}, 20, "", 64},
        {"an end past the field is clamped", {9999980, 9999995, "Late"}, 10, "9999990|9999999|Late\r\n", 0},
        {"text with display lines is kept", {5, 9, "One|Two"}, 1, "0000006|0000010|One|Two\r\n", 0},
    };
    for (const ShiftCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The fake gathers messages over the whole test, so they are cleared for the counts below
        // to belong to this case.
        fake.messages.clear();
        const std::string result = moved(standardBytes({c.record}), c.delta);
        EXPECT_EQ(result, c.expected);
        if (c.question == 0) {
            EXPECT_EQ(appState().outputModified, 1);
            EXPECT_TRUE(fake.messages.empty());
            EXPECT_EQ(fake.lastStatus(), text(25));
        } else {
            // The one record dropped leaves nothing: no result, and the user is told why.
            EXPECT_EQ(appState().outputModified, 0);
            EXPECT_FALSE(fileExists(path("out.std")));
            ASSERT_EQ(fake.messages.size(), 2u);
            EXPECT_EQ(fake.messages[0].text, text(c.question));
            // The question belongs to the progress window, which is still open while the records
            // are being moved.
            EXPECT_EQ(fake.messages[0].owner, FakePlatform::openProgressHandle());
            EXPECT_EQ(fake.messages[0].buttons, Buttons::OkCancel);
            EXPECT_EQ(fake.messages[1].text, textWith(kTextNoResultAllDropped, {"1"}));
            EXPECT_EQ(fake.messages[1].icon, Icon::Error);
        }
    }
}

// A delta of 0 is no error: the user hears one beep and the result is still written, equal to the
// source.
TEST_F(MoveTimesTest, ShiftByNothingBeepsAndCopies)
{
    const std::string source = standardBytes({{10, 20, "A"}, {30, 0, "B"}});
    EXPECT_EQ(moved(source, 0), source);
    EXPECT_EQ(fake.beeps, 1);
}

// The starts 5 and 10 fall below zero at -100 and 400 becomes 300. The question comes at the first
// drop and not again at the second, but both are counted.
TEST_F(MoveTimesTest, OneQuestionForManyDropsAndTheCountInTheStatus)
{
    const std::string source = standardBytes({{5, 8, "A"}, {10, 12, "B"}, {400, 450, "C"}});
    EXPECT_EQ(moved(source, -100), standardBytes({{300, 350, "C"}}));
    EXPECT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.lastStatus(), skippedStatus(2));
    EXPECT_EQ(fake.lastCaption(), text(24));
}

TEST_F(MoveTimesTest, SwitchedOffQuestionStillCountsTheDrops)
{
    // This setting switches the drop question off, so records go without asking. The third one, 90
    // - 50 = 40, is kept, and so there is a result.
    fake.values["_CNF_ASK_4"] = "1";
    moved(standardBytes({{5, 8, "A"}, {10, 12, "B"}, {90, 95, "C"}}), -50);
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(fake.lastStatus(), skippedStatus(2));
    EXPECT_EQ(appState().outputModified, 1);
}

// With the question off, the closing error is the one message shown, and it counts two dropped
// subtitles for both sources.
TEST_F(MoveTimesTest, ShiftThatDropsEverySubtitleMakesNoResultAndSaysWhy)
{
    fake.values["_CNF_ASK_4"] = "1";
    CopyingHandler microDvd(MicroDvd);
    const std::vector<std::pair<const char*, std::vector<Rec>>> sources = {
        {"plain", {{5, 8, "A"}, {10, 12, "B"}}},
        // the frame-rate line, which stays, is no subtitle of the result
        {"MicroDVD with its frame-rate line", {{1, 1, "23.976"}, {5, 8, "A"}, {10, 12, "B"}}},
    };
    for (const auto& [name, records] : sources) {
        SCOPED_TRACE(name);
        fake.messages.clear();
        // The source of three records is the one with the rate line, and the MicroDVD handler as
        // source reader is what tells moveTimes to treat it so. Read as a subtitle, 1 - 50 would
        // be dropped and the count would be 3.
        appState().sourceReader = records.size() == 3 ? &microDvd : nullptr;
        moveTimes(writeFile("in.std", standardBytes(records)), path("out.std"), -50);
        EXPECT_FALSE(fileExists(path("out.std")));
        EXPECT_EQ(appState().outputModified, 0);
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].text, textWith(kTextNoResultAllDropped, {"2"}));
        EXPECT_EQ(fake.messages[0].owner, nullptr);
        EXPECT_EQ(fake.progress.back().what, "close") << "the progress window goes";
    }
    // The handler is local to this test, so the shared state must not keep pointing to it.
    appState().sourceReader = nullptr;
}

// The first record, 50 - 10 = 40, can be moved before the second, 5 - 10 = -5, brings up the
// question. Cancel there must also do away with what was already moved.
TEST_F(MoveTimesTest, CancelAtTheQuestionLeavesNoResult)
{
    fake.answers.push_back(Answer::Cancel);
    moveTimes(writeFile("in.std", standardBytes({{50, 60, "A"}, {5, 8, "B"}, {70, 80, "C"}})), path("out.std"), -10);
    EXPECT_FALSE(fileExists(path("out.std")));
    EXPECT_EQ(appState().outputModified, 0);
    EXPECT_EQ(fake.messages.size(), 1u);
    ASSERT_FALSE(fake.progress.empty());
    EXPECT_EQ(fake.progress.back().what, "close");
}

// No records at all is a success with an empty file, unlike a source whose records were all
// dropped.
TEST_F(MoveTimesTest, EmptyInputGivesAnEmptyResult)
{
    EXPECT_EQ(moved("", 10), "");
    EXPECT_TRUE(fileExists(path("out.std")));
    EXPECT_EQ(fake.lastStatus(), text(25));
    EXPECT_EQ(appState().outputModified, 1);
}

TEST_F(MoveTimesTest, ProgressRunsByBytesToTheEnd)
{
    moved(standardBytes({{1, 2, "A"}, {3, 4, "B"}, {5, 6, "C"}, {7, 8, "D"}}), 1);
    std::vector<int> positions;
    for (const auto& event : fake.progress)
        if (event.what == "position") positions.push_back(event.value);
    // The four records are equally long, so each adds a quarter of the bytes.
    EXPECT_EQ(positions, (std::vector<int>{25, 50, 75, 100}));
    EXPECT_EQ(fake.progress.front().what, "start");
}

TEST_F(MoveTimesTest, LastLineWithoutLineFeedAndRecordsPastTheLimitAreLeftOut)
{
    // The last line has no line feed, so it is not taken as a record and vanishes from the result.
    EXPECT_EQ(moved(standardBytes({{1, 2, "A"}}) + "0000003|0000004|cut", 1), standardBytes({{2, 3, "A"}}));

    std::string many;
    for (int n = 0; n < 20001; ++n) many += formatStandardLine(n, 0, "x\r\n");
    const std::string result = moved(many, 0);
    // Starts run from 0 to 20000, which is 20001 records. The limit keeps the first 20000, so the
    // last start left is 19999.
    EXPECT_EQ(startsOf(result).size(), 20000u);
    EXPECT_EQ(startsOf(result).back(), 19999);
}
}  // namespace
