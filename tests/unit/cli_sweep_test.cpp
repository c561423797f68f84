// Every sublira-cli command over every real file and reproducer of the shared
// collection (../shared/realworld: files/, repro/, repro3/), run as a new
// user runs them: an LF-only file is repaired first, a question is answered
// No and then Yes. Each result is held to what the command means: the exit
// status and the message agree (a refusal names the file and leaves nothing;
// status 0 leaves a result that reads back with subtitles), the times are
// the ones the command asks for, each text stays with its time, a MicroDVD
// frame-rate line stays first and the byte-order mark stays on.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#ifndef SUBLIRA_CLI
#error "SUBLIRA_CLI names the sublira-cli executable under test"
#endif

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

struct Run {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs `program` (a path, or a name looked up in PATH) with `arguments`, its
// output kept in `folder`.
Run runProgram(const std::string& program, const std::vector<std::string>& arguments, const fs::path& folder)
{
    const std::string outPath = (folder / "stdout").string();
    const std::string errPath = (folder / "stderr").string();
    // posix_spawn: a fork of this sanitized process would copy its large maps
    // at every run.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // Thousands of runs: the sanitized command line's leak check at each exit
    // is left to the command-line tests, its memory checks stay.
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable)
        if (std::string(*variable).rfind("ASAN_OPTIONS=", 0) != 0) variables.push_back(*variable);
    const char* asan = std::getenv("ASAN_OPTIONS");
    variables.push_back(std::string("ASAN_OPTIONS=") + (asan && *asan ? std::string(asan) + ":" : "") +
                        "detect_leaks=0");
    std::vector<char*> environment;
    for (std::string& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return {};
    int raw = 0;
    waitpid(child, &raw, 0);
    Run run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = slurp(outPath);
    run.err = slurp(errPath);
    return run;
}

Run runCli(const std::vector<std::string>& arguments, const fs::path& folder)
{
    Run run = runProgram(SUBLIRA_CLI, arguments, folder);
    EXPECT_NE(run.status, -1) << "sublira-cli did not run to its end";
    return run;
}

struct Record {
    int start = 0;
    int end = 0;
    std::string text;
};

// The records `sublira-cli read` prints: "start|end|text" a line.
std::vector<Record> recordsOf(const std::string& printed)
{
    std::vector<Record> records;
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() < 16 || line[7] != '|' || line[15] != '|') continue;
        records.push_back({std::stoi(line.substr(0, 7)), std::stoi(line.substr(8, 7)), line.substr(16)});
    }
    return records;
}

constexpr int kMicroDvd = 3;
constexpr int kSsa = 7;

bool isRateRecord(const Record& record)
{
    return record.start == 1 && record.end == 1 && !record.text.empty() &&
           record.text.find_first_not_of("0123456789.") == std::string::npos;
}

std::string markOf(const std::string& bytes)
{
    for (const char* mark : {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"})
        if (bytes.rfind(mark, 0) == 0) return mark;
    return std::string();
}

// How a file's text is held: UTF-8 (a multi-byte sequence and nothing
// else outside ASCII), other 8-bit bytes (a code page), or ASCII alone,
// which either reads the same.
enum class TextKind { Ascii, Utf8, CodePage };

TextKind textKindOf(const std::string& bytes)
{
    bool multiByte = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) continue;
        const std::size_t length = lead >= 0xF0 && lead < 0xF5   ? 4
                                   : lead >= 0xE0                ? 3
                                   : lead >= 0xC2 && lead < 0xE0 ? 2
                                                                 : 0;
        if (length == 0 || i + length > bytes.size()) return TextKind::CodePage;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return TextKind::CodePage;
        i += length - 1;
        multiByte = true;
    }
    return multiByte ? TextKind::Utf8 : TextKind::Ascii;
}

// One file as a user meets it: refused with its cause, or read.
struct Source {
    std::string name;  // the file's own name, which messages give
    fs::path path;     // the file the commands run on: a repaired copy of an LF-only file
    int format = 0;    // 0 when refused
    std::string refusal;
    std::vector<Record> records;  // as read, the frame-rate record included
    double declaredRate = 0;      // of a MicroDVD file's first line
    std::string mark;

    // The subtitles: the records without the frame-rate line.
    std::vector<Record> subtitles() const
    {
        std::vector<Record> list = records;
        if (declaredRate > 0) list.erase(list.begin());
        return list;
    }
    bool frameBased() const { return format == kMicroDvd; }
};

std::vector<fs::path> sweptFiles()
{
    std::vector<fs::path> files;
    for (const char* folder : {"files", "repro", "repro3"}) {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(fs::path(SUBLIRA_SHARED_DIR) / "realworld" / folder, error))
            if (entry.is_regular_file() && entry.path().extension() != ".md") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// How a command's run ended, after No and, when it asked, Yes.
struct Outcome {
    Run run;
    bool askedFirst = false;  // the run without --yes stopped at a question
    bool written = false;
    std::vector<Record> result;  // as the result reads back
    std::string bytes;
};

// What a command may do beyond the rules every command keeps.
struct Expect {
    bool readBack = true;     // a result reads back with subtitles
    bool usageError = false;  // a value the file makes unusable is a usage error
    std::string otherFile;    // a refusal may name this file instead (the second of a join)
};

// Runs the commands in a folder of its own and checks what every run must show.
class Sweeper {
public:
    Sweeper()
    {
        folder_ = fs::temp_directory_path() / ("sublira_cli_sweep_" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "repaired");
    }
    ~Sweeper()
    {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    Source prepare(const fs::path& file) const
    {
        Source source;
        source.name = file.filename().string();
        source.path = file;
        Run detect = runCli({"detect", file.string()}, folder_);
        if (detect.status != 0 && detect.err.find("sublira-cli fix-line-ends") != std::string::npos) {
            // As the message says: the line ends first, then the command.
            const fs::path repaired = folder_ / "repaired" / source.name;
            const Run fix = runCli({"fix-line-ends", file.string(), "-o", repaired.string()}, folder_);
            EXPECT_EQ(fix.status, 0) << source.name << ": " << fix.err;
            source.path = repaired;
            detect = runCli({"detect", repaired.string()}, folder_);
        }
        source.mark = markOf(slurp(source.path));
        if (detect.status != 0) {
            source.refusal = detect.err;
            return source;
        }
        source.format = std::atoi(detect.out.c_str());
        const Run read = runCli({"read", source.path.string()}, folder_);
        EXPECT_EQ(read.status, 0) << source.name << ": detect takes it, read refuses it: " << read.err;
        source.records = recordsOf(read.out);
        if (source.frameBased() && !source.records.empty() && isRateRecord(source.records.front()))
            source.declaredRate = std::atof(source.records.front().text.c_str());
        return source;
    }

    fs::path out(const char* name) const { return folder_ / name; }
    Run run(const std::vector<std::string>& arguments) const { return runCli(arguments, folder_); }

    // Runs the command without --yes and, after a question, with it, and
    // checks what every run must show; `result` is the file it writes.
    Outcome runCommand(const Source& source, const std::vector<std::string>& arguments, const fs::path& result,
                       const Expect& expect = Expect()) const
    {
        Outcome outcome;
        for (bool yes : {false, true}) {
            fs::remove(result);
            std::vector<std::string> given = arguments;
            if (yes) given.push_back("--yes");
            outcome.run = runCli(given, folder_);
            checkRun(source, outcome.run, result, yes, expect);
            if (outcome.run.status != 3) break;
            outcome.askedFirst = true;
        }
        outcome.written = outcome.run.status == 0 && fs::exists(result);
        if (!outcome.written) return outcome;
        outcome.bytes = slurp(result);
        EXPECT_EQ(markOf(outcome.bytes), source.mark) << "the byte-order mark changed";
        if (!expect.readBack) return outcome;
        const Run reread = runCli({"read", result.string()}, folder_);
        EXPECT_EQ(reread.status, 0) << "the result does not read back: " << reread.err;
        outcome.result = recordsOf(reread.out);
        checkResultFile(source, outcome);
        return outcome;
    }

private:
    void checkRun(const Source& source, const Run& run, const fs::path& result, bool yes, const Expect& expect) const
    {
        for (const auto& entry : fs::directory_iterator(folder_))
            EXPECT_EQ(entry.path().filename().string().find(".sublira-part"), std::string::npos) << entry.path();
        if (run.status == 0) {
            EXPECT_TRUE(fs::exists(result)) << "status 0 and nothing written\n" << run.err;
            if (fs::exists(result)) {
                EXPECT_GT(fs::file_size(result), 0u) << "a 0-byte result";
            }
            return;
        }
        EXPECT_FALSE(fs::exists(result)) << "status " << run.status << " and a result written";
        EXPECT_FALSE(run.err.empty()) << "status " << run.status << " without a word";
        EXPECT_TRUE(run.status == 2 || (run.status == 3 && !yes) || (run.status == 1 && expect.usageError))
            << "status " << run.status << ": " << run.err;
        if (run.status == 2) {
            const bool named = run.err.find(source.name) != std::string::npos ||
                               (!expect.otherFile.empty() && run.err.find(expect.otherFile) != std::string::npos);
            EXPECT_TRUE(named) << "the refusal does not name the file: " << run.err;
        }
    }

    void checkResultFile(const Source& source, const Outcome& outcome) const
    {
        EXPECT_FALSE(outcome.result.empty()) << "a result without subtitles";
        if (source.mark.size() != 2) {
            const TextKind result = textKindOf(outcome.bytes);
            const TextKind own = textKindOf(slurp(source.path));
            EXPECT_TRUE(result == TextKind::Ascii || own == TextKind::Ascii || result == own)
                << "the result is no longer in the source's encoding";
        }
        const bool microDvdResult = outcome.bytes.find('{') < source.mark.size() + 1;
        if (source.declaredRate > 0 && microDvdResult && !outcome.result.empty()) {
            EXPECT_TRUE(isRateRecord(outcome.result.front())) << "the frame-rate line is no longer first";
            EXPECT_EQ(std::count_if(outcome.result.begin(), outcome.result.end(), isRateRecord), 1);
        }
    }

    fs::path folder_;
};

using StartText = std::pair<int, std::string>;

std::vector<StartText> startsAndTexts(const std::vector<Record>& records)
{
    std::vector<StartText> list;
    for (const Record& record : records) list.emplace_back(record.start, record.text);
    return list;
}

std::vector<Record> withoutRateRecord(std::vector<Record> records)
{
    if (!records.empty() && isRateRecord(records.front())) records.erase(records.begin());
    return records;
}

std::vector<Record> shifted(const std::vector<Record>& records, int by)
{
    std::vector<Record> moved;
    for (Record record : records) {
        record.start += by;
        if (record.start >= 0) moved.push_back(record);
    }
    return moved;
}

// Two seconds in the file's unit.
int twoSeconds(const Source& source)
{
    return source.frameBased() ? 50 : 20;
}

// The checks of one command over one file.
using SweepCheck = void (*)(const Sweeper&, const Source&);

// A refused file is refused by every command alike, naming the file.
void expectRefusedBy(const Sweeper& sweeper, const Source& source, const std::vector<std::string>& arguments,
                     const fs::path& result)
{
    const Outcome outcome = sweeper.runCommand(source, arguments, result);
    EXPECT_EQ(outcome.run.status, 2) << "a file detect refuses is taken: " << outcome.run.err;
}

void checkDetectAndInfo(const Sweeper& sweeper, const Source& source)
{
    const Run info = sweeper.run({"info", source.path.string()});
    if (source.format == 0) {
        EXPECT_NE(source.refusal.find(source.name), std::string::npos) << source.refusal;
        EXPECT_EQ(info.status, 2) << "info describes a refused file with status " << info.status;
        expectRefusedBy(sweeper, source, {"read", source.path.string()}, sweeper.out("none"));
        return;
    }
    EXPECT_FALSE(source.records.empty()) << "read without a subtitle and not refused";
    EXPECT_EQ(info.status, 0) << info.err;
    EXPECT_NE(info.out.find("Number of txt lines:"), std::string::npos) << info.out;
}

void checkShift(const Sweeper& sweeper, const Source& source, int by)
{
    const fs::path result = sweeper.out("shifted");
    const std::vector<std::string> arguments{"shift", source.path.string(), "--by", std::to_string(by),
                                             "-o",    result.string()};
    if (source.format == 0) return expectRefusedBy(sweeper, source, arguments, result);
    const Outcome outcome = sweeper.runCommand(source, arguments, result);
    const std::vector<Record> expected = shifted(source.subtitles(), by);
    if (expected.empty()) {
        EXPECT_EQ(outcome.run.status, 2) << "a shift that keeps nothing is not refused: " << outcome.run.err;
        return;
    }
    ASSERT_EQ(outcome.run.status, 0) << outcome.run.err;
    EXPECT_EQ(outcome.askedFirst, expected.size() < source.subtitles().size()) << "asked before dropping";
    EXPECT_EQ(startsAndTexts(withoutRateRecord(outcome.result)), startsAndTexts(expected));
}

void checkShiftLater(const Sweeper& sweeper, const Source& source)
{
    checkShift(sweeper, source, twoSeconds(source));
}
void checkShiftEarlier(const Sweeper& sweeper, const Source& source)
{
    checkShift(sweeper, source, -twoSeconds(source));
}

// A start in the target's unit: frames at `rate` for MicroDVD, else tenths,
// whole seconds for the three formats without fractions.
double convertedStart(int start, int from, int to, double rate)
{
    double value = start;
    if (from == kMicroDvd && to != kMicroDvd) value = start * 10 / rate;
    if (from != kMicroDvd && to == kMicroDvd) value = start * rate / 10;
    return value;
}

bool wholeSeconds(int format)
{
    return format == 1 || format == 2 || format == 6;
}

// Converted back into its own format at the same rate, a file keeps its
// times within the unit the way there and back loses: a tenth of a second
// in frames for MicroDVD, two tenths through frames, a second for a file of
// whole seconds.
void expectRoundTrip(const Sweeper& sweeper, const Source& source, const fs::path& converted, int target,
                     double framesPerSecond)
{
    const fs::path back = sweeper.out("converted_back");
    fs::remove(back);
    const Run run = sweeper.run({"convert", converted.string(), "--to", std::to_string(source.format), "--fps",
                                 std::to_string(framesPerSecond), "--yes", "-o", back.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const Run reread = sweeper.run({"read", back.string()});
    ASSERT_EQ(reread.status, 0) << reread.err;
    const std::vector<Record> returned = withoutRateRecord(recordsOf(reread.out));
    const std::vector<Record> subtitles = source.subtitles();
    ASSERT_EQ(returned.size(), subtitles.size());
    const double unit = source.frameBased()           ? framesPerSecond / 10 + 1
                        : wholeSeconds(source.format) ? 10
                        : target == kMicroDvd         ? 2
                                                      : 0;
    for (std::size_t k = 0; k < subtitles.size(); ++k)
        EXPECT_LE(std::abs(returned[k].start - subtitles[k].start), unit)
            << "there and back, subtitle " << k + 1 << ": " << returned[k].start << " for " << subtitles[k].start;
}

void checkConvertTo(const Sweeper& sweeper, const Source& source, int target)
{
    for (const char* rate : {"", "23.976"}) {
        SCOPED_TRACE(std::string("--to ") + std::to_string(target) + (*rate ? " --fps " : "") + rate);
        const fs::path result = sweeper.out("converted");
        std::vector<std::string> arguments{"convert", source.path.string(), "--to", std::to_string(target),
                                           "-o",      result.string()};
        if (*rate) arguments.insert(arguments.end(), {"--fps", rate});
        if (source.format == 0) return expectRefusedBy(sweeper, source, arguments, result);
        if (source.format == target) return;  // a usage error, the command line tests' matter
        const Outcome outcome = sweeper.runCommand(source, arguments, result);
        ASSERT_EQ(outcome.run.status, 0) << outcome.run.err;
        const double framesPerSecond = *rate ? 23.976 : source.declaredRate > 0 ? source.declaredRate : 25;
        const std::vector<Record> subtitles = source.subtitles();
        const std::vector<Record> converted = withoutRateRecord(outcome.result);
        // Records the target cannot hold go only after a question.
        if (!outcome.askedFirst) {
            ASSERT_EQ(converted.size(), subtitles.size()) << outcome.run.err;
        }
        if (converted.size() != subtitles.size()) continue;
        for (std::size_t k = 0; k < subtitles.size(); ++k) {
            const double expected = convertedStart(subtitles[k].start, source.format, target, framesPerSecond);
            const int got = converted[k].start;
            const bool inUnit = wholeSeconds(target) ? got <= expected + 1 && expected - got < 11
                                                     : std::fabs(got - expected) <= 1.0;
            EXPECT_TRUE(inUnit) << "subtitle " << k + 1 << ": " << got << " for " << expected;
        }
        if (!wholeSeconds(target)) expectRoundTrip(sweeper, source, result, target, framesPerSecond);
    }
}

template <int Target>
void checkConvert(const Sweeper& sweeper, const Source& source)
{
    checkConvertTo(sweeper, source, Target);
}

// Subtitle number `index` (from 1, as read lists them) gets `value`.
std::string point(std::size_t index, int value)
{
    return std::to_string(index) + "=" + std::to_string(value);
}

void expectPointsMet(const Outcome& outcome, const Source& source,
                     const std::vector<std::pair<std::size_t, int>>& points)
{
    ASSERT_EQ(outcome.run.status, 0) << outcome.run.err;
    if (outcome.result.size() != source.records.size()) return;  // records dropped before 0, after a question
    for (const auto& [index, value] : points)
        EXPECT_EQ(outcome.result[index - 1].start, value) << "subtitle " << index << " misses its new start";
}

void checkSynchronize(const Sweeper& sweeper, const Source& source)
{
    const fs::path result = sweeper.out("synchronized");
    if (source.format == 0)
        return expectRefusedBy(sweeper, source,
                               {"sync", source.path.string(), "--first", "1=10", "--second", "2=20", "-o",
                                result.string()},
                               result);
    const std::size_t first = source.declaredRate > 0 ? 2 : 1;
    const std::size_t last = source.records.size();
    if (last <= first) return;
    const int step = twoSeconds(source);
    const int oldFirst = source.records[first - 1].start;
    const int oldLast = source.records[last - 1].start;
    const std::vector<std::pair<std::size_t, int>> ends{{first, oldFirst + step}, {last, oldLast + 2 * step}};
    const Outcome outcome = sweeper.runCommand(source,
                                               {"sync", source.path.string(), "--first", point(first, ends[0].second),
                                                "--second", point(last, ends[1].second), "-o", result.string()},
                                               result);
    if (oldFirst == oldLast) {
        EXPECT_NE(outcome.run.status, 0) << "two points at one time give no line";
        return;
    }
    expectPointsMet(outcome, source, ends);
    if (outcome.result.size() == source.records.size()) {
        for (std::size_t k = 0; k < source.records.size(); ++k)
            EXPECT_EQ(outcome.result[k].text, source.records[k].text) << "subtitle " << k + 1 << " lost its text";
    }

    const std::size_t middle = (first + last) / 2;
    const int oldMiddle = source.records[middle - 1].start;
    if (middle == first || oldMiddle == oldFirst || oldMiddle == oldLast) return;
    const std::vector<std::pair<std::size_t, int>> three{ends[0], {middle, oldMiddle + 3 * step}, ends[1]};
    std::vector<std::string> arguments{"sync", source.path.string(), "-o", result.string()};
    for (const auto& [index, value] : three) arguments.insert(arguments.end(), {"--point", point(index, value)});
    expectPointsMet(sweeper.runCommand(source, arguments, result), source, three);
}

void checkSort(const Sweeper& sweeper, const Source& source)
{
    const fs::path result = sweeper.out("sorted");
    const std::vector<std::string> arguments{"sort", source.path.string(), "-o", result.string()};
    if (source.format == 0) return expectRefusedBy(sweeper, source, arguments, result);
    const Outcome outcome = sweeper.runCommand(source, arguments, result);
    ASSERT_EQ(outcome.run.status, 0) << outcome.run.err;
    std::vector<StartText> sorted = startsAndTexts(withoutRateRecord(outcome.result));
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(),
                               [](const StartText& a, const StartText& b) { return a.first < b.first; }));
    std::vector<StartText> expected = startsAndTexts(source.subtitles());
    std::sort(sorted.begin(), sorted.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sorted, expected) << "sorting changed the subtitles";
}

void checkLengthen(const Sweeper& sweeper, const Source& source)
{
    const fs::path result = sweeper.out("lengthened");
    const std::vector<std::string> arguments{"lengthen", source.path.string(), "-o", result.string()};
    if (source.format == 0) return expectRefusedBy(sweeper, source, arguments, result);
    const Outcome outcome = sweeper.runCommand(source, arguments, result);
    ASSERT_EQ(outcome.run.status, 0) << outcome.run.err;
    const std::vector<Record> subtitles = source.subtitles();
    const std::vector<Record> lengthened = withoutRateRecord(outcome.result);
    EXPECT_LE(lengthened.size(), subtitles.size());
    // Subtitles are joined or get later ends; no start moves.
    for (const Record& record : lengthened)
        EXPECT_TRUE(std::any_of(subtitles.begin(), subtitles.end(),
                                [&](const Record& old) { return old.start == record.start; }))
            << "a new start " << record.start;
}

void checkFixLineEnds(const Sweeper& sweeper, const Source& source)
{
    const fs::path result = sweeper.out("fixed");
    const std::vector<std::string> arguments{"fix-line-ends", source.path.string(), "-o", result.string()};
    // A refused file may be refused for another cause than its line ends.
    Expect expect;
    expect.readBack = source.format != 0;
    const Outcome outcome = sweeper.runCommand(source, arguments, result, expect);
    if (source.format == 0) return;
    ASSERT_EQ(outcome.run.status, 0) << outcome.run.err;
    const bool utf16 = source.mark.size() == 2;
    for (std::size_t at = 0; !utf16 && (at = outcome.bytes.find_first_of("\r\n", at)) != std::string::npos; at += 2)
        ASSERT_EQ(outcome.bytes.compare(at, 2, "\r\n"), 0) << "a line end that is not CR LF at byte " << at;
    EXPECT_EQ(startsAndTexts(outcome.result), startsAndTexts(source.records)) << "the repair changed the subtitles";
}

bool isStamp(const Record& record, const std::string& stamp)
{
    return record.text == stamp;
}

void checkStamp(const Sweeper& sweeper, const Source& source, const char* where)
{
    const std::string stamp = "Timing by the sweep";
    const fs::path result = sweeper.out("stamped");
    const std::vector<std::string> arguments{"stamp", source.path.string(), where, stamp, "-o", result.string()};
    if (source.format == 0) return expectRefusedBy(sweeper, source, arguments, result);
    const Outcome outcome = sweeper.runCommand(source, arguments, result);
    ASSERT_EQ(outcome.run.status, 0) << outcome.run.err;
    std::vector<Record> subtitles = source.subtitles();
    std::vector<Record> stamped = withoutRateRecord(outcome.result);
    ASSERT_FALSE(stamped.empty());
    if (std::string(where) == "--end") {
        ASSERT_TRUE(isStamp(stamped.back(), stamp)) << stamped.back().text;
        for (const Record& record : subtitles) EXPECT_GE(stamped.back().start, record.start);
        stamped.pop_back();
    } else if (isStamp(stamped.front(), stamp)) {
        EXPECT_EQ(stamped.front().start, 0);
        stamped.erase(stamped.begin());
    } else {
        // Too close to the beginning: the stamp becomes the first display
        // line of the first subtitle, which then starts at 0.
        const std::string separator = source.format == kSsa ? " |" : "|";
        ASSERT_EQ(stamped.front().text.rfind(stamp + separator, 0), 0u) << stamped.front().text;
        EXPECT_EQ(stamped.front().start, 0);
        stamped.front().text.erase(0, stamp.size() + separator.size());
        stamped.front().start = subtitles.front().start;
    }
    EXPECT_EQ(startsAndTexts(stamped), startsAndTexts(subtitles)) << "the stamp moved other subtitles";
}

void checkStampStart(const Sweeper& sweeper, const Source& source)
{
    checkStamp(sweeper, source, "--start");
}
void checkStampEnd(const Sweeper& sweeper, const Source& source)
{
    checkStamp(sweeper, source, "--end");
}

// Every file the sweep runs on, read once by the case before its checks.
const std::vector<Source>* sweptSources = nullptr;

// The next readable file of the sweep in the format of `source`, itself
// when it has no other.
const Source& partnerOf(const Source& source)
{
    const std::vector<Source>& all = *sweptSources;
    const auto at = std::find_if(all.begin(), all.end(), [&](const Source& s) { return &s == &source; });
    for (std::size_t step = 1; step < all.size(); ++step) {
        const Source& other = all[(static_cast<std::size_t>(at - all.begin()) + step) % all.size()];
        if (other.format == source.format) return other;
    }
    return source;
}

// The encoding a file is read in: by its mark, else UTF-8 for a text with a
// multi-byte sequence, else the code page.
std::string encodingName(const Source& source)
{
    if (!source.mark.empty()) return source.mark;
    return textKindOf(slurp(source.path)) == TextKind::Utf8 ? "utf-8" : "ansi";
}

// A join of `first` and `second`: the second follows from the start of the
// first's last subtitle, the first file's frame-rate line alone stays.
void expectJoined(const Sweeper& sweeper, const Source& first, const Source& second)
{
    SCOPED_TRACE("joined with " + second.name);
    const fs::path result = sweeper.out("joined");
    const std::vector<std::string> arguments{"join", first.path.string(), second.path.string(), "-o", result.string()};
    if (first.format == 0) return expectRefusedBy(sweeper, first, arguments, result);
    Expect expect;
    expect.otherFile = second.name;
    const Outcome outcome = sweeper.runCommand(first, arguments, result, expect);
    if (encodingName(first) != encodingName(second) && outcome.run.status == 2) {
        // Files of two encodings are written in the first one's, or refused
        // naming the second and both encodings.
        EXPECT_NE(outcome.run.err.find(second.name), std::string::npos) << outcome.run.err;
        return;
    }
    ASSERT_EQ(outcome.run.status, 0) << outcome.run.err;
    const std::vector<Record> head = first.subtitles();
    const std::vector<Record> tail = shifted(second.subtitles(), head.back().start);
    const std::vector<Record> joined = withoutRateRecord(outcome.result);
    ASSERT_EQ(joined.size(), head.size() + tail.size());
    const std::vector<Record> joinedHead(joined.begin(), joined.begin() + static_cast<long>(head.size()));
    const std::vector<Record> joinedTail(joined.begin() + static_cast<long>(head.size()), joined.end());
    EXPECT_EQ(startsAndTexts(joinedHead), startsAndTexts(head));
    EXPECT_EQ(startsAndTexts(joinedTail), startsAndTexts(tail));
}

void checkJoin(const Sweeper& sweeper, const Source& source)
{
    expectJoined(sweeper, source, source);
    const Source& partner = partnerOf(source);
    if (&partner != &source) expectJoined(sweeper, source, partner);
}

void checkSplit(const Sweeper& sweeper, const Source& source)
{
    const fs::path first = sweeper.out("part1");
    const fs::path second = sweeper.out("part2");
    const std::string bytes = slurp(source.path);
    const long lines = std::count(bytes.begin(), bytes.end(), '\n');
    const auto arguments = [&](long line) {
        return std::vector<std::string>{"split", source.path.string(), "--at", std::to_string(std::max(2L, line)),
                                        "-o",    first.string(),       "-o2",  second.string()};
    };
    if (source.format == 0) return expectRefusedBy(sweeper, source, arguments(lines / 2), first);
    Expect expect;
    expect.usageError = true;
    Outcome outcome;
    // The middle line, or past a long header the line three quarters down.
    for (long line : {lines / 2, lines * 3 / 4}) {
        fs::remove(second);
        outcome = sweeper.runCommand(source, arguments(line), first, expect);
        if (outcome.run.status != 1) break;
    }
    if (outcome.run.status != 0) {
        // A line that leaves a part without subtitles is refused with its cause.
        EXPECT_TRUE(outcome.run.status == 1 || outcome.run.err.find("no subtitle") != std::string::npos)
            << outcome.run.err;
        EXPECT_FALSE(fs::exists(second));
        return;
    }
    const Run reread = sweeper.run({"read", second.string()});
    ASSERT_EQ(reread.status, 0) << reread.err;
    EXPECT_EQ(markOf(slurp(second)), source.mark);
    const std::vector<Record> part1 = withoutRateRecord(outcome.result);
    const std::vector<Record> part2 = withoutRateRecord(recordsOf(reread.out));
    const std::vector<Record> subtitles = source.subtitles();
    ASSERT_FALSE(part1.empty());
    ASSERT_FALSE(part2.empty());
    ASSERT_EQ(part1.size() + part2.size(), subtitles.size());
    const std::vector<Record> head(subtitles.begin(), subtitles.begin() + static_cast<long>(part1.size()));
    const std::vector<Record> tail(subtitles.begin() + static_cast<long>(part1.size()), subtitles.end());
    EXPECT_EQ(startsAndTexts(part1), startsAndTexts(head));
    EXPECT_EQ(startsAndTexts(part2), startsAndTexts(shifted(tail, -head.back().start)));
}

void checkAlignToItself(const Sweeper& sweeper, const Source& source)
{
    const fs::path result = sweeper.out("aligned");
    const std::vector<std::string> arguments{"align", source.path.string(), "--to", source.path.string(),
                                             "-o",    result.string()};
    if (source.format == 0) return expectRefusedBy(sweeper, source, arguments, result);
    // The file is its own reference: its times stay as they are, or it is
    // refused with the cause (too few subtitles to tell).
    const Outcome outcome = sweeper.runCommand(source, arguments, result);
    if (outcome.written) {
        EXPECT_EQ(startsAndTexts(outcome.result), startsAndTexts(source.records)) << outcome.run.err;
    }
}

// ffprobe's start times (ms) of the packets of `path`, read by the demuxer
// of `format` (named: a small file defeats its probe); nothing when it
// cannot read the file.
std::optional<std::vector<long>> ffmpegStarts(const fs::path& path, int format, const fs::path& folder)
{
    static const std::map<int, std::vector<std::string>> demuxers = {{3, {"-f", "microdvd", "-subfps", "25"}},
                                                                     {4, {"-f", "mpl2"}},
                                                                     {5, {"-f", "srt"}},
                                                                     {6, {"-f", "subviewer1"}},
                                                                     {7, {"-f", "ass"}},
                                                                     {8, {"-f", "subviewer"}}};
    std::vector<std::string> arguments{"-v", "error"};
    for (const std::string& word : demuxers.at(format)) arguments.push_back(word);
    for (const char* word : {"-i", path.c_str(), "-show_entries", "packet=pts_time", "-of", "csv"})
        arguments.push_back(word);
    const Run run = runProgram("ffprobe", arguments, folder);
    if (run.status != 0) return std::nullopt;
    std::vector<long> starts;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("packet,", 0) == 0 && line.find("N/A") == std::string::npos)
            starts.push_back(std::lround(std::atof(line.c_str() + 7) * 1000));
    std::sort(starts.begin(), starts.end());
    return starts;
}

bool ffmpegAvailable()
{
    static const bool available = runProgram("ffprobe", {"-version"}, fs::temp_directory_path()).status == 0;
    return available;
}

// Every result ffmpeg has a reader for holds, for ffmpeg, the times Sublira
// reads in it. ffmpeg passes over an event without text (but in SSA) and, in
// SubViewer 2, one whose text begins with "[", and reads UTF-16 in none of
// these readers.
void checkFfmpegReadsConversions(const Sweeper& sweeper, const Source& source)
{
    if (source.format == 0 || source.mark.size() == 2) return;
    for (int target = 3; target <= 8; ++target) {
        if (target == source.format) continue;
        SCOPED_TRACE("--to " + std::to_string(target));
        const fs::path result = sweeper.out("for_ffmpeg");
        fs::remove(result);
        const Run convert = sweeper.run(
            {"convert", source.path.string(), "--to", std::to_string(target), "--yes", "-o", result.string()});
        ASSERT_EQ(convert.status, 0) << convert.err;
        const Run reread = sweeper.run({"read", result.string()});
        ASSERT_EQ(reread.status, 0) << reread.err;
        std::vector<long> expected;
        for (const Record& record : withoutRateRecord(recordsOf(reread.out))) {
            if ((record.text.empty() && target != kSsa) || (target == 8 && record.text[0] == '[')) continue;
            expected.push_back(target == kMicroDvd ? record.start * 40L : record.start * 100L);
        }
        std::sort(expected.begin(), expected.end());
        const std::optional<std::vector<long>> read = ffmpegStarts(result, target, sweeper.out(""));
        ASSERT_TRUE(read.has_value()) << "ffmpeg cannot read the result";
        EXPECT_EQ(*read, expected);
    }
}

struct SweepCase {
    const char* name;
    SweepCheck check;
};

std::ostream& operator<<(std::ostream& out, const SweepCase& c)
{
    return out << c.name;
}

class CliSweepTest : public ::testing::TestWithParam<SweepCase> {
protected:
    static void SetUpTestSuite()
    {
        sweeper_ = new Sweeper;
        sources_ = new std::vector<Source>;
        for (const fs::path& file : sweptFiles()) sources_->push_back(sweeper_->prepare(file));
        sweptSources = sources_;
    }
    static void TearDownTestSuite()
    {
        sweptSources = nullptr;
        delete sources_;
        delete sweeper_;
    }
    static Sweeper* sweeper_;
    static std::vector<Source>* sources_;
};

Sweeper* CliSweepTest::sweeper_ = nullptr;
std::vector<Source>* CliSweepTest::sources_ = nullptr;

}  // namespace

TEST_P(CliSweepTest, EveryRealFile)
{
    if (GetParam().check == checkFfmpegReadsConversions && !ffmpegAvailable())
        GTEST_SKIP() << "ffprobe is not installed (tools/install_deps.sh installs ffmpeg)";
    ASSERT_GT(sources_->size(), 60u) << "the real files are not under " << SUBLIRA_SHARED_DIR << "/realworld";
    for (const Source& source : *sources_) {
        SCOPED_TRACE(source.name);
        GetParam().check(*sweeper_, source);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CliSweepTest,
    ::testing::Values(SweepCase{"detect_info", checkDetectAndInfo}, SweepCase{"shift_later", checkShiftLater},
                      SweepCase{"shift_earlier", checkShiftEarlier}, SweepCase{"convert_to_1", checkConvert<1>},
                      SweepCase{"convert_to_2", checkConvert<2>}, SweepCase{"convert_to_3", checkConvert<3>},
                      SweepCase{"convert_to_4", checkConvert<4>}, SweepCase{"convert_to_5", checkConvert<5>},
                      SweepCase{"convert_to_6", checkConvert<6>}, SweepCase{"convert_to_7", checkConvert<7>},
                      SweepCase{"convert_to_8", checkConvert<8>}, SweepCase{"sync", checkSynchronize},
                      SweepCase{"sort", checkSort}, SweepCase{"lengthen", checkLengthen},
                      SweepCase{"fix_line_ends", checkFixLineEnds}, SweepCase{"stamp_start", checkStampStart},
                      SweepCase{"stamp_end", checkStampEnd}, SweepCase{"join", checkJoin},
                      SweepCase{"split", checkSplit}, SweepCase{"align_to_itself", checkAlignToItself},
                      SweepCase{"ffmpeg_reads_conversions", checkFfmpegReadsConversions}),
    [](const ::testing::TestParamInfo<SweepCase>& info) { return std::string(info.param.name); });
