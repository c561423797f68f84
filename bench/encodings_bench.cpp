// Reading and writing a full-size SRT file (20,000 records, Polish letters
// in every text) in ANSI, UTF-8 and UTF-16: what holding a Unicode text as
// UTF-8 costs on the way in (the work copy) and out (the final write).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/bench_folder.h"
#include "core/app_state.h"
#include "core/code_pages.h"
#include "core/text_encoding.h"
#include "formats/format_handler.h"
#include "formats/format_table.h"
#include "formats/standard_file.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRecords = 20000;

// The position in this table is the benchmark argument. The file names, labelOf() and the loop in
// EncodingsBenchFiles use the same index, so a new entry needs a label, a larger loop bound and a
// wider DenseRange.
const FileEncoding kEncodings[] = {
    kAnsiEncoding,
    {TextEncoding::Utf8, true},
    {TextEncoding::Utf16Le, true},
};

const BenchFolder& folder()
{
    static const BenchFolder made("sublira_encodings_bench");
    return made;
}

const std::string& benchFolder()
{
    return folder().path();
}

std::string sourcePath(int index)
{
    return benchFolder() + "/source_" + std::to_string(index) + ".srt";
}
std::string standardPath(int index)
{
    return benchFolder() + "/standard_" + std::to_string(index) + ".tmp";
}

// The SRT text in UTF-8.
std::string srtText()
{
    std::string text;
    for (int i = 0; i < kRecords; ++i) {
        // Records start two seconds apart and last half a second. The last one, i = 19999, starts
        // at second 39999, which prints as 11:06:39,000, so two digits are enough for the hours.
        const int seconds = 1 + i * 2;
        char times[64];
        std::snprintf(times, sizeof times, "%02d:%02d:%02d,000 --> %02d:%02d:%02d,500", seconds / 3600,
                      seconds / 60 % 60, seconds % 60, seconds / 3600, seconds / 60 % 60, seconds % 60);
        text += std::to_string(i + 1) + "\r\n" + times + "\r\nZażółć gęślą jaźń, napis " + std::to_string(i + 1) +
                "\r\nŁódź i Kraków\r\n\r\n";
    }
    return text;
}

// Prepares both inputs for each encoding outside the timed loops: the SRT file that the read
// benchmark parses, and the standard file read from it, which the write benchmark takes as its
// source.
struct EncodingsBenchFiles {
    EncodingsBenchFiles()
    {
        folder();
        const std::string text = srtText();
        for (int i = 0; i < 3; ++i) {
            const FileEncoding encoding = kEncodings[i];
            File source(sourcePath(i), "wb");
            // The text is built as UTF-8, so each file is encoded from it: the Unicode ones by
            // fileFromUtf8(), the ANSI one through code page 1250, which has the Polish letters.
            source.write(encoding.isUnicode() ? fileFromUtf8(text, encoding) : codePageFromUtf8(text, 1250).bytes);
            source.close();
            const std::unique_ptr<FormatHandler> reader(createWriterHandler(Srt));
            reader->read(sourcePath(i), standardPath(i));
        }
    }
};

// The files are made on the first call only, but use() runs on each one, since another benchmark
// may have pointed TEMP and the work files elsewhere in between.
EncodingsBenchFiles& files()
{
    static EncodingsBenchFiles made;
    folder().use();
    return made;
}

const char* labelOf(int index)
{
    return index == 0 ? "ANSI" : index == 1 ? "UTF-8 with mark" : "UTF-16 LE";
}

void readSrtInEncoding(benchmark::State& state)
{
    files();
    const int index = static_cast<int>(state.range(0));
    const std::unique_ptr<FormatHandler> handler(createWriterHandler(Srt));
    // Taken after files(), because use() sets the work file names anew.
    const std::string standard = appState().standardFile1;
    for (auto _ : state)
        if (handler->read(sourcePath(index), standard) != 0) state.SkipWithError("read failed");
    state.SetLabel(labelOf(index));
    // The rate counts bytes in the file's own encoding. UTF-16 spends two bytes on each of these
    // characters, so at equal time per run it shows a higher rate than ANSI; compare the times as
    // well.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(fileSize(sourcePath(index))));
}

void writeSrtInEncoding(benchmark::State& state)
{
    files();
    const int index = static_cast<int>(state.range(0));
    // write() has no parameter for the encoding, so it is handed over in the application state. It
    // is set back to ANSI after the loop to keep it from leaking into later benchmarks.
    appState().sourceEncoding = kEncodings[index];
    const std::unique_ptr<FormatHandler> handler(createWriterHandler(Srt));
    const std::string output = benchFolder() + "/written_" + std::to_string(index) + ".srt";
    for (auto _ : state) handler->write(standardPath(index), output, 0, 0, 0);
    appState().sourceEncoding = kAnsiEncoding;
    state.SetLabel(labelOf(index));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(fileSize(output)));
}

}  // namespace

// DenseRange includes both ends: 0, 1 and 2.
BENCHMARK(readSrtInEncoding)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(writeSrtInEncoding)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
