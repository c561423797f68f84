/*
 * Adds stamps to small standard files on disk and compares the result byte for byte. The fixture's
 * helpers write in.std, call addStampAtEnd or addStampAtStart, and read back out.std, while the
 * automatic variant rewrites one work file in place from the stored settings. The handler in
 * appState().sourceReader decides the gaps: null gives the time-based ones and the MicroDVD
 * handler the frame-based ones. Besides the bytes, outputModified tells whether a stamp was added,
 * and the fake's beeps and messages show whether a stamp already there was reported.
 */
#include "operations/work/stamp_line.h"

#include <string>
#include <vector>

#include "core/language_texts.h"
#include "tests/unit/copying_handler.h"
#include "tests/unit/standard_records.h"
#include "tests/unit/test_support.h"

namespace {

const std::string kStamp = "Tuned up with care";

class StampLineTest : public SubliraTest {
protected:
    // sourceReader may point at microDvd, a member that dies with the fixture, so the pointer is
    // cleared before the base class tears down.
    void TearDown() override
    {
        appState().sourceReader = nullptr;
        SubliraTest::TearDown();
    }
    // With report 0 a stamp already present is passed over silently; with 1 it gives a beep and a
    // warning.
    std::string stampedAtEnd(const std::string& bytes, int report = 0)
    {
        addStampAtEnd(writeFile("in.std", bytes), path("out.std"), kStamp, report);
        return readFile(path("out.std"));
    }
    std::string stampedAtStart(const std::string& bytes, int report = 0)
    {
        addStampAtStart(writeFile("in.std", bytes), path("out.std"), kStamp, report);
        return readFile(path("out.std"));
    }
    void frameBased() { appState().sourceReader = &microDvd; }

    CopyingHandler microDvd{MicroDvd};
};

struct EndCase {
    const char* name;
    bool frames;
    std::vector<Rec> records;
    int stampStart;
};

// The stamp starts 10 after the last record's end, or 25 in frames: 1050 gives 1060 or 1075. An
// end of 0 means no end, and then the gap counts from the start and is 40, or 100 in frames: 1000
// gives 1040 or 1100. An empty file acts like a last record at 0 without an end, hence 40 and 100.
TEST_F(StampLineTest, EndStampFollowsTheLastRecord)
{
    const std::vector<EndCase> cases = {
        {"after an end", false, {{10, 20, "a"}, {1000, 1050, "last"}}, 1060},
        {"after a start without end", false, {{10, 20, "a"}, {1000, 0, "last"}}, 1040},
        {"frames after an end", true, {{10, 20, "a"}, {1000, 1050, "last"}}, 1075},
        {"frames after a start without end", true, {{10, 20, "a"}, {1000, 0, "last"}}, 1100},
        {"a single record is the last", false, {{1000, 1050, "only"}}, 1060},
        {"display lines in the last record", false, {{1000, 1050, "x|y|z"}}, 1060},
        {"an empty file", false, {}, 40},
        {"an empty file in frames", true, {}, 100},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        appState().sourceReader = c.frames ? &microDvd : nullptr;
        std::vector<Rec> expected = c.records;
        // The stamp itself is written without an end, so its end field is 0.
        expected.push_back({c.stampStart, 0, kStamp});
        EXPECT_EQ(stampedAtEnd(standardBytes(c.records)), standardBytes(expected));
        EXPECT_EQ(appState().outputModified, 1);
    }
}

TEST_F(StampLineTest, EndStampAlreadyPresentIsNotAddedTwice)
{
    // The stamp is recognised by its text, not its time: after an end of 20 a new one would start
    // at 30, but the one at 1060 still counts.
    const std::string source = standardBytes({{10, 20, "a"}, {1060, 0, kStamp}});
    EXPECT_EQ(stampedAtEnd(source), source);
    EXPECT_EQ(appState().outputModified, 0);
    EXPECT_EQ(fake.beeps, 0);
    EXPECT_TRUE(fake.messages.empty());

    EXPECT_EQ(stampedAtEnd(source, 1), source);
    EXPECT_EQ(fake.beeps, 1);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, kStamp + "\n\n" + text(375));
    EXPECT_EQ(fake.messages[0].caption, text(44));
    EXPECT_EQ(fake.messages[0].icon, Icon::Warning);
}

struct StartCase {
    const char* name;
    bool frames;
    std::string source;
    std::string expected;
};

// A first record at 30, or at 60 in frames, leaves room for a stamp of its own at 0. One at 20, or
// at 40 in frames, is too early, so the stamp becomes its first display line; the merged record
// then starts at 0 and keeps the old end. The length limit overrides this: 16 bytes of times, 18
// of stamp, a bar, 970 of text and the line end make 1007, so the stamp stays separate although
// the first record starts at 5.
TEST_F(StampLineTest, StartStampIsARecordOfItsOwnOrTheFirstDisplayLine)
{
    // A later record appended to several sources, to show that what follows the first record is
    // copied unchanged.
    const std::string rest = standardBytes({{500, 520, "b"}});
    const std::vector<StartCase> cases = {
        {"first record late enough", false, standardBytes({{30, 45, "a"}}) + rest,
         standardBytes({{0, 0, kStamp}, {30, 45, "a"}}) + rest},
        {"first record at the threshold", false, standardBytes({{20, 45, "a"}}) + rest,
         standardBytes({{0, 45, kStamp + "|a"}}) + rest},
        {"frames: first record at 40", true, standardBytes({{40, 70, "a|b"}}) + rest,
         standardBytes({{0, 70, kStamp + "|a|b"}}) + rest},
        {"frames: first record at 60", true, standardBytes({{60, 70, "a"}}),
         standardBytes({{0, 0, kStamp}, {60, 70, "a"}})},
        {"a first text that only begins like the stamp", false, standardBytes({{5, 9, kStamp + " or not"}}),
         standardBytes({{0, 9, kStamp + "|" + kStamp + " or not"}})},
        {"a merged line that would pass 999 bytes", false, standardBytes({{5, 9, std::string(970, 'x')}}),
         standardBytes({{0, 0, kStamp}, {5, 9, std::string(970, 'x')}})},
        {"an empty file", false, "", standardBytes({{0, 0, kStamp}})},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        appState().sourceReader = c.frames ? &microDvd : nullptr;
        EXPECT_EQ(stampedAtStart(c.source), c.expected);
        EXPECT_EQ(appState().outputModified, 1);
    }
}

// Both forms that a start stamp can take are recognised: a record of its own, and the first
// display line of a merged record. The stamp must fill that whole display line; a text that merely
// begins with it is stamped again, as the test above shows.
TEST_F(StampLineTest, StartStampAlreadyPresentIsNotAddedTwice)
{
    for (const std::string& source :
         {standardBytes({{0, 0, kStamp}, {30, 45, "a"}}), standardBytes({{0, 0, kStamp + "|a"}, {30, 45, "b"}})}) {
        SCOPED_TRACE(source);
        // Messages are cleared for each source because the silent run must find none. Beeps are
        // not cleared, so the two reported runs add up to the 2 checked after the loop.
        fake.messages.clear();
        EXPECT_EQ(stampedAtStart(source), source);
        EXPECT_EQ(appState().outputModified, 0);
        EXPECT_TRUE(fake.messages.empty());
        EXPECT_EQ(stampedAtStart(source, 1), source);
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].text, kStamp + "\n\n" + text(374));
    }
    EXPECT_EQ(fake.beeps, 2);
}

TEST_F(StampLineTest, AStampWithLineBreaksStaysOneRecord)
{
    // A line feed in the text must not start a record of its own.
    const std::string source = standardBytes({{30, 45, "a"}});
    addStampAtEnd(writeFile("in.std", source), path("out.std"), "Credit\n1234567|0000000|x\r\nmore", 0);
    // Both a lone line feed and a CR LF pair turn into one bar, so the part that looks like a
    // record stays display text. The start is 45 + 10 = 55.
    EXPECT_EQ(readFile(path("out.std")), source + standardBytes({{55, 0, "Credit|1234567|0000000|x|more"}}));
    addStampAtStart(writeFile("in.std", source), path("out.std"), std::string(2000, 's'), 0);
    const std::string stamped = readFile(path("out.std"));
    // The line feed is the last of kMaxLineBytes bytes, so the limit includes the times and the
    // line end, and the cut falls on the text.
    EXPECT_EQ(stamped.find('\n'), kMaxLineBytes - 1) << "the stamp is cut to one standard line";
}

class AutoStampTest : public StampLineTest {
protected:
    // applyAutoStamp gets one path and changes that file in place, so the same file is read back.
    std::string autoStamped(const std::vector<Rec>& records)
    {
        const std::string file = writeFile("work.std", standardBytes(records));
        applyAutoStamp(file);
        return readFile(file);
    }
};

// Stamps are added only when the automatic setting is "1" and the selection is 1, 2 or 3; an empty
// or unknown selection leaves the records as they are. The first record at 30 is late enough for a
// separate start stamp, and the end stamp falls at 110 + 10 = 120.
TEST_F(AutoStampTest, AddsTheStoredStampsAsTheSelectionSays)
{
    fake.values["STOPKA_POCZATEK"] = "Hello";
    fake.values["STOPKA_KONIEC"] = "Bye";
    const std::vector<Rec> records = {{30, 40, "a"}, {100, 110, "b"}};
    struct Case {
        const char* autoValue;
        const char* selection;
        std::vector<Rec> expected;
    };
    const std::vector<Case> cases = {
        {"1", "1", {{0, 0, "Hello"}, {30, 40, "a"}, {100, 110, "b"}}},
        {"1", "2", {{30, 40, "a"}, {100, 110, "b"}, {120, 0, "Bye"}}},
        {"1", "3", {{0, 0, "Hello"}, {30, 40, "a"}, {100, 110, "b"}, {120, 0, "Bye"}}},
        {"1", "", records},
        {"1", "7", records},
        {"0", "3", records},
        {"", "3", records},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("auto ") + c.autoValue + ", selection " + c.selection);
        fake.values["STOPKA_AUTO"] = c.autoValue;
        fake.values["STOPKA_SELECTION"] = c.selection;
        // Automatic stamping must leave outputModified as it found it, whether or not a stamp was
        // added, so both starting values are tried.
        for (int before : {0, 1}) {
            appState().outputModified = before;
            EXPECT_EQ(autoStamped(records), standardBytes(c.expected));
            EXPECT_EQ(appState().outputModified, before);
        }
        EXPECT_FALSE(fileExists(appState().outputStandardFile1 + "_TEMP_STOPKA"));
    }
    EXPECT_TRUE(fake.messages.empty());
}

// Unlike the stamp calls with report 1, the automatic one skips stamps already there without a
// beep, so running it on a stamped file changes nothing.
TEST_F(AutoStampTest, AStampAlreadyThereStaysOne)
{
    fake.values["STOPKA_AUTO"] = "1";
    fake.values["STOPKA_SELECTION"] = "3";
    fake.values["STOPKA_POCZATEK"] = "Hello";
    fake.values["STOPKA_KONIEC"] = "Bye";
    const std::vector<Rec> stamped = {{0, 0, "Hello"}, {30, 40, "a"}, {50, 0, "Bye"}};
    EXPECT_EQ(autoStamped(stamped), standardBytes(stamped));
    EXPECT_EQ(fake.beeps, 0);
}

}  // namespace
