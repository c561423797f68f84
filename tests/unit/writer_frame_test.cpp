/*
 * Checks how runWriter turns a file of standard lines into an output file, with a formatter and
 * limits taken from WriterRules, and how convertValue scales times between frames and tenths of a
 * second. Most tests write a standard file, run the frame through the fixture and then look at the
 * output, the recorded messages and the progress events. The conversion factor, outputModified and
 * the captured header's path are shared program state, so they are set before the run and some are
 * checked after it. The outcomes differ in what they leave behind: the output, the result flag and
 * the standard file.
 */
#include "formats/writer_frame.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/config_store.h"
#include "core/language_texts.h"
#include "formats/record_writers.h"
#include "tests/unit/test_support.h"

namespace {

// A handler that only carries headerCaptured for the frame.
class FrameTestHandler : public FormatHandler {
public:
    // The output format comes from the rules and not from this handler, which also serves the
    // MicroDVD and Clock1 runs.
    FrameTestHandler() : FormatHandler(Mpl2) {}
    void write(const std::string&, const std::string&, int, int, int) override {}
    int read(const std::string&, const std::string&) override { return 0; }
};

WriterRules mpl2Rules()
{
    WriterRules rules;
    rules.formatRecord = [](const StandardLine& r, const RecordPosition&) -> RecordBytes { return mpl2Record(r); };
    return rules;
}

WriterRules microDvdRules()
{
    WriterRules rules = mpl2Rules();
    // Turns the conversion round: times are multiplied by the factor instead of divided by it, as
    // the rules taken from mpl2Rules would do.
    rules.conversion = TimeConversion::TenthsToFrames;
    rules.formatRecord = [](const StandardLine& r, const RecordPosition&) -> RecordBytes { return microDvdRecord(r); };
    return rules;
}

// Clock1 drops every start of 10 hours or more.
WriterRules clock1Rules()
{
    WriterRules rules;
    rules.formatRecord = [](const StandardLine& r, const RecordPosition&) { return clock1Record(r); };
    return rules;
}

constexpr int kTenHours = 360000;

class WriterFrameTest : public SubliraTest {
protected:
    std::string standard(const std::string& bytes) { return writeFile("standard.tmp", bytes); }
    std::string output() const { return path("output.tmp"); }

    WriteOutcome run(const WriterRules& rules, const std::string& standardPath, int showProgress,
                     int deleteStandardAfter = 0)
    {
        // The job takes deleteStandardAfter before showProgress, the reverse of this helper's own
        // parameters; both are ints, so a swap would still compile.
        return runWriter(handler, rules, {standardPath, output(), deleteStandardAfter, showProgress});
    }

    int countProgress(const std::string& what) const
    {
        return static_cast<int>(
            std::count_if(fake.progress.begin(), fake.progress.end(), [&](const auto& e) { return e.what == what; }));
    }

    // A member, so that the header tests can set headerCaptured before the run.
    FrameTestHandler handler;
};

}  // namespace

// ---- conversion ---------------------------------------------------------

struct ConversionCase {
    int value;
    float factor;
    TimeConversion conversion;
    int expected;
};

class ConversionTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ConversionTest, TruncatesOnceAtTheEnd)
{
    const ConversionCase& c = GetParam();
    EXPECT_EQ(convertValue(c.value, c.factor, c.conversion), c.expected);
}

// 2397 frames / 23.976 × 10 = 999.75, which gives 999; cutting to whole seconds first would give
// 99 × 10 = 990. The other way, 15 tenths × 25 / 10 = 37.5 gives 37, and -37.5 gives -37, so the
// cut is toward zero. With a factor of zero, 0 / 0 has no value and becomes 0, while 5 / 0 is
// infinite and is held at the largest int.
INSTANTIATE_TEST_SUITE_P(Values, ConversionTest,
                         ::testing::Values(ConversionCase{100, 25.0f, TimeConversion::FramesToTenths, 40},
                                           ConversionCase{101, 25.0f, TimeConversion::FramesToTenths, 40},
                                           ConversionCase{1000, 25.0f, TimeConversion::FramesToTenths, 400},
                                           ConversionCase{2397, 23.976f, TimeConversion::FramesToTenths, 999},
                                           ConversionCase{15, 25.0f, TimeConversion::TenthsToFrames, 37},
                                           ConversionCase{10, 23.976f, TimeConversion::TenthsToFrames, 23},
                                           ConversionCase{-15, 25.0f, TimeConversion::TenthsToFrames, -37},
                                           // a factor of zero must not turn into undefined behaviour
                                           ConversionCase{0, 0.0f, TimeConversion::FramesToTenths, 0},
                                           ConversionCase{5, 0.0f, TimeConversion::FramesToTenths, 2147483647}));

TEST_F(WriterFrameTest, ConvertsStartAlwaysAndEndOnlyWhenPositive)
{
    conversionFactor = 25.0f;
    // Start 101 becomes 101 / 25 × 10 = 40.4, cut to 40, and end 1000 becomes 400. An end of 0
    // means that there is none, so it stays unconverted and is written as empty brackets.
    run(mpl2Rules(), standard("0000100|0000000|a\r\n0000101|0001000|b\r\n"), 1);
    EXPECT_EQ(readFile(output()), "[40][]a\r\n[40][400]b\r\n");
    // The factor is shared state and goes back to 1, or the next run would scale its times again.
    EXPECT_EQ(conversionFactor, 1.0f);
}

TEST_F(WriterFrameTest, MicroDvdConversionMultipliesTenthsIntoFrames)
{
    conversionFactor = 25.0f;
    // 15 × 25 / 10 = 37.5 is cut to 37, and 40 × 25 / 10 is exactly 100.
    run(microDvdRules(), standard("0000015|0000040|x\r\n"), 1);
    EXPECT_EQ(readFile(output()), "{37}{100}x\r\n");
}

TEST_F(WriterFrameTest, WithoutProgressTheFactorIsIgnoredButStillReset)
{
    conversionFactor = 25.0f;
    run(mpl2Rules(), standard("0000100|0000200|a\r\n"), 0);
    EXPECT_EQ(readFile(output()), "[100][200]a\r\n");
    EXPECT_EQ(conversionFactor, 1.0f);
    EXPECT_TRUE(fake.progress.empty());
}

// ---- progress and completion ---------------------------------------------

TEST_F(WriterFrameTest, ProgressRunEndsWithWorkDoneAndTheResultFlag)
{
    // A value that is neither 0 nor 1, so the 1 expected below must come from the run.
    appState().outputModified = 7;
    const std::string input = standard("0000010|0000020|a\r\n0000030|0000040|b\r\n");
    EXPECT_EQ(run(mpl2Rules(), input, 1, 1), WriteOutcome::Completed);

    EXPECT_EQ(appState().outputModified, 1);
    EXPECT_EQ(fake.progress.front().what, "start");
    EXPECT_EQ(countProgress("position"), 2);
    EXPECT_EQ(fake.lastPosition(), 100);
    EXPECT_EQ(fake.lastStatus(), text(25));
    EXPECT_EQ(fake.lastCaption(), text(24));
    EXPECT_EQ(fake.progress.back().what, "caption");  // OK enabled before the final caption
    EXPECT_EQ(countProgress("close"), 0);             // the user closes it with OK
    // The frame no longer holds the window although it recorded no close; from here it belongs to
    // the user's OK.
    EXPECT_EQ(fake.progressWindow(), nullptr);
    EXPECT_FALSE(fileExists(input));  // deleteStandardAfter
}

TEST_F(WriterFrameTest, QuietRunLeavesTheResultFlagAndKeepsTheStandardFile)
{
    appState().outputModified = 1;
    const std::string input = standard("0000010|0000020|a\r\n");
    EXPECT_EQ(run(mpl2Rules(), input, 0, 0), WriteOutcome::Completed);
    EXPECT_EQ(appState().outputModified, 1);
    EXPECT_TRUE(fileExists(input));
}

TEST_F(WriterFrameTest, StopsAfterTheLineLimitAndSaysSoAsACutOfTheResult)
{
    std::string lines;
    // One line more than the limit, so exactly one record is left out and the message has
    // something to report.
    for (int i = 0; i < kWriterLineLimit + 1; ++i) lines += "0000010|0000000|x\n";
    run(mpl2Rules(), standard(lines), 0);
    const std::string written = readFile(output());
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), kWriterLineLimit);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text,
              "Records after the first 20000 were not taken: that is the most this command takes.");
    EXPECT_EQ(fake.messages[0].icon, Icon::Warning);
    EXPECT_EQ(fake.messages[0].buttons, Buttons::Ok);
    // The same words are kept in the shared state, so the cut is still known after the message has
    // been closed.
    EXPECT_EQ(appState().outputCut, fake.messages[0].text);
}

TEST_F(WriterFrameTest, SmallerLimitCountsDroppedLinesToo)
{
    WriterRules rules = clock1Rules();
    // The limit counts lines read, not records written: a, the dropped b and c use up the three,
    // so d is never reached although only two records were written.
    rules.lineLimit = 3;
    configSet("_CNF_ASK_4", "1");
    run(rules, standard("0000010|0000000|a\r\n0360000|0000000|b\r\n0000030|0000000|c\r\n0000040|0000000|d\r\n"), 0);
    EXPECT_EQ(readFile(output()), "0:00:01:a\r\n0:00:03:c\r\n");
}

TEST_F(WriterFrameTest, LastLineWithoutLineEndIsNotARecord)
{
    // The second line is cut off before its line end, so it is not taken as a record, even though
    // its fields are complete.
    run(mpl2Rules(), standard("0000010|0000000|a\r\n0000020|0000000|b"), 0);
    EXPECT_EQ(readFile(output()), "[10][]a\r\n");
}

// ---- the out-of-range question -------------------------------------------

TEST_F(WriterFrameTest, AsksOnceThenDropsSilently)
{
    // 360000 tenths are exactly 10 hours and 400000 are more than 11, so b and d both fall outside
    // the range. Only b raises the question; its answer holds for d as well.
    const std::string input = standard(
        "0000010|0000000|a\r\n0360000|0000000|b\r\n0000020|0000000|c\r\n"
        "0400000|0000000|d\r\n0000030|0000000|e\r\n");
    EXPECT_EQ(run(clock1Rules(), input, 1), WriteOutcome::Completed);

    ASSERT_EQ(fake.messages.size(), 1u);
    const RecordedMessage& question = fake.messages[0];
    EXPECT_EQ(question.text, text(64));
    EXPECT_EQ(question.caption, text(44));
    EXPECT_EQ(question.icon, Icon::Warning);
    EXPECT_EQ(question.buttons, Buttons::OkCancel);
    // The question belongs to the progress window, which is open during the run; a quiet run has
    // no window, so there the owner is null.
    EXPECT_EQ(question.owner, FakePlatform::openProgressHandle());
    EXPECT_EQ(readFile(output()), "0:00:01:a\r\n0:00:02:c\r\n0:00:03:e\r\n");
    EXPECT_EQ(appState().outputModified, 1);
}

TEST_F(WriterFrameTest, QuestionHasNoOwnerWithoutProgressWindow)
{
    run(clock1Rules(), standard("0360000|0000000|b\r\n0000020|0000000|c\r\n"), 0);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].owner, nullptr);
}

// ---- a result without a subtitle --------------------------------------------

TEST_F(WriterFrameTest, NoSubtitleLeftToWriteMakesNoOutputAndSaysWhy)
{
    struct Case {
        const char* name;
        std::string standardBytes;
        int showProgress;
        std::string why;
    };
    // Three ways to end up with no subtitle: every record dropped, no line at all, and a line that
    // only states the frame rate and so does not count as a subtitle.
    const std::vector<Case> cases = {
        {"every record past the target's hours", "0360000|0000000|a\r\n0400000|0000000|b\r\n", 1,
         "No result was made: all 2 subtitles would have been dropped"},
        {"an empty standard file", "", 0, "No result was made: it would hold no subtitle."},
        {"a frame-rate line alone", "0000001|0000001|23.976\r\n", 0, "No result was made: it would hold no subtitle."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake.messages.clear();
        // Put there in each round, so that its absence below shows that the run removed it.
        writeFile("output.tmp", "an older output\r\n");
        appState().outputModified = 1;
        EXPECT_EQ(run(clock1Rules(), standard(c.standardBytes), c.showProgress), WriteOutcome::NothingToWrite);
        EXPECT_FALSE(fileExists(output()));
        EXPECT_EQ(appState().outputModified, 0);
        ASSERT_FALSE(fake.messages.empty());
        // The last message is the one that counts, because the first case also asks the
        // out-of-range question before it.
        EXPECT_EQ(fake.messages.back().text.rfind(c.why, 0), 0u) << fake.messages.back().text;
        EXPECT_EQ(fake.messages.back().icon, Icon::Error);
        EXPECT_EQ(fake.progressWindow(), nullptr);
    }
}

TEST_F(WriterFrameTest, SwitchedOffQuestionDropsWithoutAsking)
{
    // The value "1" switches the question off; the record past the range is still dropped.
    configSet("_CNF_ASK_4", "1");
    run(clock1Rules(), standard("0360000|0000000|b\r\n0000020|0000000|c\r\n"), 1);
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(readFile(output()), "0:00:02:c\r\n");
}

TEST_F(WriterFrameTest, CancelKeepsWhatWasWrittenAndEndsWithoutResult)
{
    for (const int showProgress : {0, 1}) {
        SCOPED_TRACE(showProgress);
        fake.progress.clear();
        // Set again in each round, because the run of each round asks the question once.
        fake.answers = {Answer::Cancel};
        appState().outputModified = 1;
        conversionFactor = 2.0f;
        WriterRules rules = clock1Rules();
        rules.closingLines = "[END]\r\n";
        // b starts at 720000 tenths, or 20 hours. With the factor it becomes 720000 / 2 × 10 =
        // 3600000, so it is out of range in both rounds.
        const std::string input = standard("0000010|0000000|a\r\n0720000|0000000|b\r\n0000030|0000000|c\r\n");

        // Cancelling stops at b: neither c nor the closing lines are written. The standard file
        // stays although its deletion was asked for, since that happens only after a completed
        // run.
        EXPECT_EQ(run(rules, input, showProgress, 1), WriteOutcome::Cancelled);
        // With progress the factor applies: 10 / 2 × 10 = 50 tenths.
        EXPECT_EQ(readFile(output()), showProgress ? "0:00:05:a\r\n" : "0:00:01:a\r\n");
        EXPECT_TRUE(fileExists(input));
        EXPECT_EQ(appState().outputModified, 0);
        // The frame closes the window itself once if there was one; the count expected is
        // therefore equal to the flag, 0 or 1.
        EXPECT_EQ(countProgress("close"), showProgress);
        EXPECT_EQ(conversionFactor, 1.0f);
    }
}

// ---- files ------------------------------------------------------------------

TEST_F(WriterFrameTest, MissingOutputFolderShowsTheTempFileMessageAndNothingElse)
{
    appState().outputModified = 5;
    conversionFactor = 25.0f;
    const std::string result = writeFile("_SL_TMP_STANDATD_OUTPUT_FILE_1.tmp", "0000010|0000000|a\r\n");
    // A standard file left from an earlier step; when the files cannot be opened it is deleted as
    // well, unlike the input.
    appState().outputStandardFile1 = result;
    const std::string input = standard("0000010|0000000|a\r\n");

    // Calls runWriter directly, because the helper always writes to the fixture's own output path.
    const WriteOutcome outcome = runWriter(handler, mpl2Rules(), {input, path("missing/output.tmp"), 1, 1});

    EXPECT_EQ(outcome, WriteOutcome::FilesFailed);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, text(46));
    EXPECT_EQ(fake.messages[0].caption, text(44));
    EXPECT_EQ(fake.messages[0].icon, Icon::Error);
    EXPECT_EQ(fake.messages[0].owner, nullptr);
    EXPECT_FALSE(fileExists(result));
    EXPECT_TRUE(fileExists(input));  // not deleted, even with deleteStandardAfter
    EXPECT_TRUE(fake.progress.empty());
    // The failure comes before any work has started, so the flag keeps its 5 instead of being
    // cleared, while the factor is reset all the same.
    EXPECT_EQ(appState().outputModified, 5);
    EXPECT_EQ(conversionFactor, 1.0f);
}

TEST_F(WriterFrameTest, MissingStandardFileLeavesAnExistingOutputAlone)
{
    writeFile("output.tmp", "earlier result");
    // The standard file has to be opened before the output is created, or a missing input would
    // already have emptied the earlier result.
    EXPECT_EQ(run(mpl2Rules(), path("no_such_standard.tmp"), 0), WriteOutcome::FilesFailed);
    EXPECT_EQ(fake.messageTexts(), std::vector<std::string>{text(46)});
    EXPECT_EQ(readFile(output()), "earlier result");
}

TEST_F(WriterFrameTest, OutputThatCannotBeWrittenInFullIsNoResult)
{
    // /dev/full is a Linux device that can be opened but answers every write with "no space left",
    // so the failure shows only during writing.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "needs /dev/full";
    appState().outputModified = 1;
    std::string lines;
    // Each record becomes 34 bytes, about 680000 in all, so writing fails during the run and not
    // just at the close. 20000 lines are still within the limit, so no second message appears.
    for (int i = 0; i < 20000; ++i) lines += "0000010|0000000|some text to fill the disk\r\n";
    const std::string input = standard(lines);

    EXPECT_EQ(runWriter(handler, mpl2Rules(), {input, "/dev/full", 1, 1}), WriteOutcome::WriteFailed);
    EXPECT_EQ(fake.messageTexts(), std::vector<std::string>{text(46)});
    EXPECT_EQ(appState().outputModified, 0);
    EXPECT_EQ(countProgress("close"), 1);
    EXPECT_TRUE(fileExists(input));
}

// ---- header start ---------------------------------------------------------

class WriterHeaderTest : public WriterFrameTest {
protected:
    WriterRules headerRules()
    {
        WriterRules rules = mpl2Rules();
        // Makes the run begin with a header: the captured one if the handler has it, otherwise the
        // built-in text.
        rules.startsWithHeader = true;
        rules.builtInHeader = "BUILT-IN\r\n";
        rules.closingLines = "CLOSING\r\n";
        return rules;
    }
};

TEST_F(WriterHeaderTest, BuiltInHeaderWhenNoneWasCaptured)
{
    writeFile("output.tmp", "old content that must go\r\n");
    run(headerRules(), standard("0000010|0000000|a\r\n"), 1);
    EXPECT_EQ(readFile(output()), "BUILT-IN\r\n[10][]a\r\nCLOSING\r\n");
}

TEST_F(WriterHeaderTest, CapturedHeaderIsContinued)
{
    writeFile("output.tmp", "old content that must go\r\n");
    appState().headerFile = writeFile("header.tmp", "[SOURCE HEADER]\r\n");
    // The flag and the path in the shared state go together: the flag chooses the captured header,
    // the path says where it lies.
    handler.headerCaptured = 1;
    run(headerRules(), standard("0000010|0000000|a\r\n"), 0);
    EXPECT_EQ(readFile(output()), "[SOURCE HEADER]\r\n[10][]a\r\nCLOSING\r\n");
    // The header is copied into the output; the records must not be added to the captured file
    // itself, which stays as it was.
    EXPECT_EQ(readFile(appState().headerFile), "[SOURCE HEADER]\r\n");
}

TEST_F(WriterHeaderTest, CapturedHeaderThatIsGoneIsAFileFailure)
{
    writeFile("output.tmp", "old content\r\n");
    // The flag promises a header whose file is missing. The run fails before any progress is shown
    // instead of quietly using the built-in header.
    appState().headerFile = path("no_header.tmp");
    handler.headerCaptured = 1;
    EXPECT_EQ(run(headerRules(), standard("0000010|0000000|a\r\n"), 1), WriteOutcome::FilesFailed);
    EXPECT_EQ(fake.messageTexts(), std::vector<std::string>{text(46)});
    EXPECT_TRUE(fake.progress.empty());
}

TEST_F(WriterHeaderTest, FormatsWithoutHeaderIgnoreACapturedOne)
{
    appState().headerFile = writeFile("header.tmp", "[SOURCE HEADER]\r\n");
    handler.headerCaptured = 1;
    // These rules do not ask for a header, so the captured one is left out even though both flag
    // and path are set.
    run(mpl2Rules(), standard("0000010|0000000|a\r\n"), 0);
    EXPECT_EQ(readFile(output()), "[10][]a\r\n");
}
