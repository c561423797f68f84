// libFuzzer target: read -> one command -> write, for every format. The
// input's first eight bytes choose the source format, the command, the
// target format and the command's number (an amount, a frame rate, a record
// index); the rest is the subtitle file. Every question is answered OK / Yes
// (the double records an editor it was asked to open). After the write:
//   - every standard file the run left is well formed (7 digits, "|", 7
//     digits, "|", at most 999 bytes, ending its last line);
//   - an output that exists reads back with its own format's reader, so no
//     writer makes a file its reader refuses (frame numbers past seven
//     digits, empty lines inside an SRT subtitle, injected records).
// Undefined behaviour is fatal (-fno-sanitize-recover in tools/fuzz.sh).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "core/app_state.h"
#include "core/config_store.h"
#include "core/language_texts.h"
#include "formats/format_handlers.h"
#include "formats/format_table.h"
#include "formats/standard_file.h"
#include "operations/work/commands.h"
#include "operations/work/join_split.h"
#include "tests/doubles/fake_platform.h"

#ifndef SUBLIRA_SOURCE_DIR
#define SUBLIRA_SOURCE_DIR "."
#endif

namespace {

constexpr std::size_t kChoiceBytes = 8;
constexpr int kCommands = 7;
// A repeated input reaches this many lines (the limits are 10,000 and
// 20,000), within this many bytes.
constexpr std::size_t kPastTheLimits = 20050;
constexpr std::size_t kMostRepeatedBytes = 4u << 20;

std::string inputPath;
std::string readBackPath;

[[noreturn]] void fail(const char* what, int source, int command, int target)
{
    std::fprintf(stderr, "commands_fuzz: %s (source %d, command %d, target %d)\n", what, source, command, target);
    for (const RecordedMessage& message : static_cast<FakePlatform&>(platform()).messages)
        std::fprintf(stderr, "  message: %s\n", message.text.c_str());
    std::abort();
}

bool isDigits(const std::string& line, std::size_t from, std::size_t count)
{
    for (std::size_t i = from; i < from + count; ++i)
        if (line[i] < '0' || line[i] > '9') return false;
    return true;
}

bool wellFormedStandardFile(const std::string& path)
{
    std::string bytes;
    if (!readFileBytes(path, bytes)) return true;  // not left by this run
    if (!bytes.empty() && bytes.back() != '\n') return false;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t lf = bytes.find('\n', at);
        const std::string line = bytes.substr(at, lf - at + 1);
        if (line.size() > kMaxLineBytes || line.size() < 17 || !isDigits(line, 0, 7) || line[7] != '|' ||
            !isDigits(line, 8, 7) || line[15] != '|')
            return false;
        at = lf + 1;
    }
    return true;
}

// The output read back by the reader of its own format: a writer's file
// that its reader refuses, line by line, is a fault. (An output without any
// record is refused as holding nothing, which is no writer's fault.)
bool readsBack(int format, const std::string& output)
{
    std::string bytes;
    if (!readFileBytes(output, bytes) || bytes.empty()) return true;
    copyFileOver(output, readBackPath);
    std::unique_ptr<FormatHandler> reader(createWriterHandler(format));
    AppState& state = appState();
    const std::string standard = state.standardFile2;
    const int result = reader->read(readBackPath, standard);
    removeFile(standard);
    if (result == 0) return true;
    // Refusals for lack of records are the only failure allowed.
    const std::string& last = static_cast<FakePlatform&>(platform()).messages.empty()
                                  ? std::string()
                                  : static_cast<FakePlatform&>(platform()).messages.back().text;
    return last.find("No subtitle could be read") != std::string::npos;
}

int numberFrom(const std::uint8_t* data)
{
    std::int32_t value;
    std::memcpy(&value, data, sizeof value);
    return value;
}

void runCommand(int command, int number, int target, const std::string& stampText)
{
    switch (command) {
    case 0: runMoveTime(number); break;
    case 1: runSortByStart(); break;
    case 2: runLengthenShortLines(LengthenSettings{}, true); break;
    case 3: runAddStampLines(stampText, stampText); break;
    case 4: splitFile(1 + (number & 0xFF), number); break;
    case 5: {
        float rate;
        std::memcpy(&rate, &number, sizeof rate);
        runConvert(target, rate, SsaOutputSettings{});
        break;
    }
    case 6: runSynchronize(0, 0, number, 100); break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::error_code error;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm" : std::filesystem::temp_directory_path();
    const std::filesystem::path folder = base / ("sublira_commands_fuzz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    setenv("TEMP", folder.c_str(), 1);
    new FakePlatform;  // answers every question OK / Yes and records it
    std::string texts;
    readFileBytes(SUBLIRA_SOURCE_DIR "/resources/languages/ENGLISH_language.lan", texts);
    loadTextsFromBytes(texts);
    inputPath = (folder / "input.txt").string();
    readBackPath = (folder / "read_back.txt").string();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < kChoiceBytes) return 0;
    const int source = 1 + data[0] % kFormatCount;
    const int command = data[1] % kCommands;
    const int target = 1 + data[2] % kFormatCount;
    const int number = numberFrom(data + 4);
    std::string file(reinterpret_cast<const char*>(data + kChoiceBytes), size - kChoiceBytes);
    // The top bit of the last choice byte repeats the file past the readers'
    // and the commands' line limits.
    if ((data[7] & 0x80) && file.find('\n') != std::string::npos) {
        const std::string once = file;
        const std::size_t linesOnce = static_cast<std::size_t>(std::count(once.begin(), once.end(), '\n'));
        for (std::size_t lines = linesOnce; lines < kPastTheLimits && file.size() < kMostRepeatedBytes;
             lines += linesOnce)
            file += once;
    }
    {
        File input(inputPath, "wb");
        input.write(file);
    }
    resetAppState();
    outputPaths();
    standardPaths();
    configSet("_CNF_ASK_4", data[3] & 1 ? "1" : "");
    static_cast<FakePlatform&>(platform()).messages.clear();
    static_cast<FakePlatform&>(platform()).shellOpens.clear();

    AppState& state = appState();
    std::unique_ptr<FormatHandler> handler(createWriterHandler(source));
    state.sourceFormat = source;
    state.sourcePath = inputPath;
    if (handler->read(inputPath, state.standardFile1) != 0) return 0;
    state.sourceReader = handler.get();
    // A stamp text from the file's own first bytes, line feeds included.
    runCommand(command, number, target, file.substr(0, data[3] % 64));

    for (const std::string* standard : {&state.standardFile1, &state.outputStandardFile1, &state.outputStandardFile2})
        if (!wellFormedStandardFile(*standard)) fail("malformed standard file", source, command, target);
    const int written = command == 5 ? target : source;
    if (state.outputModified == 1 && !readsBack(written, state.outputPath))
        fail("output its own reader refuses", source, command, written);
    if (state.output2Modified == 1 && !readsBack(source, state.output2Path))
        fail("second output its own reader refuses", source, command, source);
    state.sourceReader = nullptr;
    for (const std::string& path : {state.outputPath, state.output2Path, state.standardFile1, state.outputStandardFile1,
                                    state.outputStandardFile2, state.headerFile})
        removeFile(path);
    return 0;
}
