// Reading and writing full-size subtitle files in each of the eight formats:
// 20,000 records (the readers' and writers' line limit), 10,000 for SSA.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/bench_folder.h"
#include "core/app_state.h"
#include "formats/format_handler.h"
#include "formats/format_table.h"
#include "formats/standard_file.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRecords = 20000;
constexpr int kSsaRecords = 10000;
// 1.6 s apart, so 20,000 records stay below the nine hours a one-digit
// clock holds and no record is out of range.
constexpr int kSpacingTpos = 16;

int recordsOf(int code)
{
    return code == Ssa ? kSsaRecords : kRecords;
}

const BenchFolder& folder()
{
    static const BenchFolder made("sublira_formats_bench");
    return made;
}

const std::string& benchFolder()
{
    return folder().path();
}

std::string standardPathFor(int code)
{
    return benchFolder() + "/standard_" + std::to_string(code) + ".tmp";
}

std::string sourcePathFor(int code)
{
    return benchFolder() + "/source_" + std::to_string(code) + ".txt";
}

void writeStandardFile(const std::string& path, int records)
{
    File file(path, "wb");
    for (int i = 0; i < records; ++i) {
        const int start = 10 + i * kSpacingTpos;
        file.write(
            formatStandardLine(start, start + 12,
                               "Subtitle number " + std::to_string(i + 1) + " of the film|and its second line\r\n"));
    }
}

// The source file of each format, written by that format's own writer.
void prepareFiles()
{
    for (int code = Clock2; code <= SubViewer2; ++code) {
        writeStandardFile(standardPathFor(code), recordsOf(code));
        const std::unique_ptr<FormatHandler> writer(createWriterHandler(code));
        writer->write(standardPathFor(code), sourcePathFor(code), 0, 0, 0);
    }
}

// The platform, texts, work folder and the eight source files, made once.
struct FormatsBenchFiles {
    FormatsBenchFiles()
    {
        folder();
        prepareFiles();
    }
};

FormatsBenchFiles& files()
{
    static FormatsBenchFiles made;
    folder().use();
    return made;
}

int64_t standardLineCount(const std::string& path)
{
    std::string bytes;
    readFileBytes(path, bytes);
    int64_t lines = 0;
    for (char c : bytes) lines += c == '\n';
    return lines;
}

void readFormat(benchmark::State& state)
{
    files();
    const int code = static_cast<int>(state.range(0));
    const std::string source = sourcePathFor(code);
    const std::unique_ptr<FormatHandler> handler(createWriterHandler(code));
    const std::string standard = appState().standardFile1;
    for (auto _ : state) {
        if (handler->read(source, standard) != 0) state.SkipWithError("read failed");
    }
    state.SetLabel(formatName(code));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(fileSize(source)));
    // Records actually read: counter and empty lines count towards the
    // readers' line limit, so a multi-line file yields fewer.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * standardLineCount(standard));
}

void writeFormat(benchmark::State& state)
{
    files();
    const int code = static_cast<int>(state.range(0));
    const std::unique_ptr<FormatHandler> handler(createWriterHandler(code));
    const std::string output = benchFolder() + "/written_" + std::to_string(code) + ".txt";
    for (auto _ : state) handler->write(standardPathFor(code), output, 0, 0, 0);
    state.SetLabel(formatName(code));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(fileSize(output)));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * recordsOf(code));
}

}  // namespace

BENCHMARK(readFormat)->DenseRange(Clock2, SubViewer2)->Unit(benchmark::kMillisecond);
BENCHMARK(writeFormat)->DenseRange(Clock2, SubViewer2)->Unit(benchmark::kMillisecond);
