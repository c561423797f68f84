// sublira-cli align and sync --point run on generated films: a true timing
// with milliseconds, a reference written from it, files moved from it by a
// known ratio, offset or split. The aligned file must land on the truth to
// the millisecond its format holds, say what it found, and refuse the
// reference of another film.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#ifndef SUBLIRA_CLI
#error "SUBLIRA_CLI names the sublira-cli executable under test"
#endif

namespace {

namespace fs = std::filesystem;

struct Line {
    long long start = 0;  // ms
    long long end = 0;
};

// `count` lines of dialogue with millisecond times, the same on every build.
std::vector<Line> dialogue(std::uint32_t seed, int count)
{
    std::vector<Line> lines;
    long long at = 10000;
    for (int i = 0; i < count; ++i) {
        // Unsigned arithmetic wraps at 32 bits, which keeps the sequence the same everywhere. The
        // low bits of such a generator repeat after a few steps, so the values are taken from bit
        // 8 up.
        seed = seed * 1664525u + 1013904223u;
        // Lengths run from 900 to 2999 ms and the gaps below from 300 to 2999 ms, so the lines are
        // in order and never overlap.
        const long long length = 900 + (seed >> 8) % 2100;
        seed = seed * 1664525u + 1013904223u;
        lines.push_back({at, at + length});
        at += length + 300 + (seed >> 8) % 2700;
    }
    return lines;
}

// Writes a time that must not be negative. 3723456 ms is "01:02:03,456" with a comma, 3 digits and
// 2 hour digits, and "1:02:03.45" with a point, 2 digits and 1 hour digit: hundredths are cut, not
// rounded.
std::string clock(long long ms, char fraction, int digits, int hourDigits)
{
    char text[32];
    const long long shown = digits == 3 ? ms % 1000 : ms % 1000 / 10;
    std::snprintf(text, sizeof text, "%0*lld:%02lld:%02lld%c%0*lld", hourDigits, ms / 3600000, ms / 60000 % 60,
                  ms / 1000 % 60, fraction, digits, shown);
    return text;
}

std::string srt(const std::vector<Line>& lines, const char* lineEnd = "\r\n")
{
    std::string file;
    for (std::size_t i = 0; i < lines.size(); ++i)
        file += std::to_string(i + 1) + lineEnd + clock(lines[i].start, ',', 3, 2) + " --> " +
                clock(lines[i].end, ',', 3, 2) + lineEnd + "Line " + std::to_string(i) + lineEnd + lineEnd;
    return file;
}

// Times have hundredths here, so a file written this way loses up to 9 ms a time.
std::string ssa(const std::vector<Line>& lines)
{
    std::string file =
        "[Script Info]\r\nScriptType: v4.00\r\n\r\n[Events]\r\n"
        "Format: Marked, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\r\n";
    for (std::size_t i = 0; i < lines.size(); ++i)
        file += "Dialogue: Marked=0," + clock(lines[i].start, '.', 2, 1) + "," + clock(lines[i].end, '.', 2, 1) +
                ",Default,,0000,0000,0000,,Line " + std::to_string(i) + "\r\n";
    return file;
}

// The starts of an SRT or SSA file, in ms, by the line number in its text.
std::vector<long long> startsOf(const std::string& file)
{
    std::vector<long long> starts;
    // The match begins at a start time and runs on to the text, across one line break for SRT and
    // within the line for SSA. It swallows the end time on the way, so that one is not taken for
    // another start.
    const std::regex time(R"((\d+):(\d\d):(\d\d)[,.](\d+)(?: --> |,)[^\n]*?\n?[^\n]*?Line (\d+))");
    for (auto it = std::sregex_iterator(file.begin(), file.end(), time); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        const std::string fraction = m[4];
        long long ms = ((std::stoll(m[1]) * 60 + std::stoll(m[2])) * 60 + std::stoll(m[3])) * 1000;
        // Two digits are hundredths: ".45" is 450 ms.
        ms += fraction.size() == 3 ? std::stoll(fraction) : std::stoll(fraction) * 10;
        const std::size_t number = std::stoul(m[5]);
        // A line the program dropped stays at -1 and does not shift the ones after it, because the
        // place comes from the text and not from the order in the file.
        if (starts.size() <= number) starts.resize(number + 1, -1);
        starts[number] = ms;
    }
    return starts;
}

// Calls `move` with a time in ms and the line's index, once for the start and once for the end, so
// a ratio stretches the lengths too. Results are rounded to whole milliseconds.
std::vector<Line> moved(const std::vector<Line>& lines, const std::function<double(double, std::size_t)>& move)
{
    std::vector<Line> result;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double start = move(static_cast<double>(lines[i].start), i);
        const double end = move(static_cast<double>(lines[i].end), i);
        result.push_back({std::llround(start), std::llround(end)});
    }
    return result;
}

struct CliResult {
    // Stays -1 when the program did not exit by itself, for example when a signal ended it. The
    // tests expect 0 for success, 1 for a wrong command line, 2 for a refused or missing file and
    // 3 for a question left unanswered.
    int status = -1;
    std::string err;
};

// Gives each test its own folder for the files it generates, the program's result "out" and its
// messages "stderr". A test may run the program several times: later runs write to the same two
// names.
class CliAlignTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() /
                  ("sublira_cli_align_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was broken off may have left its files, and an old "out" would upset the
        // checks that nothing was written.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override
    {
        // The overload with an error code does not throw, so a failed clean-up does not fail the
        // test.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    std::string file(const std::string& name, const std::string& bytes) const
    {
        // Binary keeps the line ends as given. The temporary stream closes at the end of this
        // statement, so the bytes are in the file before the program is started.
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
        return (folder_ / name).string();
    }
    // A file that does not exist reads as an empty string.
    std::string read(const std::string& name) const
    {
        std::ifstream in(folder_ / name, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    bool exists(const std::string& name) const { return fs::exists(folder_ / name); }

    // Runs the program through the shell and waits for it to end. Single quotes keep spaces in
    // arguments together, so an argument must not contain a single quote itself.
    CliResult cli(const std::vector<std::string>& arguments) const
    {
        std::string command = std::string("'") + SUBLIRA_CLI + "'";
        for (const std::string& argument : arguments) command += " '" + argument + "'";
        // With the empty device as input a question meets the end of input at once instead of
        // waiting for a key.
        command += " 2>'" + (folder_ / "stderr").string() + "' </dev/null";
        const int raw = std::system(command.c_str());
        // system() returns a wait status, not the exit code, so it has to be unpacked first.
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read("stderr")};
    }
    std::string out() const { return (folder_ / "out").string(); }

    fs::path folder_;
};

// The largest distance (ms) of the result's starts from the truth.
long long farthest(const std::vector<long long>& got, const std::vector<Line>& truth)
{
    long long worst = 0;
    // A missing line counts as 1000000 ms, far above the bounds of 1 and 10 used below, so a
    // dropped line fails the test like a badly placed one.
    for (std::size_t i = 0; i < truth.size(); ++i)
        worst = std::max(worst, i < got.size() && got[i] >= 0 ? std::llabs(got[i] - truth[i].start) : 1000000);
    return worst;
}

TEST_F(CliAlignTest, AFileMovedByAnOffsetOrARatioLandsOnTheReferenceToTheMillisecond)
{
    const std::vector<Line> truth = dialogue(3, 300);
    const std::string reference = file("reference.srt", srt(truth));
    struct Case {
        const char* name;
        // These lead from the truth to the source, so the program must report the inverse ratio: a
        // source stretched by 25/23.976 is brought back by 23.976/25, shown as 0.959040.
        double ratio, offset;
        const char* ratioShown;
    };
    for (const Case& c :
         {Case{"later", 1.0, 7300, "Frame-rate ratio: 1.000000\n"},
          Case{"25 from 23.976 and earlier", 25 / 23.976, -2000, "Frame-rate ratio: 0.959040 (23.976/25)\n"}}) {
        SCOPED_TRACE(c.name);
        const std::string source =
            file("source.srt", srt(moved(truth, [&](double t, std::size_t) { return t * c.ratio + c.offset; })));
        const CliResult run = cli({"align", source, "--to", reference, "-o", out()});
        ASSERT_EQ(run.status, 0) << run.err;
        // The source was rounded to milliseconds when it was written and the result is rounded
        // again, hence the 1 ms allowed.
        EXPECT_LE(farthest(startsOf(read("out")), truth), 1);
        EXPECT_NE(run.err.find(c.ratioShown), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("From line 1 (0:00:"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("Confidence: "), std::string::npos) << run.err;
    }
}

TEST_F(CliAlignTest, AnAdvertisementBreakIsFoundAndPrintedAsASecondBlock)
{
    const std::vector<Line> truth = dialogue(5, 300);
    const std::string source =
        file("source.srt", srt(moved(truth, [](double t, std::size_t i) { return t + (i >= 150 ? 15000 : 0); })));
    // The reference written here stays in the folder, and the second run below names it by its
    // path.
    const CliResult run = cli({"align", source, "--to", file("reference.srt", srt(truth)), "-o", out()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_LE(farthest(startsOf(read("out")), truth), 1);
    EXPECT_NE(run.err.find("From line 1 ("), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("From line 151 ("), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("offset -15.000 s"), std::string::npos) << run.err;

    // Without splits one offset serves the whole file: the first lines go
    // before 0 and are dropped after the program's question.
    const CliResult straight =
        cli({"align", source, "--to", (folder_ / "reference.srt").string(), "--no-splits", "-o", out(), "--yes"});
    ASSERT_EQ(straight.status, 0) << straight.err;
    EXPECT_EQ(straight.err.find("From line 151 ("), std::string::npos) << straight.err;
    EXPECT_NE(straight.err.find("too early"), std::string::npos) << straight.err;
}

TEST_F(CliAlignTest, AnSsaFileKeepsItsHundredths)
{
    const std::vector<Line> truth = dialogue(9, 250);
    // 4210 is a whole number of hundredths, so only the writing loses anything: a start of 12345
    // ms becomes 16555, is written as 16.55 and comes back as 12340, 5 ms off.
    const std::string source = file("source.ssa", ssa(moved(truth, [](double t, std::size_t) { return t + 4210; })));
    const CliResult run = cli({"align", source, "--to", file("reference.srt", srt(truth)), "-o", out()});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string result = read("out");
    EXPECT_NE(result.find("[Events]"), std::string::npos);
    // The source's hundredths are the truth's cut to 10 ms.
    EXPECT_LE(farthest(startsOf(result), truth), 10);
}

TEST_F(CliAlignTest, AReferenceOfAnotherFilmIsRefusedAndNothingIsWritten)
{
    const std::string source = file("source.srt", srt(dialogue(11, 300)));
    // Both films have 300 lines made by the same rules and differ only in the seed, so the refusal
    // has to come from the timing and not from the count.
    const CliResult run = cli({"align", source, "--to", file("other.srt", srt(dialogue(97, 300))), "-o", out()});
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_FALSE(exists("out"));
    EXPECT_NE(run.err.find("source.srt: Automatic synchronization: This reference does not belong to the file"),
              std::string::npos)
        << run.err;
}

TEST_F(CliAlignTest, LineEndsOfLfAloneAreRepairedOnlyWhenTheQuestionIsAnswered)
{
    const std::vector<Line> truth = dialogue(13, 200);
    const std::string source =
        file("source.srt", srt(moved(truth, [](double t, std::size_t) { return t + 900; }), "\n"));
    const std::string reference = file("reference.srt", srt(truth, "\n"));
    // Nothing answers the question in this run, so the program must stop with 3 before it writes.
    const CliResult asked = cli({"align", source, "--to", reference, "-o", out()});
    EXPECT_EQ(asked.status, 3) << asked.err;
    EXPECT_FALSE(exists("out"));
    EXPECT_NE(asked.err.find("wrong line ends"), std::string::npos) << asked.err;

    const CliResult answered = cli({"align", source, "--to", reference, "-o", out(), "--yes"});
    ASSERT_EQ(answered.status, 0) << answered.err;
    // --yes answers the question, but the warning must still be printed, and for the reference as
    // well as the source.
    EXPECT_NE(answered.err.find("reference.srt: WARNING !"), std::string::npos)
        << "the reference named: " << answered.err;
    EXPECT_LE(farthest(startsOf(read("out")), truth), 1);
}

TEST_F(CliAlignTest, ValuesOnTheCommandLineAreReadStrictly)
{
    // A sound file used as its own reference, so that each refusal below comes from the arguments:
    // no reference, a decimal comma, a penalty for splits that are switched off, a frame rate of
    // 0.
    const std::string source = file("source.srt", srt(dialogue(3, 20)));
    EXPECT_EQ(cli({"align", source, "-o", out()}).status, 1);
    EXPECT_EQ(cli({"align", source, "--to", source, "--split-penalty", "4,5", "-o", out()}).status, 1);
    EXPECT_EQ(cli({"align", source, "--to", source, "--split-penalty", "3", "--no-splits", "-o", out()}).status, 1);
    EXPECT_EQ(cli({"align", source, "--to", source, "--fps", "0", "-o", out()}).status, 1);
    // The command line is well formed here and only the file is missing, so the status is 2 and
    // not 1.
    EXPECT_EQ(cli({"align", source, "--to", (folder_ / "missing.wav").string(), "-o", out()}).status, 2);
    // Nothing removes "out" between the runs, so one look at the end covers them all.
    EXPECT_FALSE(exists("out"));
}

TEST_F(CliAlignTest, SyncByThreePointsMovesEachSegmentAlongItsOwnLine)
{
    const std::string source = file("three.srt",
                                    "1\r\n00:00:10,000 --> 00:00:11,000\r\nA\r\n\r\n"
                                    "2\r\n00:00:20,000 --> 00:00:21,000\r\nB\r\n\r\n"
                                    "3\r\n00:00:30,000 --> 00:00:31,000\r\nC\r\n\r\n"
                                    "4\r\n00:00:40,000 --> 00:00:41,000\r\nD\r\n\r\n");
    const CliResult run =
        cli({"sync", source, "--point", "1=0:00:12", "--point", "2=0:00:22", "--point", "4=0:00:52", "-o", out()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(read("out"),
              "1\r\n00:00:12,000 --> 00:00:13,000\r\nA\r\n\r\n"
              "2\r\n00:00:22,000 --> 00:00:23,000\r\nB\r\n\r\n"
              "3\r\n00:00:37,000 --> 00:00:38,000\r\nC\r\n\r\n"
              "4\r\n00:00:52,000 --> 00:00:53,000\r\nD\r\n\r\n");
    EXPECT_EQ(cli({"sync", source, "--point", "1=0:00:12", "-o", out()}).status, 1) << "one point";
    EXPECT_EQ(cli({"sync", source, "--point", "1=0:00:12", "--point", "1=0:00:14", "-o", out()}).status, 1)
        << "the same line twice";
    // Points and --first are two ways to give the same thing and may not be mixed, even when the
    // two points alone would do.
    EXPECT_EQ(cli({"sync", source, "--point", "1=0:00:12", "--point", "2=0:00:22", "--first", "1=0:00:11", "-o", out()})
                  .status,
              1);
}

}  // namespace
