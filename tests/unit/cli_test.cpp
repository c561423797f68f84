// Runs the built sublira-cli on the fixture files and checks its exit
// status, its output and the result file it leaves (or does not leave).
#include <gtest/gtest.h>

#include <unistd.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/unit/iconv_text.h"

#ifndef SUBLIRA_CLI
#error "SUBLIRA_CLI names the sublira-cli executable under test"
#endif

namespace {

namespace fs = std::filesystem;

// The trailing slash is part of the value, so a case writes "{F}srt_four_records.srt" with nothing
// between placeholder and file name. SUBLIRA_SOURCE_DIR has to be a string literal supplied by the
// build, without a slash of its own being needed.
const std::string kFixtures = std::string(SUBLIRA_SOURCE_DIR) + "/tests/fixtures/";
// The reproducers hang under a second root, SUBLIRA_SHARED_DIR, so cases using "{R}" depend on
// that folder being present as well as the source tree.
const std::string kReproducers = std::string(SUBLIRA_SHARED_DIR) + "/realworld/repro3/";

// Reads a whole file as raw bytes, so CR LF pairs, byte-order marks and UTF-16 text can be
// compared exactly. A file that cannot be opened yields an empty string, just like an empty file;
// where absence itself matters, the tests ask fs::exists instead.
std::string slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Wraps a word in single quotes so that the shell passes it on as one argument with blanks, $, *
// and backslashes untouched. An empty word becomes '' and still counts as an argument instead of
// vanishing from the command line.
std::string shellQuote(const std::string& word)
{
    std::string quoted = "'";
    // A single quote cannot be escaped inside single quotes, so the quoted part is closed, an
    // escaped quote is added and a new part is opened: it's becomes 'it'\''s'.
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// "{F}" stands for the fixture folder, "{R}" for the reproducers of real
// files' faults, "{OUT}" and "{OUT2}" for result files in the test's own
// folder "{DIR}", "{LAN}" for the language files' folder.
std::string expand(std::string word, const fs::path& folder)
{
    // The closing brace belongs to each name, which keeps "{OUT}" from matching the front of
    // "{OUT2}". "{L}" and "{LAN}" lead to the same folder. The values that depend on the folder
    // are built anew on each call, because each test has its own.
    const std::pair<const char*, std::string> names[] = {
        {"{F}", kFixtures},
        {"{L}", std::string(SUBLIRA_SOURCE_DIR) + "/resources/languages/"},
        {"{R}", kReproducers},
        {"{OUT}", (folder / "out").string()},
        {"{OUT2}", (folder / "out2").string()},
        {"{DIR}", folder.string()},
        {"{LAN}", std::string(SUBLIRA_SOURCE_DIR) + "/resources/languages/"},
    };
    // Each search starts again at the front of the word, so repeated placeholders are replaced
    // too, and a replaced value is itself searched again. A value must therefore not contain its
    // own placeholder, or the inner loop would not end. "{DIR}/./out" becomes the folder's path
    // followed by "/./out", with the odd spelling kept for the cases that test it.
    for (const auto& [name, value] : names)
        for (std::size_t at; (at = word.find(name)) != std::string::npos;)
            word.replace(at, std::string(name).size(), value);
    return word;
}

// What one run left: its exit status and the full text of both output streams. The status stays -1
// when no normal exit was seen, a value that differs from the 0 to 3 the cases expect.
struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the program through the shell and collects the result for the caller's checks. The folder
// must exist beforehand, because the shell creates the files "stdout" and "stderr" in it; a second
// run in the same folder overwrites them. Arguments may hold placeholders, and the strings
// returned are copies that outlive the folder.
CliRun runCli(const std::vector<std::string>& arguments, const fs::path& folder)
{
    std::string command = shellQuote(SUBLIRA_CLI);
    // Placeholders are expanded before quoting, so a temp folder whose path holds a blank or a
    // quote still arrives as part of one argument. The other order would leave the inserted path
    // outside the quoting rules.
    for (const std::string& argument : arguments) command += " " + shellQuote(expand(argument, folder));
    // The streams go to separate files so that a message on the wrong one is noticed. Input comes
    // from /dev/null: a program that reads standard input meets its end at once instead of waiting
    // for a terminal, which is also what the case with "-" as its file relies on.
    command += " >" + shellQuote((folder / "stdout").string()) + " 2>" + shellQuote((folder / "stderr").string()) +
               " </dev/null";
    // std::system returns a wait status, not the exit code itself; on Linux an exit code of 2
    // arrives as 512, so it has to be taken apart before it is compared.
    const int raw = std::system(command.c_str());
    CliRun run;
    // WEXITSTATUS has a meaning only after WIFEXITED has said yes. A shell ended by a signal is
    // reported as -1, so it cannot pass for an expected failure.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = slurp(folder / "stdout");
    run.err = slurp(folder / "stderr");
    return run;
}

// Markers for the expected-file fields. They begin with a control byte that none of the expected
// results starts with, so they cannot be mistaken for contents. The hex escape ends at the
// parenthesis, which is not a hex digit; a letter from a to f in its place would be taken into the
// escape.
constexpr const char* kNoFile = "\x01(no file)";
// The default of both expected-file fields: the test then makes no claim about that file, neither
// that it exists nor what it holds.
constexpr const char* kAnyFile = "\x01(any)";

// One row of the tables below, filled by position. The last three fields have defaults and can be
// left off from the end, but to give out2File a row must also spell out outFile and existingOut,
// which is why the split cases carry an empty string between the two.
struct CliCase {
    // Serves as the test's name and as part of its folder's name. It may hold letters, digits and
    // underscores, as GoogleTest demands, and has to be unique within its table. The folder name
    // leaves out the table's name, so it should differ across the tables too, or two tests running
    // at once could share a folder.
    const char* name;
    std::vector<std::string> arguments;
    int status;
    std::string stdoutHas;            // empty: not checked
    std::string stderrHas;            // empty: not checked
    std::string outFile = kAnyFile;   // expected bytes of {OUT}, or kNoFile
    // Doubles as input: a case can name "{OUT}" as its source and so test a command that writes
    // over the file it reads. Since empty means that no file is made, an existing file of zero
    // bytes cannot be asked for.
    std::string existingOut = "";     // bytes put at {OUT} before the run, if any
    std::string out2File = kAnyFile;  // expected bytes of {OUT2}, or kNoFile
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter. Without
// it a failure would show the bytes of the struct instead of the case's name.
std::ostream& operator<<(std::ostream& out, const CliCase& c)
{
    return out << c.name;
}

// Gives the tests readable names, such as
// QueryAndConvert/CliCommandTest.StatusOutputAndResultFile/detect_srt. By default they would be
// numbered, and inserting a row would then rename those after it.
std::string caseName(const ::testing::TestParamInfo<CliCase>& info)
{
    return info.param.name;
}

// Gives each case a folder of its own, so that results, captured streams and leftovers of one case
// cannot influence another. The test body can count on the folder being there and empty.
class CliCommandTest : public ::testing::TestWithParam<CliCase> {
protected:
    void SetUp() override
    {
        // The path is the same on each run of a case, which makes the folder easy to find after a
        // crash but means that an earlier run may have left files in it.
        folder_ = fs::temp_directory_path() / ("sublira_cli_test_" + std::string(GetParam().name));
        // Clears what an aborted run left behind; a stale "out" would otherwise break the checks
        // that no result was written. The overload without an error code throws on failure, so a
        // folder that cannot be cleared shows up as a failed test.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override
    {
        // Cleaning up is best effort: with the error code given, a failed removal neither throws
        // nor hides the result of the test. SetUp clears the folder again before the next run.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    // Passed to runCli and expand, where it becomes "{DIR}" and the parent of "{OUT}" and
    // "{OUT2}". The captured streams lie beside the results.
    fs::path folder_;
};

// The single body behind the tables: prepare an older result if asked, run the program once, then
// compare status, streams and files. Its checks are EXPECTs, so one run reports each mismatch, for
// example a wrong status together with a file that should not be there.
TEST_P(CliCommandTest, StatusOutputAndResultFile)
{
    const CliCase& c = GetParam();
    // The stream is a temporary that is closed at the end of this statement, so the bytes are on
    // disk before the program starts. A named stream would still hold them in its buffer during
    // the run.
    if (!c.existingOut.empty()) std::ofstream(folder_ / "out", std::ios::binary) << c.existingOut;

    const CliRun run = runCli(c.arguments, folder_);

    // The program's error text is added to the failure message because it usually says why the
    // status differs.
    EXPECT_EQ(run.status, c.status) << "stderr:\n" << run.err;
    // A search for a part of the text, not a comparison: the expected piece may stand anywhere,
    // and other output around it does not count as a failure. It is searched for as written,
    // without expanding placeholders.
    if (!c.stdoutHas.empty()) {
        EXPECT_NE(run.out.find(c.stdoutHas), std::string::npos) << run.out;
    }
    if (!c.stderrHas.empty()) {
        // Expanded like the arguments, since a message can quote a path: "cannot write
        // {DIR}/missing/out.txt: no such folder" has to be compared with the real temp path.
        EXPECT_NE(run.err.find(expand(c.stderrHas, folder_)), std::string::npos) << run.err;
    }
    // outFile is a std::string, so this compares contents, not addresses. The marker has two
    // meanings: without an earlier file nothing may exist at "{OUT}", and with one its bytes must
    // be unchanged. Thus a declined conversion over "an older result" must leave exactly that
    // text.
    if (c.outFile == kNoFile) {
        if (c.existingOut.empty())
            EXPECT_FALSE(fs::exists(folder_ / "out"));
        else
            EXPECT_EQ(slurp(folder_ / "out"), c.existingOut) << "an existing file was touched";
    } else if (c.outFile != kAnyFile) {
        // The whole file is compared, so a missing last line end, an extra record or a lost
        // byte-order mark fails the case. A file that was not written reads as empty and fails
        // against the expected bytes.
        EXPECT_EQ(slurp(folder_ / "out"), c.outFile);
    }
    // The second result has no counterpart to existingOut, so here the marker simply means that no
    // such file exists. The refused splits use it to show that neither part was written alone.
    if (c.out2File == kNoFile) {
        EXPECT_FALSE(fs::exists(folder_ / "out2"));
    } else if (c.out2File != kAnyFile) {
        EXPECT_EQ(slurp(folder_ / "out2"), c.out2File);
    }
    // No half-written sibling is ever left behind.
    for (const auto& entry : fs::directory_iterator(folder_))
        EXPECT_EQ(entry.path().string().find(".sublira-part"), std::string::npos) << entry.path();
}

// Expected at 25 frames per second: {25}{100} becomes 1 s to 4 s and {250}{300} becomes 10 s to 12
// s, while "|" turns into a line break. The third record, {1000}{}, has no end, and the result
// gives it one 1.3 s after its start. One case passes 25 and another gives no rate, so this text
// also fixes the rate used by default.
const std::string kSrtFromMicroDvd =
    "1\r\n00:00:01,000 --> 00:00:04,000\r\nHello\r\nWorld\r\n\r\n"
    "2\r\n00:00:10,000 --> 00:00:12,000\r\nSecond line\r\n\r\n"
    "3\r\n00:00:40,000 --> 00:00:41,300\r\nNo end time\r\n\r\n";

// Statuses follow one pattern: 0 success, 1 unusable arguments, 2 a file that cannot be used, 3 a
// loss not accepted with --yes. SRT to frames cuts fractions: 1.5 s at 25 is 37.5, expected as 37.
// From frames at 23.976, frame 100 is 4.17 s, expected as 00:00:04,100. In the long-rate case,
// shortening the rate to 23.976 would move a start near 2085416 tenths by about two tenths. The
// tiny rates are written out because exponents are refused earlier, with another message.
INSTANTIATE_TEST_SUITE_P(
    QueryAndConvert, CliCommandTest,
    ::testing::Values(
        CliCase{"detect_srt", {"detect", "{F}srt_four_records.srt"}, 0, "5 00:00:00 --> 00:00:00\n", ""},
        CliCase{"detect_microdvd", {"detect", "{F}microdvd_three_records.sub"}, 0, "3 {xxx}{xxx}    (mDVD)\n", ""},
        CliCase{"detect_ssa", {"detect", "{F}ssa_two_events.ssa"}, 0, "7 Dialogue:   (SSA)\n", ""},
        CliCase{"detect_unknown", {"detect", "{F}not_a_subtitle.txt"}, 2, "", "WARNING !: Invalid file format !"},
        // A file that cannot be read is named with the cause.
        CliCase{"detect_missing_file",
                {"detect", "{F}no_such_file.srt"},
                2,
                "",
                "sublira-cli: no_such_file.srt: no such file\n"},
        CliCase{"shift_file_in_a_missing_folder",
                {"shift", "{F}no_such_folder/film.srt", "--by", "1", "-o", "{OUT}"},
                2,
                "",
                "sublira-cli: film.srt: no such folder\n",
                kNoFile},
        CliCase{"read_a_folder", {"read", "{F}"}, 2, "", "it is a folder", kNoFile},
        CliCase{"refusal_names_the_file",
                {"read", "{F}srt_lf_line_ends.srt"},
                2,
                "",
                "srt_lf_line_ends.srt: WARNING !: Invalid file format !\nIts lines end in LF only",
                kNoFile},
        CliCase{"read_srt",
                {"read", "{F}srt_four_records.srt"},
                0,
                "0000015|0000040|Line one|Line two\r\n0000052|0000079|Second subtitle\r\n",
                ""},
        CliCase{
            "read_ssa_turns_line_breaks", {"read", "{F}ssa_two_events.ssa"}, 0, "0000015|0000040|First |event\r\n", ""},
        CliCase{"read_bad_line",
                {"read", "{F}microdvd_bad_second_line.sub"},
                2,
                "",
                "Error found in the following line (2)"},
        CliCase{"srt_to_microdvd_at_25",
                {"convert", "{F}srt_four_records.srt", "--to", "3", "--fps", "25", "-o", "{OUT}"},
                0,
                "",
                "",
                "{37}{100}Line one|Line two\r\n{130}{197}Second subtitle\r\n"
                "{1750}{1807}Third subtitle\r\n{93085}{93150}Last one\r\n"},
        CliCase{"microdvd_to_srt_at_25",
                {"convert", "{F}microdvd_three_records.sub", "--to", "5", "-o", "{OUT}"},
                0,
                "",
                "",
                kSrtFromMicroDvd},
        // Frame rates are read strictly, and checked as the float the conversion uses.
        CliCase{"fps_with_a_comma",
                {"convert", "{F}microdvd_three_records.sub", "--to", "5", "--fps", "25,0", "-o", "{OUT}"},
                1,
                "",
                "--fps needs a number above 0 with '.' as decimal point, not '25,0'",
                kNoFile},
        CliCase{"fps_with_letters",
                {"convert", "{F}microdvd_three_records.sub", "--to", "4", "--fps", "25abc", "-o", "{OUT}"},
                1,
                "",
                "not '25abc'",
                kNoFile},
        CliCase{"fps_in_hexadecimal",
                {"convert", "{F}microdvd_three_records.sub", "--to", "4", "--fps", "0x19", "-o", "{OUT}"},
                1,
                "",
                "not '0x19'",
                kNoFile},
        CliCase{"fps_with_an_exponent",
                {"convert", "{F}microdvd_three_records.sub", "--to", "4", "--fps", "1e-300", "-o", "{OUT}"},
                1,
                "",
                "not '1e-300'",
                kNoFile},
        CliCase{"fps_zero_as_a_float",
                {"convert", "{F}microdvd_three_records.sub", "--to", "4", "--fps",
                 "0.000000000000000000000000000000000000000000000001", "-o", "{OUT}"},
                1,
                "",
                "Invalid \"Frames Per Second\" (FPS) value.",
                kNoFile},
        // The convert dialog's rule: a factor a float holds as a normal number.
        CliCase{"fps_below_the_smallest_float",
                {"convert", "{F}microdvd_three_records.sub", "--to", "4", "--fps",
                 "0.00000000000000000000000000000000000001", "-o", "{OUT}"},
                1,
                "",
                "Invalid \"Frames Per Second\" (FPS) value.",
                kNoFile},
        CliCase{"fps_1e_minus_40_written_out",
                {"convert", "{F}microdvd_three_records.sub", "--to", "4", "--fps",
                 "0.0000000000000000000000000000000000000001", "-o", "{OUT}"},
                1,
                "",
                "Invalid \"Frames Per Second\" (FPS) value.",
                kNoFile},
        CliCase{"shift_fps_below_the_smallest_float",
                {"shift", "{F}microdvd_three_records.sub", "--by", "0:00:01", "--fps",
                 "0.00000000000000000000000000000000000001", "-o", "{OUT}"},
                1,
                "",
                "Invalid \"Frames Per Second\" (FPS) value.",
                kNoFile},
        CliCase{"target_by_name",
                {"convert", "{F}microdvd_three_records.sub", "--to", "SRT", "--fps", "25", "-o", "{OUT}"},
                0,
                "",
                "",
                kSrtFromMicroDvd},
        CliCase{"target_name_unknown",
                {"convert", "{F}microdvd_three_records.sub", "--to", "vtt", "-o", "{OUT}"},
                1,
                "",
                "not 'vtt'",
                kNoFile},
        // The rate a MicroDVD file declares in its first line, taken and told.
        CliCase{"fps_from_the_frame_rate_line",
                {"convert", "{F}microdvd_frame_rate_line.sub", "--to", "srt", "-o", "{OUT}"},
                0,
                "",
                "taken from its first line: 23.976 frames per second",
                "1\r\n00:00:04,100 --> 00:00:06,200\r\nHello\r\n\r\n"
                "2\r\n00:01:40,100 --> 00:01:42,100\r\nWorld\r\n\r\n"},
        // Every digit of the declared rate counts, not the six a short text keeps.
        CliCase{"fps_from_a_long_frame_rate_line",
                {"convert", "{F}microdvd_long_frame_rate_line.sub", "--to", "mpl2", "-o", "{OUT}"},
                0,
                "",
                "23.97602397 frames per second",
                "[2085416][2085437]Late line\r\n"},
        CliCase{"shift_leaves_the_frame_rate_line",
                {"shift", "{F}microdvd_frame_rate_line.sub", "--by", "25", "-o", "{OUT}"},
                0,
                "",
                "",
                "{1}{1}23.976\r\n{125}{175}Hello\r\n{2425}{2475}World\r\n"},
        CliCase{"srt_to_ssa_with_font_size",
                {"convert", "{F}srt_four_records.srt", "--to", "7", "--ssa-size", "32", "-o", "{OUT}"},
                0,
                "",
                ""},
        CliCase{"into_its_own_format",
                {"convert", "{F}srt_four_records.srt", "--to", "5", "-o", "{OUT}"},
                1,
                "",
                "cannot be converted into its own format",
                kNoFile},
        CliCase{"end_time_loss_declined",
                {"convert", "{F}srt_four_records.srt", "--to", "1", "-o", "{OUT}"},
                3,
                "",
                "Conversion can lose some data...: Source format: {xxx}{xxx} has",
                kNoFile,
                "an older result\r\n"},
        CliCase{"end_time_loss_accepted",
                {"convert", "{F}srt_four_records.srt", "--to", "1", "--yes", "-o", "{OUT}"},
                0,
                "",
                "",
                "00:00:01:Line one|Line two\r\n00:00:05:Second subtitle\r\n"
                "00:01:10:Third subtitle\r\n01:02:03:Last one\r\n"},
        CliCase{"out_of_range_declined",
                {"convert", "{F}clock2_ten_hours.txt", "--to", "2", "-o", "{OUT}"},
                3,
                "",
                "Using YOUR parameters program was forced",
                kNoFile},
        CliCase{"out_of_range_accepted",
                {"convert", "{F}clock2_ten_hours.txt", "--to", "2", "--yes", "-o", "{OUT}"},
                0,
                "",
                "",
                "0:00:01:First\r\n0:00:09:After\r\n"},
        CliCase{"info_srt",
                {"info", "{F}srt_four_records.srt"},
                0,
                "File size: 0.20 kb\nNumber of txt lines: 4\nFile format:\nTime format (SRT):",
                ""},
        CliCase{"info_missing_file", {"info", "{F}no_such_file.srt"}, 2, "", "no_such_file.srt: no such file"},
        CliCase{"info_microdvd",
                {"info", "{F}microdvd_three_records.sub"},
                0,
                "Number of txt lines: 3\nFile format:\n\nFrame format:  {start frame}{stop frame}",
                ""}),
    caseName);

// The four-record fixture moved by -2 s. Its first record would start at 1.5 - 2 = -0.5 s and is
// dropped, so the remaining three are numbered again from 1. The second, from 5.2 to 7.9 s,
// becomes 3.2 to 5.9 s.
const std::string kFourRecordsMovedEarlier =
    "1\r\n00:00:03,200 --> 00:00:05,900\r\nSecond subtitle\r\n\r\n"
    "2\r\n00:01:08,000 --> 00:01:10,300\r\nThird subtitle\r\n\r\n"
    "3\r\n01:02:01,400 --> 01:02:04,000\r\nLast one\r\n\r\n";

// The contents of mpl2_three_records.txt, in tenths of a second: [15][40] runs from 1.5 to 4 s. It
// is the expected result where nothing changes, and the first part of the join and stamp results.
// If the fixture changes, this text and the numbers derived from it below have to change too.
const std::string kMpl2Records = "[15][40]First|line\r\n[52][79]Second\r\n[700][723]Third\r\n";

// Sync maps starts 15 and 700 to 30 and 1400, a factor of 1370 / 685 = 2, so 52 becomes 30 + 37 *
// 2 = 104; lengths stay, giving 104 + 27 = 131. Join without --by moves the second file by the
// last start: 15 + 700 = 715. Split subtracts: at record 2 the second part moves back by 15, so 52
// becomes 37, and with --by 800 the start 700 would turn negative. Half a second at 25 frames per
// second counts as 12 frames, not 12.5.
INSTANTIATE_TEST_SUITE_P(
    WorkCommands, CliCommandTest,
    ::testing::Values(
        CliCase{"shift_drop_declined",
                {"shift", "{F}srt_four_records.srt", "--by", "-0:00:02", "-o", "{OUT}"},
                3,
                "",
                "You're trying to show text too early.",
                kNoFile},
        CliCase{"shift_drop_accepted",
                {"shift", "{F}srt_four_records.srt", "--by", "-0:00:02", "--yes", "-o", "{OUT}"},
                0,
                "",
                "",
                kFourRecordsMovedEarlier},
        CliCase{"shift_frames",
                {"shift", "{F}microdvd_three_records.sub", "--by", "10", "-o", "{OUT}"},
                0,
                "",
                "",
                "{35}{110}Hello|World\r\n{260}{310}Second line\r\n{1010}{}No end time\r\n"},
        CliCase{"shift_clock_needs_fps_on_frames",
                {"shift", "{F}microdvd_three_records.sub", "--by", "0:00:01", "-o", "{OUT}"},
                1,
                "",
                "needs --fps",
                kNoFile},
        CliCase{"shift_by_nothing_at_infinite_fps",
                {"shift", "{F}microdvd_three_records.sub", "--by", "0:00:00", "--fps", "inf", "-o", "{OUT}"},
                1,
                "",
                "--fps needs a number above 0",
                kNoFile},
        CliCase{"shift_bad_amount",
                {"shift", "{F}srt_four_records.srt", "--by", "1:2", "-o", "{OUT}"},
                1,
                "",
                "--by needs a whole number in the file's unit or a time",
                kNoFile},
        // Amounts with a fraction of a second, and amounts past any time.
        CliCase{"shift_by_a_clock_time_with_tenths",
                {"shift", "{F}mpl2_three_records.txt", "--by", "+0:00:02.5", "-o", "{OUT}"},
                0,
                "",
                "",
                "[40][65]First|line\r\n[77][104]Second\r\n[725][748]Third\r\n"},
        CliCase{"shift_by_seconds",
                {"shift", "{F}mpl2_three_records.txt", "--by", "2.5s", "-o", "{OUT}"},
                0,
                "",
                "",
                "[40][65]First|line\r\n[77][104]Second\r\n[725][748]Third\r\n"},
        CliCase{"shift_frames_by_a_time_with_tenths",
                {"shift", "{F}microdvd_three_records.sub", "--by", "0.5s", "--fps", "25", "-o", "{OUT}"},
                0,
                "",
                "",
                "{37}{112}Hello|World\r\n{262}{312}Second line\r\n{1012}{}No end time\r\n"},
        CliCase{"shift_by_the_lowest_int",
                {"shift", "{F}srt_four_records.srt", "--by", "-2147483648", "-o", "{OUT}"},
                1,
                "",
                "is out of range",
                kNoFile},
        CliCase{"sync_two_points",
                {"sync", "{F}mpl2_three_records.txt", "--first", "1=30", "--second", "3=1400", "-o", "{OUT}"},
                0,
                "",
                "",
                "[30][55]First|line\r\n[104][131]Second\r\n[1400][1423]Third\r\n"},
        CliCase{"sync_without_change",
                {"sync", "{F}mpl2_three_records.txt", "-o", "{OUT}"},
                1,
                "",
                "You didn't make any changes.",
                kNoFile},
        CliCase{"sort_out_of_order",
                {"sort", "{F}srt_records_out_of_order.srt", "-o", "{OUT}"},
                0,
                "",
                "",
                "1\r\n00:00:10,000 --> 00:00:12,000\r\nFirst in time\r\n\r\n"
                "2\r\n00:00:20,000 --> 00:00:22,000\r\nSecond in time\r\n\r\n"
                "3\r\n00:00:30,000 --> 00:00:32,000\r\nThird in time\r\n\r\n"},
        CliCase{"sort_nothing_to_move",
                {"sort", "{F}mpl2_three_records.txt", "-o", "{OUT}"},
                0,
                "",
                "Nothing had to be changed.",
                kMpl2Records},
        CliCase{"fix_line_ends",
                {"fix-line-ends", "{F}srt_lf_line_ends.srt", "-o", "{OUT}"},
                0,
                "",
                "",
                "1\r\n00:00:01,000 --> 00:00:02,000\r\nBare line feeds\r\n\r\n"
                "2\r\n00:00:03,000 --> 00:00:04,000\r\nSecond\r\n\r\n"},
        CliCase{"lengthen_defaults",
                {"lengthen", "{F}srt_short_records.srt", "-o", "{OUT}"},
                0,
                "",
                "This feature in not FULLY implemented.",
                "1\r\n00:00:10,000 --> 00:00:11,200\r\nHi there\r\n\r\n"
                "2\r\n00:00:20,000 --> 00:00:25,000\r\nLong enough to stay\r\n\r\n"},
        CliCase{"lengthen_own_base",
                {"lengthen", "{F}srt_short_records.srt", "--base", "20", "--no-join", "-o", "{OUT}"},
                0,
                "",
                "",
                "1\r\n00:00:10,000 --> 00:00:12,400\r\nHi there\r\n\r\n"
                "2\r\n00:00:20,000 --> 00:00:25,000\r\nLong enough to stay\r\n\r\n"},
        // The repair dialog's fields: a decimal number with '.', nothing else.
        CliCase{"lengthen_per_char_in_hexadecimal",
                {"lengthen", "{F}srt_short_records.srt", "--per-char", "0x1", "-o", "{OUT}"},
                1,
                "",
                "--per-char needs a number from 0 to 1000",
                kNoFile},
        CliCase{"lengthen_per_char_with_an_exponent",
                {"lengthen", "{F}srt_short_records.srt", "--per-char", "5e-1", "-o", "{OUT}"},
                1,
                "",
                "--per-char needs a number from 0 to 1000",
                kNoFile},
        CliCase{"lengthen_conflicting_options",
                {"lengthen", "{F}srt_short_records.srt", "--max-lines", "2", "--no-join", "-o", "{OUT}"},
                1,
                "",
                "exclude each other",
                kNoFile},
        CliCase{"stamp_end",
                {"stamp", "{F}microdvd_three_records.sub", "--end", "Made by me", "-o", "{OUT}"},
                0,
                "",
                "",
                "{25}{100}Hello|World\r\n{250}{300}Second line\r\n{1000}{}No end time\r\n"
                "{1100}{}Made by me\r\n"},
        CliCase{"stamp_end_kept_when_start_exists",
                {"stamp", "{F}mpl2_three_records.txt", "--start", "First", "--end", "Bye", "-o", "{OUT}"},
                0,
                "",
                "On the beginning of source file such stamp-line already exists.",
                kMpl2Records + "[733][]Bye\r\n"},
        CliCase{"join_by_clock_on_frames",
                {"join", "{F}microdvd_three_records.sub", "{F}microdvd_three_records.sub", "--by", "0:01:00", "--fps",
                 "25", "-o", "{OUT}"},
                0,
                "",
                "",
                "{25}{100}Hello|World\r\n{250}{300}Second line\r\n{1000}{}No end time\r\n"
                "{1525}{1600}Hello|World\r\n{1750}{1800}Second line\r\n{2500}{}No end time\r\n"},
        CliCase{"join_at_last_start",
                {"join", "{F}mpl2_three_records.txt", "{F}mpl2_three_records.txt", "-o", "{OUT}"},
                0,
                "",
                "",
                kMpl2Records + "[715][740]First|line\r\n[752][779]Second\r\n[1400][1423]Third\r\n"},
        CliCase{"join_formats_differ",
                {"join", "{F}microdvd_three_records.sub", "{F}mpl2_three_records.txt", "-o", "{OUT}"},
                2,
                "",
                "Both files must be in the same format !",
                kNoFile},
        CliCase{"split_one_line_records",
                {"split", "{F}mpl2_three_records.txt", "--at", "2", "-o", "{OUT}", "-o2", "{OUT2}"},
                0,
                "",
                "",
                "[15][40]First|line\r\n",
                "",
                "[37][64]Second\r\n[685][708]Third\r\n"},
        CliCase{"split_multi_line_records",
                {"split", "{F}srt_four_records.srt", "--at", "10", "--by", "0", "-o", "{OUT}", "-o2", "{OUT2}"},
                0,
                "",
                "",
                "1\r\n00:00:01,500 --> 00:00:04,000\r\nLine one\r\nLine two\r\n\r\n"
                "2\r\n00:00:05,200 --> 00:00:07,900\r\nSecond subtitle\r\n\r\n",
                "",
                "1\r\n00:01:10,000 --> 00:01:12,300\r\nThird subtitle\r\n\r\n"
                "2\r\n01:02:03,400 --> 01:02:06,000\r\nLast one\r\n\r\n"},
        CliCase{"split_at_first_line",
                {"split", "{F}srt_four_records.srt", "--at", "1", "-o", "{OUT}", "-o2", "{OUT2}"},
                1,
                "",
                "Please select the line where the second file should begin.",
                kNoFile,
                "",
                kNoFile},
        // Line 2 is the first subtitle after the frame-rate line: the first
        // part would hold no subtitle, so neither part is written.
        CliCase{"split_leaving_the_first_part_only_the_frame_rate_line",
                {"split", "{F}microdvd_frame_rate_line.sub", "--at", "2", "-o", "{OUT}", "-o2", "{OUT2}"},
                2,
                "",
                "it would hold no subtitle.\nsublira-cli: no result: nothing written",
                kNoFile,
                "",
                kNoFile},
        CliCase{"split_by_the_lowest_int",
                {"split", "{F}mpl2_three_records.txt", "--at", "2", "--by", "-2147483648", "-o", "{OUT}", "-o2",
                 "{OUT2}"},
                1,
                "",
                "is out of range",
                kNoFile,
                "",
                kNoFile},
        CliCase{"split_both_parts_into_one_file",
                {"split", "{F}mpl2_three_records.txt", "--at", "2", "-o", "{OUT}", "-o2", "{OUT}"},
                1,
                "",
                "-o and -o2 name the same file",
                kNoFile},
        // One file however it is written: a path through "." or "//", or a
        // file that exists already.
        CliCase{"split_both_parts_into_one_file_written_two_ways",
                {"split", "{F}mpl2_three_records.txt", "--at", "2", "-o", "{OUT}", "-o2", "{DIR}/./out"},
                1,
                "",
                "-o and -o2 name the same file",
                kNoFile},
        CliCase{"split_both_parts_into_one_existing_file",
                {"split", "{F}mpl2_three_records.txt", "--at", "2", "-o", "{OUT}", "-o2", "{DIR}//out"},
                1,
                "",
                "-o and -o2 name the same file",
                kNoFile,
                "kept\r\n"},
        // The part that replaces the source is written last: the other part
        // failing leaves the source whole.
        CliCase{"split_over_its_source_keeps_it_when_the_other_part_fails",
                {"split", "{OUT}", "--at", "2", "-o", "{OUT}", "-o2", "{DIR}/missing/second.txt"},
                2,
                "",
                "second.txt: no such folder",
                kNoFile,
                "[15][40]First|line\r\n[52][79]Second\r\n[700][723]Third\r\n"},
        CliCase{"split_over_its_source_as_the_second_part",
                {"split", "{OUT}", "--at", "2", "-o", "{OUT2}", "-o2", "{OUT}"},
                0,
                "",
                "",
                "[37][64]Second\r\n[685][708]Third\r\n",
                "[15][40]First|line\r\n[52][79]Second\r\n[700][723]Third\r\n",
                "[15][40]First|line\r\n"},
        // "cannot write" names the cause, in the language file's words.
        CliCase{"cannot_write_into_a_missing_folder",
                {"shift", "{F}mpl2_three_records.txt", "--by", "1", "-o", "{DIR}/missing/out.txt"},
                2,
                "",
                "cannot write {DIR}/missing/out.txt: no such folder\n"},
        CliCase{"cannot_write_a_full_disk",
                {"shift", "{F}mpl2_three_records.txt", "--by", "1", "-o", "/dev/full"},
                2,
                "",
                "cannot write /dev/full: the disk is full\n"},
        CliCase{"cannot_write_where_creating_files_is_denied",
                {"shift", "{F}mpl2_three_records.txt", "--by", "1", "-o", "/sys/sublira_out.txt"},
                2,
                "",
                "cannot write /sys/sublira_out.txt: permission denied\n"},
        CliCase{"cannot_write_in_german",
                {"shift", "{F}mpl2_three_records.txt", "--by", "1", "--language", "{LAN}GERMAN_language.lan", "-o",
                 "{DIR}/missing/out.txt"},
                2,
                "",
                "/missing/out.txt: Ordner nicht vorhanden\n"},
        CliCase{"reading_names_the_cause_in_german",
                {"read", "{F}no_such_file.srt", "--language", "{LAN}GERMAN_language.lan"},
                2,
                "",
                "no_such_file.srt: Datei nicht vorhanden\n"},
        CliCase{"bad_line_with_yes_points_to_the_editor",
                {"read", "{F}microdvd_bad_second_line.sub", "--yes"},
                2,
                "",
                "(repair it in a text editor, then run the command again)"},
        CliCase{"dropped_records_are_counted",
                {"shift", "{F}mpl2_three_records.txt", "--by", "-60", "--yes", "-o", "{OUT}"},
                0,
                "",
                "mpl2_three_records.txt: Records dropped: 2.",
                "[640][663]Third\r\n"},
        CliCase{"split_second_move_declined",
                {"split", "{F}mpl2_three_records.txt", "--at", "3", "--by", "800", "-o", "{OUT}", "-o2", "{OUT2}"},
                3,
                "",
                "You're trying to show text too early.",
                kNoFile,
                "",
                kNoFile}),
    caseName);

// Nothing emptied, cut or misread without a word: each reproducer is read
// right or refused with its cause, and a command that keeps no subtitle
// writes nothing.
INSTANTIATE_TEST_SUITE_P(
    Reproducers, CliCommandTest,
    ::testing::Values(
        CliCase{"shift_that_drops_every_subtitle",
                {"shift", "{R}n5_srt_shift_all_dropped.srt", "--by", "-25", "--yes", "-o", "{OUT}"},
                2,
                "",
                "No result was made: all 2 subtitles would have been dropped",
                kNoFile,
                "an older result\r\n"},
        CliCase{"convert_that_drops_every_subtitle",
                {"convert", "{F}clock2_only_past_nine_hours.txt", "--to", "2", "--yes", "-o", "{OUT}"},
                2,
                "",
                "No result was made: all 2 subtitles would have been dropped",
                kNoFile},
        CliCase{"cr_only_refused_naming_the_repair",
                {"shift", "{R}n3_srt_cr_only.srt", "--by", "10", "-o", "{OUT}"},
                2,
                "",
                "Line 1 ends in CR alone instead of CR LF: repair the line ends first with "
                "'sublira-cli fix-line-ends FILE -o REPAIRED'",
                kNoFile},
        CliCase{
            "cr_only_repaired",
            {"fix-line-ends", "{R}n3_srt_cr_only.srt", "-o", "{OUT}"},
            0,
            "",
            "",
            "1\r\n00:00:01,000 --> 00:00:02,500\r\nHello\r\n\r\n2\r\n00:00:03,000 --> 00:00:04,000\r\nWorld\r\n\r\n"},
        CliCase{"lf_only_refusal_names_the_repair",
                {"read", "{R}n4_srt_lf_only.srt"},
                2,
                "",
                "Its lines end in LF only: repair them first with 'sublira-cli fix-line-ends FILE -o REPAIRED'"},
        CliCase{"negative_first_time_named",
                {"read", "{R}n3_srt_negative_first_time.srt"},
                2,
                "",
                "Line 2 holds a negative time: \"-00:00:01,000 --> 00:00:02,000\"."},
        CliCase{"subviewer2_negative_cue_named",
                {"shift", "{R}n6_sv2_negative_first_cue.sub", "--by", "20", "-o", "{OUT}"},
                2,
                "",
                "Line 14 holds a negative time: \"-00:00:01.47,00:00:00.95\".",
                kNoFile},
        CliCase{"missing_blank_line_before_a_counter",
                {"read", "{R}n7_srt_missing_blank_line.srt"},
                0,
                "0000010|0000020|Hello\r\n0000030|0000040|World\r\n",
                ""},
        CliCase{"ssa_format_line_without_blanks",
                {"read", "{R}n8_ssa_format_line_no_blanks.ssa"},
                0,
                "0000010|0000040|Hello\r\n",
                ""},
        CliCase{"detect_of_a_refused_file", {"detect", "{R}n10_ass_info.ass"}, 2, "", "SSA v4+ (ASS)"},
        CliCase{"info_of_a_refused_file", {"info", "{R}n10_ass_info.ass"}, 2, "File size:", "SSA v4+ (ASS)"}),
    caseName);

// Help that was asked for goes to standard output with status 0, while the same kind of text after
// a mistake goes to standard error with status 1. The version case checks just the major number,
// so a minor release does not break it. The last case reads "-" while runCli supplies an empty
// input, which is refused as a file, with status 2.
INSTANTIATE_TEST_SUITE_P(
    Usage, CliCommandTest,
    ::testing::Values(
        CliCase{"no_command", {}, 1, "", "Usage: sublira-cli COMMAND"},
        CliCase{"program_help", {"--help"}, 0, "Example:", ""},
        CliCase{"program_version", {"--version"}, 0, "sublira-cli 2.", ""},
        CliCase{"command_help_short", {"shift", "-h"}, 0, "Example: sublira-cli shift", ""},
        CliCase{"command_help", {"convert", "--help"}, 0, "Example: sublira-cli convert", ""},
        CliCase{"unknown_command", {"frobnicate"}, 1, "", "unknown command"},
        CliCase{
            "unknown_option", {"detect", "--colour", "x", "{F}srt_four_records.srt"}, 1, "", "unknown option --colour"},
        CliCase{"missing_output", {"convert", "{F}srt_four_records.srt", "--to", "3"}, 1, "", "-o OUT is missing"},
        CliCase{"bad_target",
                {"convert", "{F}srt_four_records.srt", "--to", "9", "-o", "{OUT}"},
                1,
                "",
                "--to needs a format code from 1 to 8",
                kNoFile},
        CliCase{"file_from_standard_input_needs_one", {"read", "-"}, 2, "", "standard input: WARNING !", kNoFile}),
    caseName);

// tests/fixtures/srt_utf8_polish_greek.srt (with a mark) and
// srt_utf16_polish_greek.srt (UTF-16 LE) hold this text.
const std::string kPolishGreek =
    "1\r\n00:00:01,000 --> 00:00:03,000\r\nZażółć gęślą jaźń\r\n\r\n"
    "2\r\n00:00:04,000 --> 00:00:06,000\r\nΚαλημέρα κόσμε\r\n\r\n"
    "3\r\n00:00:07,000 --> 00:00:09,500\r\nŁódź\r\nΕλλάδα\r\n\r\n";
const std::string kPolishGreekShiftedBySecond =
    "1\r\n00:00:02,000 --> 00:00:04,000\r\nZażółć gęślą jaźń\r\n\r\n"
    "2\r\n00:00:05,000 --> 00:00:07,000\r\nΚαλημέρα κόσμε\r\n\r\n"
    "3\r\n00:00:08,000 --> 00:00:10,500\r\nŁódź\r\nΕλλάδα\r\n\r\n";

// UTF-8 and UTF-16 files: read, described and written in their own
// encoding or the one asked for; the language's texts in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Encodings, CliCommandTest,
    ::testing::Values(
        CliCase{"info_names_utf8_with_mark",
                {"info", "{F}srt_utf8_polish_greek.srt"},
                0,
                "Number of txt lines: 3\nFile format:\nTime format (SRT):",
                ""},
        CliCase{"info_names_the_encoding_last",
                {"info", "{F}srt_utf16_polish_greek.srt"},
                0,
                "xxx - means 1/1000 of second\nText encoding: UTF-16 LE with a byte-order mark\n",
                ""},
        CliCase{"info_names_ansi_with_its_code_page",
                {"info", "{F}srt_four_records.srt"},
                0,
                "Text encoding: ANSI, code page 1252\n",
                ""},
        CliCase{"read_utf16_prints_utf8",
                {"read", "{F}srt_utf16_polish_greek.srt"},
                0,
                "0000010|0000030|Zażółć gęślą jaźń\r\n0000040|0000060|Καλημέρα κόσμε\r\n"
                "0000070|0000095|Łódź|Ελλάδα\r\n",
                ""},
        CliCase{"shift_keeps_utf16",
                {"shift", "{F}srt_utf16_polish_greek.srt", "--by", "10", "-o", "{OUT}"},
                0,
                "",
                "",
                "\xFF\xFE" + iconvText(kPolishGreekShiftedBySecond, "UTF-8", "UTF-16LE")},
        CliCase{"shift_utf16_written_as_utf8",
                {"shift", "{F}srt_utf16_polish_greek.srt", "--by", "10", "--encoding", "utf-8", "-o", "{OUT}"},
                0,
                "",
                "",
                "\xEF\xBB\xBF" + kPolishGreekShiftedBySecond},
        CliCase{"fix_line_ends_written_as_utf16be",
                {"fix-line-ends", "{F}srt_utf8_polish_greek.srt", "--encoding", "UTF-16BE", "-o", "{OUT}"},
                0,
                "",
                "Nothing had to be changed.",
                "\xFE\xFF" + iconvText(kPolishGreek, "UTF-8", "UTF-16BE")},
        CliCase{"greek_letters_do_not_fit_ansi",
                {"shift", "{F}srt_utf8_polish_greek.srt", "--by", "10", "--encoding", "ansi", "-o", "{OUT}"},
                2,
                "",
                "Line 3 holds the character U+017C, which code page 1252 cannot hold",
                kNoFile},
        CliCase{"polish_letters_fit_a_polish_ansi",
                {"shift", "{F}srt_utf8_polish_greek.srt", "--by", "10", "--encoding", "ansi", "--language",
                 "{L}Jezyk_POLSKI.lan", "-o", "{OUT}"},
                2,
                "",
                "Linia 7 zawiera znak U+039A, którego nie ma w stronie kodowej 1250",
                kNoFile},
        CliCase{"unknown_encoding",
                {"sort", "{F}srt_utf8_polish_greek.srt", "--encoding", "latin1", "-o", "{OUT}"},
                1,
                "",
                "--encoding needs ansi, utf-8, utf-16le or utf-16be, not 'latin1'",
                kNoFile},
        CliCase{"polish_texts_in_utf8",
                {"info", "{F}srt_utf8_polish_greek.srt", "--language", "{L}Jezyk_POLSKI.lan"},
                0,
                "Kodowanie tekstu: UTF-8 ze znacznikiem kolejności bajtów\n",
                ""},
        CliCase{"greek_refusal_in_utf8",
                {"detect", "{F}not_a_subtitle.txt", "--language", "{L}GREEK_language.lan"},
                2,
                "",
                "ΠΡΟΕΙΔΟΠΟΙΗΣΗ!: Μη έγκυρη μορφή αρχείου!"}),
    caseName);

// The SSA options reach both style lines, and the header replaces the
// built-in one.
TEST(CliSsaConversion, SettingsGoIntoBothStyleLines)
{
    // A plain TEST has no fixture, so it makes and clears its folder by hand. A failed ASSERT
    // returns before the removal at the end, and the removal before the next run then takes care
    // of what is left.
    const fs::path folder = fs::temp_directory_path() / "sublira_cli_test_ssa_settings";
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Size, outline and font are given values that can be recognised in the result; options not
    // named here show up in the expected lines with their defaults.
    const CliRun run = runCli({"convert", "{F}srt_four_records.srt", "--to", "7", "--ssa-size", "32", "--ssa-outline",
                               "2", "--ssa-font", "Arial", "-o", "{OUT}"},
                              folder);
    // An ASSERT, because without a result file each search below would fail as well and bury the
    // real cause.
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string out = slurp(folder / "out");
    // In an SSA style line the font and its size follow the name, and the outline width is the
    // eleventh field, here 2. Comparing the whole line also shows that the fields not asked for
    // kept their values and their order.
    EXPECT_NE(out.find("Style: NORMAL,Arial,32,16777215,65535,65535,0,1,0,1,2,0,2,30,30,10,0,238\r\n"),
              std::string::npos)
        << out;
    // Differs from the line above in the name and in the ninth field, the italic flag, which is 1
    // here. A setting applied to just one of the two styles is caught by this second search.
    EXPECT_NE(out.find("Style: ITALIC,Arial,32,16777215,65535,65535,0,1,1,1,2,0,2,30,30,10,0,238\r\n"),
              std::string::npos);
    // This font name marks the built-in header. The searches above would still succeed if that
    // header had been written in addition to the new one, so its absence is checked separately.
    EXPECT_EQ(out.find("Times New Roman CE"), std::string::npos) << "built-in header written";
    // The first record, 1.5 to 4 s, with times in hundredths. In the file the line break is a
    // backslash followed by the letter n, hence the doubled backslash in this literal; the CR LF
    // ends the event.
    EXPECT_NE(out.find("Dialogue: Marked=0,0:00:01.50,0:00:04.00,NORMAL,00,0000,0000,0000,,Line "
                       "one\\nLine two\r\n"),
              std::string::npos);
    fs::remove_all(folder);
}

// Every command the program's help lists answers --help with its usage and
// an example of itself.
TEST(CliHelp, EveryCommandHasUsageAndExample)
{
    // One folder serves all the runs of this test. That works because runCli reads the captured
    // streams into strings before the next run overwrites the files, so the program's own help
    // stays available in the loop.
    const fs::path folder = fs::temp_directory_path() / "sublira_cli_test_help";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const CliRun program = runCli({"--help"}, folder);
    // Must hold before the loop, which searches this output once per command; with no help text
    // each of the commands would be reported as missing.
    ASSERT_EQ(program.status, 0);
    // Kept by hand. The loop checks that each name here is listed by the program, not the reverse,
    // so a new command is covered once it is added to this list.
    const std::vector<std::string> commands = {"detect", "read",     "info", "convert",       "shift", "sync",
                                               "sort",   "lengthen", "join", "fix-line-ends", "split", "stamp"};
    for (const std::string& command : commands) {
        // The line break and two blanks in front and the blank behind tie the match to an entry of
        // the command list. A bare search for "join" or "read" could be satisfied by a word in
        // some description.
        EXPECT_NE(program.out.find("\n  " + command + " "), std::string::npos) << command;
        const CliRun help = runCli({command, "--help"}, folder);
        EXPECT_EQ(help.status, 0) << command;
        // rfind with position 0 tries the start of the text and nothing else, so this means
        // "begins with". Text printed ahead of the usage line makes it fail.
        EXPECT_EQ(help.out.rfind("Usage: sublira-cli " + command + " ", 0), 0u) << help.out;
        // The blank after the name makes the example one of this very command, with arguments
        // following it.
        EXPECT_NE(help.out.find("Example: sublira-cli " + command + " "), std::string::npos) << help.out;
    }
    fs::remove_all(folder);
}

// A result named through a symbolic link replaces the link's target and
// leaves the link; a folder is refused.
TEST(CliResultFile, LinkIsFollowedAndFolderRefused)
{
    // Two runs share this folder: the first writes through a link, the second names a folder as
    // its result. The second does not depend on what the first wrote.
    const fs::path folder = fs::temp_directory_path() / "sublira_cli_test_result_file";
    fs::remove_all(folder);
    // Makes the outer folder too, since create_directories creates missing parents. The inner one
    // stays empty, so anything written into it can be seen later.
    fs::create_directories(folder / "folder");
    // The old bytes prove the replacement: if the program wrote somewhere else, the target would
    // still read "old".
    std::ofstream(folder / "target", std::ios::binary) << "old";
    // The link is put at the place "{OUT}" stands for, with an absolute target, so it resolves the
    // same from whatever directory the program runs in.
    fs::create_symlink(folder / "target", folder / "out");
    // Ends with "-o" on purpose: each run copies the list and appends its own result name, which
    // must therefore be the next element.
    const std::vector<std::string> convert = {"convert", "{F}mpl2_three_records.txt", "--to", "3", "-o"};

    std::vector<std::string> arguments = convert;
    arguments.push_back("{OUT}");
    const CliRun linked = runCli(arguments, folder);
    ASSERT_EQ(linked.status, 0) << linked.err;
    // is_symlink looks at the link itself and does not follow it. A program that renames a
    // finished file over the link would leave a regular file here and fail, even though reading
    // "out" would give the right bytes.
    EXPECT_TRUE(fs::is_symlink(folder / "out"));
    // Read through the target's own name, so the bytes must have arrived there. No rate is given,
    // and the numbers are those of 25 frames per second: 15 tenths are 37.5 frames, cut to 37, and
    // 723 tenths are 1807.5, cut to 1807.
    EXPECT_EQ(slurp(folder / "target"), "{37}{100}First|line\r\n{130}{197}Second\r\n{1750}{1807}Third\r\n");

    arguments = convert;
    // A full path without placeholders, which runCli's expansion passes on as it is.
    arguments.push_back((folder / "folder").string());
    const CliRun intoFolder = runCli(arguments, folder);
    EXPECT_EQ(intoFolder.status, 2);
    EXPECT_NE(intoFolder.err.find("it is a folder"), std::string::npos) << intoFolder.err;
    // The refusal must come without a file being placed inside the folder, neither a result nor a
    // partial one.
    EXPECT_TRUE(fs::is_empty(folder / "folder"));
    fs::remove_all(folder);
}

// A source path longer than the program's paths is refused: cut to 259
// characters it would name another file, whose bytes a run with nothing
// to change would hand over as the result.
TEST(CliSourcePath, LongerThanTheProgramsPathsIsRefused)
{
    // The test builds two files whose paths agree in their first 259 characters: the long one is
    // the valid source, the short one is what a cut path would open.
    const fs::path folder = fs::temp_directory_path() / "sublira_cli_test_long_path";
    fs::remove_all(folder);
    // One component of 200 characters brings the path near the limit while staying below the 255
    // bytes that common Linux file systems allow for a single name.
    const fs::path deep = folder / std::string(200, 'd');
    fs::create_directories(deep);
    // Guards the subtraction below, which is unsigned and would wrap to a huge length if the
    // folder's path were already too long. Passing it leaves at least five characters for the file
    // name.
    ASSERT_LT(deep.string().size() + 5, 259u) << "the temp folder's path is too long for this case: " << deep;
    // The 1 is for the slash between folder and name. With a folder path of 240 characters the
    // name gets 18, and 240 + 1 + 18 = 259.
    const std::size_t nameLength = 259 - deep.string().size() - 1;
    const fs::path cut = deep / std::string(nameLength, 'n');
    // Four characters longer than the short path, so 263 in total, and identical to it up to
    // character 259.
    const fs::path source = cut.string() + ".bak";
    // This file must exist: if it did not, a cut path would fail to open and the run would be
    // refused for another reason, without showing the mix-up.
    std::ofstream(cut, std::ios::binary) << "another file\r\n";
    // A valid file already in order and with proper line ends, so both commands below would
    // succeed on it if its path were short enough.
    fs::copy_file(kFixtures + "mpl2_three_records.txt", source);

    // Both commands can find nothing to change and then deliver the source's bytes as they are, so
    // the wrong file would come out under a success status.
    for (const char* command : {"sort", "fix-line-ends"}) {
        // Adds the command's name to failures inside the loop, which would otherwise look the same
        // for both rounds.
        SCOPED_TRACE(command);
        const CliRun run = runCli({command, source.string(), "-o", "{OUT}"}, folder);
        // Status and message are checked together: 2 is also used for other file problems, so the
        // text is what ties the refusal to the length.
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_NE(run.err.find("is longer than 259 characters"), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(folder / "out"));
    }
    fs::remove_all(folder);
}

// Standard input and pipes as FILE, write errors on standard output, and
// results that replace a file keep its mode or refuse a read-only one.
TEST(CliFiles, PipesInAndErrorsOut)
{
    // These command lines are put together by hand because they need pipes, a fifo and other
    // redirections, while runCli fixes all three streams. Steps that share "out" build on one
    // another, so their order matters.
    const fs::path folder = fs::temp_directory_path() / "sublira_cli_test_pipes";
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The words are quoted once here and then joined into larger commands; they must not be passed
    // through shellQuote or runCli again, which would make the quotes part of the name.
    const std::string cli = shellQuote(SUBLIRA_CLI);
    const std::string fixture = shellQuote(kFixtures + "mpl2_three_records.txt");
    const std::string out = shellQuote((folder / "out").string());
    // The fixture moved by 10 tenths: 15 becomes 25, 40 becomes 50 and 723 becomes 733. Both ways
    // of piping the file in have to give the same bytes.
    const std::string expected = "[25][50]First|line\r\n[62][89]Second\r\n[710][733]Third\r\n";

    // A pipeline's status is that of its last command, here the program, so 0 means that it
    // succeeded. Its input is a pipe, whose size is not known beforehand and which cannot be
    // rewound.
    ASSERT_EQ(std::system(("cat " + fixture + " | " + cli + " shift - --by 10 -o " + out).c_str()), 0);
    EXPECT_EQ(slurp(folder / "out"), expected);

    const std::string fifo = shellQuote((folder / "fifo").string());
    // A fifo has a name like a file but can be read through just once, so a program that opens its
    // source a second time would find no data or wait for a new writer.
    ASSERT_EQ(std::system(("mkfifo " + fifo).c_str()), 0);
    // Opening a fifo waits for the other end, so the writer has to run in the background before
    // the program opens it for reading. The limit of 10 seconds turns a hang into a failure:
    // timeout then exits with 124, which the pclose check reports.
    const std::string throughFifo = "(cat " + fixture + " > " + fifo + " &) ; timeout 10 " + cli + " shift " + fifo +
                                    " --by 10 -o -";
    // With "-o -" the result goes to standard output, which is read here through a pipe and not
    // from a file.
    std::FILE* pipe = popen(throughFifo.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string read;
    char block[256];
    // fread returns fewer bytes than the block holds at the end, and 0 once nothing is left. The
    // count is passed to append because the block has no terminating zero and the data may hold
    // any byte.
    for (std::size_t got; (got = std::fread(block, 1, sizeof block, pipe)) > 0;) read.append(block, got);
    // Waits for the command and returns its wait status, where 0 is a clean exit. It comes after
    // the loop has drained the pipe, since closing early could end the program with SIGPIPE while
    // it still writes.
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_EQ(read, expected);

    // On Linux each write to /dev/full fails with "no space left". Buffered output may report this
    // only when it is flushed, so the program has to check for errors at the end and not just at
    // each print.
    const int full = std::system((cli + " read " + fixture + " >/dev/full 2>/dev/null").c_str());
    EXPECT_EQ(WEXITSTATUS(full), 2) << "a write error on standard output is no success";

    // The replaced file keeps its mode; a read-only one is refused as it is.
    std::ofstream(folder / "out", std::ios::binary) << "old";
    // Mode 640 is neither the 644 a new file gets under the usual umask nor the 600 of a typical
    // temporary file. A program that replaces the file without copying its mode is therefore
    // noticed.
    fs::permissions(folder / "out", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // An ASSERT, because after a failed run the file would still be the old one and its mode would
    // match for the wrong reason.
    ASSERT_EQ(std::system((cli + " shift " + fixture + " --by 10 -o " + out).c_str()), 0);
    EXPECT_EQ(fs::status(folder / "out").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Leaves the owner reading rights alone. The folder stays writable, so a program that renames
    // a new file into place would succeed unless it looks at the mode of the old one first.
    fs::permissions(folder / "out", fs::perms::owner_read);
    // Asks the system whether this user may write, which covers the cases where mode bits do not
    // decide: root is granted access regardless, and the refusal could not be expected then.
    if (access((folder / "out").c_str(), W_OK) != 0) {  // not when the tests run as root
        const CliRun readOnly =
            runCli({"shift", kFixtures + "mpl2_three_records.txt", "--by", "10", "-o", "{OUT}"}, folder);
        EXPECT_EQ(readOnly.status, 2);
        EXPECT_NE(readOnly.err.find("it is read-only"), std::string::npos) << readOnly.err;
    }
    fs::permissions(folder / "out", fs::perms::owner_all);
    fs::remove_all(folder);
}

// A run cut off by a signal, or by the reader of its output going away,
// leaves no work folder behind.
TEST(CliWorkFiles, NothingLeftAfterASignal)
{
    // The program's temporary files are led into "tmp" below this folder, so whatever remains
    // there came from these runs and not from other processes.
    const fs::path folder = fs::temp_directory_path() / "sublira_cli_test_signals";
    fs::remove_all(folder);
    fs::create_directories(folder / "tmp");
    std::string big;
    // 20000 records make several hundred kilobytes of output, well above the 64 KiB a Linux pipe
    // holds by default. The program is thus still writing when its reader goes away; a small file
    // would fit into the pipe and the run would end normally.
    for (int i = 0; i < 20000; ++i) big += "[" + std::to_string(i) + "][" + std::to_string(i + 1) + "]line\r\n";
    std::ofstream(folder / "big.txt", std::ios::binary) << big;
    // The assignment in front of the command sets TMPDIR for that one process and leaves the
    // environment of the tests alone. The string is reused below with two different endings.
    const std::string run = "TMPDIR=" + shellQuote((folder / "tmp").string()) + " " + shellQuote(SUBLIRA_CLI) +
                            " read " + shellQuote((folder / "big.txt").string());
    // head leaves after 10 bytes, and the next write to the closed pipe raises SIGPIPE. The status
    // is not looked at, since it belongs to head and says nothing about the program.
    std::system((run + " | head -c 10 >/dev/null").c_str());
    EXPECT_TRUE(fs::is_empty(folder / "tmp")) << "SIGPIPE";
    // The program runs in the background so that the shell can signal it through $!. The wait
    // matters: the folder is examined only after the process has ended. The signal may arrive at
    // different points of the run, and the folder must be empty in each case.
    std::system(("(" + run + " >/dev/null & pid=$!; kill -TERM $pid; wait $pid) 2>/dev/null").c_str());
    EXPECT_TRUE(fs::is_empty(folder / "tmp")) << "SIGTERM";
    fs::remove_all(folder);
}

// The work files live in a private folder that is gone after the run.
TEST(CliWorkFiles, NothingLeftInTheTempFolder)
{
    // The counterpart to the test above for a run that ends by itself; it uses a folder of its own
    // so the two can run side by side.
    const fs::path folder = fs::temp_directory_path() / "sublira_cli_test_work_files";
    fs::remove_all(folder);
    fs::create_directories(folder / "tmp");
    const std::string command = "TMPDIR=" + shellQuote((folder / "tmp").string()) + " " + shellQuote(SUBLIRA_CLI) +
                                " read " + shellQuote(kFixtures + "srt_four_records.srt") + " >/dev/null";
    // Success is required first, because a program that failed to start would leave the folder
    // empty as well and the check below would prove nothing.
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(fs::is_empty(folder / "tmp"));
    fs::remove_all(folder);
}

}  // namespace
