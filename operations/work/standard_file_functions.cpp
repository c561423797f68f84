/*
 * Counts, picks, joins and splits standard files line by line. The join and the split both copy
 * with copyLines and then pass the same LineReader to reportLinesLeft, so the check for surplus
 * lines starts where the copying stopped. Both set outputModified to 0 first; the join raises it
 * to 1 only after its output has been flushed. Outputs are closed before they are deleted, and
 * deleted before the user hears of the failure.
 */
#include "operations/work/standard_file_functions.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/app_state.h"
#include "core/language_texts.h"
#include "core/operation_frame.h"
#include "core/text_ids.h"
#include "formats/standard_file.h"
#include "operations/work/work_files.h"
#include "platform/platform.h"

namespace {

// Takes 0 to 255 or EOF. Bytes from 0x80 up pass, so a line that starts with an accented letter
// counts; EOF is negative and fails.
bool isPrintable(int byte)
{
    return byte >= 0x20 && byte != 0x7f;
}

// Copies up to `lineLimit` lines of `lines` to `target`, counting them in
// `copied`; false when a write failed.
bool copyLines(LineReader& lines, File& target, int lineLimit, int& copied)
{
    std::string line;
    // The limit is tested before a line is read, so no line is consumed and lost when the limit is
    // reached; the next reader of `lines` gets it.
    while (copied < lineLimit && lines.next(line)) {
        if (!target.write(line)) return false;
        ++copied;
    }
    return true;
}

// Lines left after the limit are a cut the user hears of.
void reportLinesLeft(LineReader& lines)
{
    std::string line;
    if (lines.next(line)) reportCut(textWith(kTextRecordsPastLimit, {std::to_string(kRecordLimit)}));
}

}  // namespace

int countRecords(const std::string& path)
{
    File file(path, "rb");
    if (!file) {
        showTempFileError();
        return -1;
    }
    // Each line feed, and the byte after it: a CR is passed over, a
    // printable byte counts one record, anything else ends the count.
    std::vector<char> block(65536);
    std::size_t position = 0;
    std::size_t filled = 0;
    // Refills the same block as the search below, so a line feed that is the last byte of one
    // block still finds its following byte in the next.
    const auto nextByte = [&]() -> int {
        if (position == filled) {
            filled = std::fread(block.data(), 1, block.size(), file.get());
            position = 0;
            if (filled == 0) return EOF;
        }
        return static_cast<unsigned char>(block[position++]);
    };
    // "a\nb\nc\n" gives 2: b and c count, and the end of the file after the third line feed stops
    // the loop. An empty file and a file of one line both give 0.
    int count = 0;
    int lineFeeds = 0;
    while (lineFeeds < kRecordLimit) {
        const void* lineFeed = nullptr;
        while (!(lineFeed = std::memchr(block.data() + position, '\n', filled - position))) {
            filled = std::fread(block.data(), 1, block.size(), file.get());
            position = 0;
            if (filled == 0) return count;
        }
        position = static_cast<std::size_t>(static_cast<const char*>(lineFeed) - block.data()) + 1;
        ++lineFeeds;
        const int first = nextByte();
        // An empty line neither counts nor ends the count; the search goes on to the line feed
        // behind this CR.
        if (first == '\r') continue;
        if (first == EOF || !isPrintable(first)) break;
        ++count;
    }
    return count;
}

std::string readRecordAt(int index, const std::string& path)
{
    File file(path, "rb");
    if (!file) {
        showTempFileError();
        return std::string();
    }
    // Tested after the open, so a file that cannot be opened is reported even for a negative
    // index.
    if (index < 0) return std::string();
    LineReader lines(file.get());
    std::string line;
    for (int n = 0; n < kRecordLimit && lines.next(line); ++n)
        if (n == index) return line;
    return std::string();
}

RecordTimes parseTimes(const std::string& line)
{
    const StandardLine parsed = parseStandardLine(line.substr(0, 20));
    return RecordTimes{parsed.start, parsed.end};
}

std::string formatClock(int hours, int minutes, int seconds)
{
    // Three ints of up to 11 characters, two colons and the terminator need 36 bytes, so even
    // extreme values fit.
    char clock[48];
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", hours, minutes, seconds);
    return clock;
}

void appendStandardFile(const std::string& firstPath, const std::string& secondPath, const std::string& outPath)
{
    appState().outputModified = 0;
    const auto fail = [&] {
        removeFile(outPath);
        showTempFileError();
    };
    File second(secondPath, "rb");
    if (!second || !copyFileOver(firstPath, outPath)) return fail();
    // Append mode keeps the copied first file and puts every write behind it.
    File out(outPath, "ab");
    if (!out) return fail();
    LineReader lines(second.get());
    int copied = 0;
    // The flush brings out a write error, such as a full disk, while the result can still be
    // refused.
    if (!copyLines(lines, out, kRecordLimit, copied) || std::fflush(out.get()) != 0) {
        out.close();
        return fail();
    }
    reportLinesLeft(lines);
    appState().outputModified = 1;
}

bool splitStandardFile(const std::string& sourcePath, const std::string& firstPath, const std::string& secondPath,
                       int lastFirstLine)
{
    AppState& state = appState();
    state.outputModified = 0;
    state.output2Modified = 0;
    File source(sourcePath, "rb");
    File first(firstPath, "wb");
    File second(secondPath, "wb");
    // Opening with "wb" has already created or emptied the outputs, so a failure of any one file
    // leads to the deletion of both.
    bool done = source && first && second;
    if (done) {
        LineReader lines(source.get());
        int copied = 0;
        // A negative lastFirstLine gives 0, so every line goes to the second file; 25,000 is cut
        // to 20,000.
        const int firstLines = lastFirstLine < 0 ? 0 : std::min(lastFirstLine, kRecordLimit);
        // `copied` runs on through both calls: with 300 lines in the first file, the second takes
        // at most 19,700.
        done = copyLines(lines, first, firstLines, copied) && copyLines(lines, second, kRecordLimit, copied) &&
               std::fflush(first.get()) == 0 && std::fflush(second.get()) == 0;
        if (done) reportLinesLeft(lines);
    }
    if (done) return true;
    source.close();
    first.close();
    second.close();
    removeFile(firstPath);
    removeFile(secondPath);
    showTempFileError();
    platform().messageBox(nullptr, sourcePath + " " + firstPath + " " + secondPath, "ok", Icon::Error, Buttons::Ok);
    return false;
}
