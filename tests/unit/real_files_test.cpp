// The real subtitle files kept beside the repository (../shared/realworld,
// from other projects' fixtures and films): each is either read with its
// times as an independent reading of the file gives them, or refused with a
// message that names the cause. Skipped when the folder is not there.
#include <filesystem>
#include <memory>
#include <regex>
#include <vector>

#include "formats/detect_format.h"
#include "formats/encoded_files.h"
#include "formats/format_handlers.h"
#include "formats/format_table.h"
#include "formats/refusal.h"
#include "formats/standard_file.h"
#include "operations/work/commands.h"
#include "operations/work/fix_line_ends.h"
#include "tests/unit/test_support.h"

#ifndef SUBLIRA_SOURCE_DIR
#define SUBLIRA_SOURCE_DIR "."
#endif

namespace fs = std::filesystem;

namespace {

fs::path realFilesFolder()
{
    // SUBLIRA_SHARED_DIR has no fallback here: it must be defined before this point, or the file
    // does not compile.
    return fs::path(SUBLIRA_SHARED_DIR) / "realworld" / "files";
}

// Lists the regular files directly in the folder, without going into subfolders. A missing folder
// gives an empty list, which SetUp turns into a skip.
std::vector<fs::path> realFiles()
{
    std::vector<fs::path> files;
    std::error_code error;
    // With an error_code the constructor does not throw for a missing folder; it gives the end
    // iterator, and the loop runs zero times.
    for (const auto& entry : fs::directory_iterator(realFilesFolder(), error))
        if (entry.is_regular_file()) files.push_back(entry.path());
    // Directory order is unspecified, so sorting keeps the order of the files, and of any
    // failures, the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

// The start times of a file as a plain pattern match of its own layout
// reads them, in tenths of a second (frames for MicroDVD).
std::vector<int> startsByPattern(int format, const std::string& bytes)
{
    // Only the first digit of the milliseconds is captured, since times are compared in tenths:
    // "00:01:02,345" gives 600 + 20 + 3 = 623.
    static const std::regex srt(R"((\d\d):(\d\d):(\d\d),(\d)\d\d --> \d\d:\d\d:\d\d,\d)");
    static const std::regex ssa(R"(Dialogue: Marked=\d,(\d):(\d\d):(\d\d)\.(\d)\d,)");
    // The trailing ",\d\d:" ties the match to a start time. An end time closes its line, so it is
    // not counted as a second start.
    static const std::regex subViewer2(R"((\d\d):(\d\d):(\d\d)\.(\d)\d,\d\d:)");
    // A record counts only at the start of the text or after a line feed. Its end frame may be
    // empty, as in "{10}{}".
    static const std::regex microDvd(R"((?:^|\n)\{(\d+)\}\{\d*\})");
    // A format without a pattern leaves a null pointer and so an empty list; the test then leaves
    // the start times uncompared.
    const std::regex* pattern = format == Srt          ? &srt
                                : format == Ssa        ? &ssa
                                : format == SubViewer2 ? &subViewer2
                                : format == MicroDvd   ? &microDvd
                                                       : nullptr;
    std::vector<int> starts;
    if (!pattern) return starts;
    for (std::sregex_iterator match(bytes.begin(), bytes.end(), *pattern), end; match != end; ++match) {
        // MicroDVD has a single group, a frame number taken as it stands, so it must not reach the
        // four-group sum below.
        if (format == MicroDvd) {
            starts.push_back(std::stoi((*match)[1]));
            continue;
        }
        // 01:02:03,4 becomes 36000 + 1200 + 30 + 4 = 37234 tenths.
        starts.push_back(std::stoi((*match)[1]) * 36000 + std::stoi((*match)[2]) * 600 + std::stoi((*match)[3]) * 10 +
                         std::stoi((*match)[4]));
    }
    return starts;
}

// Lines that claim to hold a record's times: "-->" (SRT), "Dialogue:" at
// the start (SSA). Each must be read, or the user told.
std::size_t timeClaims(int format, const std::string& bytes)
{
    // "(^|\n)" keeps a "Dialogue:" inside a subtitle's text from counting. The only caller passes
    // Srt or Ssa, so the last pattern is a filler.
    const std::regex claim(format == Srt ? "-->" : format == Ssa ? "(^|\n)Dialogue:" : "$^");
    return static_cast<std::size_t>(
        std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), claim), std::sregex_iterator()));
}

// The file's text, as the pattern match reads it (UTF-16 as UTF-8).
std::string textOf(const std::string& path)
{
    std::string text;
    FileEncoding encoding;
    readHeldText(path, text, encoding);
    return text;
}

// Reads the start of each line of a standard file, in file order. Text after the last line feed is
// not looked at, so each record must end in one.
std::vector<int> standardStarts(const std::string& standardBytes)
{
    std::vector<int> starts;
    std::size_t from = 0;
    // The line is handed on with its line feed: "0000010|0000020|Hello\r\n" has it at index 22, so
    // 23 characters are cut and the next search begins at 23.
    for (std::size_t lineEnd; (lineEnd = standardBytes.find('\n', from)) != std::string::npos; from = lineEnd + 1)
        starts.push_back(parseStandardLine(standardBytes.substr(from, lineEnd + 1 - from)).start);
    return starts;
}

class RealFilesTest : public SubliraTest {
protected:
    void SetUp() override
    {
        SubliraTest::SetUp();
        // A skip raised in SetUp keeps the test body from running, so the counters at the end of
        // each test do not fail for want of files.
        if (realFiles().empty()) GTEST_SKIP() << "no real files at " << realFilesFolder();
    }

    // Detects and reads `path`; the format, or 0 when it was refused.
    int open(const std::string& path)
    {
        // Tests call open once per file, or more, so the messages, the refusal and the standard
        // file of the call before are cleared first. What is found afterwards belongs to this file
        // alone.
        fake.messages.clear();
        forgetRefusal();
        removeFile(appState().standardFile1);
        const int format = detectFormat(nullptr, path);
        if (format == NotRecognised) return 0;
        handler = createWriterHandler(format);
        // A read that returns anything but 0 counts as a refusal. Zero is the callers' mark for
        // that, so no format may have the value 0.
        return handler->read(path, appState().standardFile1) == 0 ? format : 0;
    }

    // Kept in the fixture because appState().sourceReader points at it while an operation runs.
    // The next file that is recognised replaces it and ends the old one's life.
    std::unique_ptr<FormatHandler> handler;
};

}  // namespace

TEST_F(RealFilesTest, EachIsReadWithItsOwnTimesOrRefusedNamingTheCause)
{
    int read = 0;
    int refused = 0;
    for (const fs::path& file : realFiles()) {
        SCOPED_TRACE(file.filename().string());
        const int format = open(file.string());
        if (format == 0) {
            ++refused;
            ASSERT_FALSE(fake.messages.empty());
            const std::string& message = fake.messages.back().text;
            const bool namesCause = message.find("Invalid file format !\r\n") == 0 ||
                                    message.find("Error found in the following line (") == 0;
            EXPECT_TRUE(namesCause) << message;
            EXPECT_FALSE(fileExists(appState().standardFile1));
            continue;
        }
        ++read;
        const std::string standard = readFile(appState().standardFile1);
        EXPECT_FALSE(standard.empty()) << "a file read without a subtitle";
        const std::string bytes = textOf(file.string());
        const std::vector<int> expected = startsByPattern(format, bytes);
        // Empty when the format has no pattern or the pattern finds nothing; the start times then
        // go unchecked.
        if (!expected.empty()) {
            EXPECT_EQ(standardStarts(standard), expected);
        }
        // Checked only when no message was shown, because a message may already have told the user
        // of lines passed over.
        if (fake.messages.empty() && (format == Srt || format == Ssa)) {
            EXPECT_EQ(timeClaims(format, bytes), expected.size()) << "time lines passed over without a word";
        }
    }
    // Both counts must rise, or a branch of the loop could pass without ever having run.
    EXPECT_GT(read, 0);
    EXPECT_GT(refused, 0);
}

TEST_F(RealFilesTest, LfOnlyFilesAreReadAfterTheirLineEndsAreRepaired)
{
    int repaired = 0;
    for (const fs::path& file : realFiles()) {
        if (open(file.string()) != 0 || lastRefusal() != RefusalCause::LfLineEnds) continue;
        // A second cause (a long first counter, a negative time) stays after the repair.
        const std::string& refusal = fake.messages.back().text;
        // The first line break ends the heading at index 21, so the search goes on from 23.
        // Another break there means more than one line of cause, and such a file is left out.
        if (refusal.find("\r\n", refusal.find("\r\n") + 2) != std::string::npos) continue;
        SCOPED_TRACE(file.filename().string());
        fixLineEnds(file.string());
        ASSERT_EQ(appState().outputModified, 1);
        // The repaired bytes are copied to a file of their own, and that copy is what gets
        // detected and read again.
        const std::string fixed = writeFile("fixed.srt", readFile(appState().outputPath));
        const int format = open(fixed);
        EXPECT_EQ(format, Srt) << (fake.messages.empty() ? "" : fake.messages.back().text);
        if (format == Srt) {
            EXPECT_EQ(standardStarts(readFile(appState().standardFile1)), startsByPattern(Srt, textOf(fixed)));
        }
        ++repaired;
    }
    EXPECT_GT(repaired, 0);
}

TEST_F(RealFilesTest, FilesWithAByteOrderMarkAreShiftedInTheirOwnEncoding)
{
    int shifted = 0;
    for (const fs::path& file : realFiles()) {
        const std::string bytes = readFile(file.string());
        const FileEncoding encoding = encodingOfBytes(bytes);
        if (!encoding.mark) continue;
        SCOPED_TRACE(file.filename().string());
        std::string source = file.string();
        int format = open(source);
        if (format == 0 && lastRefusal() == RefusalCause::LfLineEnds) {
            // As a user does: the line ends first.
            fixLineEnds(source);
            ASSERT_EQ(appState().outputModified, 1);
            const std::string repaired = readFile(appState().outputPath);
            EXPECT_EQ(encodingOfBytes(repaired), encoding) << "the repair keeps the encoding";
            source = writeFile("repaired.txt", repaired);
            format = open(source);
        }
        if (format == 0) continue;  // refused for a cause of its own, named above
        AppState& state = appState();
        // runMoveTime takes its source from the application state, so format, encoding and reader
        // are set together before it is called.
        state.sourceFormat = format;
        state.sourceEncoding = encodingOfFile(source);
        state.sourceReader = handler.get();
        // Taken now because the later open removes this standard file and writes the result's in
        // its place.
        const std::vector<int> starts = standardStarts(readFile(state.standardFile1));
        runMoveTime(10);
        // Cleared before the assertion that may leave the test, and before the next open destroys
        // the handler this raw pointer names.
        state.sourceReader = nullptr;
        ASSERT_EQ(state.outputModified, 1);
        const std::string result = readFile(state.outputPath);
        EXPECT_EQ(encodingOfBytes(result), encoding) << "the result is in the source's encoding";
        const std::string resultPath = writeFile("shifted.txt", result);
        ASSERT_EQ(open(resultPath), format);
        std::vector<int> later;
        // The move is 10 of the standard file's units: tenths for timed formats, frames for
        // MicroDVD. A start of 623 must come back as 633.
        for (int start : starts) later.push_back(start + 10);
        EXPECT_EQ(standardStarts(readFile(appState().standardFile1)), later);
        ++shifted;
    }
    EXPECT_GE(shifted, 4);
}
