/*
 * Opens the subtitle file a command works on and delivers the command's result. OpenedSource::open
 * records the source in the shared AppState and creates the format handler that other code reaches
 * through sourceReader. After the work, deliverResult decides from the console's record and the
 * result flag whether to write the result, copy the source or write nothing. An encoding set
 * earlier through requestResultEncoding applies to both kinds of delivery.
 */
#include "cli/subtitle_io.h"

#include <cstdio>

#include "cli/exit_status.h"
#include "cli/result_encoding.h"
#include "cli/result_file.h"
#include "cli/source_file.h"
#include "cli/terminal_text.h"
#include "core/app_state.h"
#include "core/language_texts.h"
#include "core/text_ids.h"
#include "formats/detect_format.h"
#include "formats/standard_file.h"
#include "platform/console/console_platform.h"

OpenedSource::~OpenedSource()
{
    // The handler is destroyed right after this body, so the shared pointer must be cleared first.
    // The comparison leaves alone a reader that another object has installed since.
    if (appState().sourceReader == handler_.get()) appState().sourceReader = nullptr;
}

// handler() dereferences handler_, which stays null when this returns before createHandler, so
// callers must check the status first.
int OpenedSource::open(const std::string& given)
{
    std::string path;
    if (const int status = takeSourcePath(given, path)) return status;
    format_ = detectFormat(nullptr, path);
    if (format_ == NotRecognised) return kRefused;
    AppState& state = appState();
    state.sourceFormat = format_;
    handler_ = createHandler(format_, path);
    state.sourceReader = handler_.get();
    state.sourceOpen = 1;
    // With position 0, rfind can match only at the start: a shared text that begins with '-' means
    // refusal, a '-' further on does not.
    return state.textBuffer.rfind('-', 0) == 0 ? kRefused : kSuccess;
}

int takeSourcePath(const std::string& given, std::string& path)
{
    if (const int status = resolveSourceFile(given, path)) return status;
    // kPathSize is 260, so a path of 259 bytes passes and one of 260 is refused before any source
    // field of the state changes.
    if (path.size() >= kPathSize) {
        reportError("the path of " + fileTitle(path) + " is longer than " + std::to_string(kPathSize - 1) +
                    " characters");
        return kRefused;
    }
    AppState& state = appState();
    state.sourcePath = path;
    state.sourceTitle = fitTo(displayName(given), kPathSize);
    return kSuccess;
}

std::string fileTitle(const std::string& path)
{
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

int requireOutput(const ParsedOptions& options, const char* option, std::string& outputFile)
{
    outputFile = options.value(option);
    if (!outputFile.empty()) return kSuccess;
    reportError(std::string(option) + " OUT is missing");
    return kUsageError;
}

namespace {

// A function-local static keeps the choice for the whole run; without a value, results stay in the
// source's encoding.
std::optional<TextEncoding>& requestedEncoding()
{
    static std::optional<TextEncoding> encoding;
    return encoding;
}

// Hands `from` (in the source's encoding) over to `outputPath`, converted
// first when --encoding asks for another encoding.
int deliverInRequestedEncoding(const std::string& from, const std::string& outputPath, bool consume)
{
    const FileEncoding source = appState().sourceEncoding;
    const std::optional<TextEncoding> requested = requestedEncoding();
    if (!requested || *requested == source.encoding) return writeResultFile(from, outputPath, consume);
    // The counter gives each conversion its own work file, so a second result in one run does not
    // overwrite the first.
    static int conversions = 0;
    const std::string converted = workFilePath(("\\result-in-encoding-" + std::to_string(++conversions)).c_str());
    if (const int status = convertResult(from, converted, source, *requested)) return status;
    return writeResultFile(converted, outputPath, true);
}

}  // namespace

void requestResultEncoding(std::optional<TextEncoding> encoding)
{
    requestedEncoding() = encoding;
}

int deliverResult(const ConsolePlatform& console, bool resultWritten, const std::string& workPath,
                  const std::string& outputPath, const std::string& unchangedSource)
{
    // The order matters: a declined question wins even over a finished result, and error messages
    // count only when no result was written.
    if (console.questionDeclined()) return declinedNothingWritten();
    if (resultWritten) return deliverInRequestedEncoding(workPath, outputPath, true);
    if (console.errorMessages() > 0 || unchangedSource.empty()) {
        reportError("no result: nothing written");
        return kRefused;
    }
    // The notice goes to stderr because stdout may be carrying the subtitle file itself. The copy
    // below passes consume as false, since its input is the source and not a work file.
    std::fprintf(stderr, "%s\n", shownOnStderr(text(kTextNothingChanged)).c_str());
    return deliverInRequestedEncoding(unchangedSource, outputPath, false);
}

int deliverSourceFormatResult(const ConsolePlatform& console, const std::string& outputFile)
{
    const AppState& state = appState();
    return deliverResult(console, state.outputModified == 1, state.outputPath, outputFile, state.sourcePath);
}
