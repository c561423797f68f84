// libFuzzer target: the input becomes a file that format detection and the
// readers take in. Every message box is answered No (or OK), so a bad line
// never opens an editor. After each read the results must hold:
//   - success leaves a standard file whose every line is well formed, fails
//     leave none; the work copy is gone either way;
//   - the SSA reader's slots end their line;
//   - the record counts are never negative for a file that exists;
//   - a Unicode file's text, held as UTF-8, is written back byte for byte.
// SUBLIRA_FUZZ_FORMAT=1..8 limits the run to one reader (0 or unset: all).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "core/app_state.h"
#include "core/language_texts.h"
#include "core/text_encoding.h"
#include "formats/detect_format.h"
#include "formats/format_handlers.h"
#include "formats/format_table.h"
#include "formats/standard_file.h"
#include "tests/doubles/fake_platform.h"

#ifndef SUBLIRA_SOURCE_DIR
#define SUBLIRA_SOURCE_DIR "."
#endif

namespace {

class DecliningPlatform : public FakePlatform {
public:
    Answer messageBox(WindowHandle, const std::string&, const std::string&, Icon, Buttons buttons) override
    {
        return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    }
};

// Lines the record counts look at: every line a reader takes.
constexpr int kReaderLimitForCounts = 20000;

DecliningPlatform* fakePlatform = nullptr;
int onlyFormat = 0;
std::string inputPath;

[[noreturn]] void fail(const char* what, int format)
{
    std::fprintf(stderr, "readers_fuzz: %s (format %d)\n", what, format);
    std::abort();
}

bool isDigits(const std::string& line, std::size_t from, std::size_t count)
{
    for (std::size_t i = from; i < from + count; ++i)
        if (line[i] < '0' || line[i] > '9') return false;
    return true;
}

void checkStandardFile(const std::string& path, int format)
{
    std::string bytes;
    if (!readFileBytes(path, bytes)) fail("standard file missing after success", format);
    if (!bytes.empty() && bytes.back() != '\n') fail("standard file does not end its last line", format);
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t lf = bytes.find('\n', at);
        const std::string line = bytes.substr(at, lf - at + 1);
        if (line.size() > kMaxLineBytes) fail("standard line longer than 999 bytes", format);
        if (line.size() < 17 || !isDigits(line, 0, 7) || line[7] != '|' || !isDigits(line, 8, 7) || line[15] != '|')
            fail("malformed standard line", format);
        at = lf + 1;
    }
}

void checkSsaSlots(const SsaHandler& handler)
{
    for (const auto& slot : handler.eventExtras)
        if (slot && (slot->remainder.empty() || slot->remainder.back() != '\n'))
            fail("SSA slot does not end its line", Ssa);
}

// UTF-16 of an even length and UTF-8 go through the held UTF-8 and back unchanged.
void checkHeldTextRoundTrip(const std::string& bytes)
{
    const FileEncoding encoding = encodingOfBytes(bytes);
    if (!encoding.isUnicode()) return;
    const bool utf16 = encoding.encoding != TextEncoding::Utf8;
    if (utf16 && bytes.size() % 2 != 0) return;
    const std::string held = utf8FromFile(bytes, encoding);
    if (fileFromUtf8(held, encoding) != bytes) fail("held text not written back as it was", 0);
}

void runReader(int format)
{
    std::unique_ptr<FormatHandler> handler(createWriterHandler(format));
    const std::string& standard = appState().standardFile1;
    const int result = handler->read(inputPath, standard);
    if (result != 0 && result != -1) fail("read result other than 0 and -1", format);
    if (fileExists(appState().outputPath)) fail("work copy left behind", format);
    if (result == 0) checkStandardFile(standard, format);
    if (result == -1 && fileExists(standard)) fail("standard file left after a failed read", format);
    if (format == Ssa) checkSsaSlots(static_cast<SsaHandler&>(*handler));
    if (handler->countRecordsInLines(kReaderLimitForCounts, inputPath) < 0) fail("negative record count", format);
    removeFile(standard);
    removeFile(appState().headerFile);
}

// Work files go to memory when the system has a RAM disk: each input
// creates, copies and deletes several files.
std::filesystem::path workFolder()
{
    std::error_code error;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm" : std::filesystem::temp_directory_path();
    return base / ("sublira_fuzz_" + std::to_string(::getpid()));
}

void removeWorkFolder()
{
    std::error_code error;
    std::filesystem::remove_all(workFolder(), error);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const std::filesystem::path folder = workFolder();
    std::filesystem::create_directories(folder);
    std::atexit(removeWorkFolder);
    setenv("TEMP", folder.c_str(), 1);
    if (const char* only = std::getenv("SUBLIRA_FUZZ_FORMAT")) onlyFormat = std::atoi(only);

    fakePlatform = new DecliningPlatform;
    std::string texts;
    readFileBytes(SUBLIRA_SOURCE_DIR "/resources/languages/ENGLISH_language.lan", texts);
    loadTextsFromBytes(texts);
    outputPaths();
    standardPaths();
    inputPath = (folder / "input.txt").string();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    {
        File input(inputPath, "wb");
        input.write(std::string(reinterpret_cast<const char*>(data), size));
    }
    checkHeldTextRoundTrip(std::string(reinterpret_cast<const char*>(data), size));
    const int detected = detectFormat(nullptr, inputPath);
    if (detected < 0 || detected > kFormatCount) fail("detection result out of range", detected);
    for (int format = 1; format <= kFormatCount; ++format)
        if (onlyFormat == 0 || onlyFormat == format) runReader(format);
    return 0;
}
