/*
 * Takes a subtitle file into the shared AppState and brings a finished result back out. Opening
 * settles the path first, then the format, then the handler built from both. Whatever a command
 * does in between is seen here only through AppState and the console's record of questions and
 * errors, which decide whether a result, the untouched source or nothing is delivered.
 */
#include "cli/subtitle_io.h"

#include <cstdio>

#include "cli/exit_status.h"
#include "cli/result_file.h"
#include "cli/source_file.h"
#include "formats/detect_format.h"
#include "formats/standard_file.h"
#include "platform/console/console_platform.h"
#include "core/app_state.h"
#include "core/language_texts.h"
#include "core/text_ids.h"

OpenedSource::~OpenedSource()
{
    // Runs before handler_ frees the object, so sourceReader never points at a deleted handler; a
    // reader that something else has installed since is left alone.
    if (appState().sourceReader == handler_.get()) appState().sourceReader = nullptr;
}

int OpenedSource::open(const std::string& given)
{
    std::string path;
    if (const int status = takeSourcePath(given, path)) return status;
    format_ = detectFormat(nullptr, path);
    if (format_ == NotRecognised) return kRefused;
    AppState& state = appState();
    state.sourceFormat = format_;
    handler_.reset(createHandler(format_, path));
    state.sourceReader = handler_.get();
    state.sourceOpen = 1;
    // The reading outcome arrives as text: a message in textBuffer whose first character is '-'
    // means refusal.
    return state.textBuffer.rfind('-', 0) == 0 ? kRefused : kSuccess;
}

int takeSourcePath(const std::string& given, std::string& path)
{
    if (const int status = resolveSourceFile(given, path)) return status;
    // With kPathSize at 260, a path of 259 characters passes and one of 260 is refused.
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

int deliverResult(const ConsolePlatform& console, bool resultWritten, const std::string& workPath,
                  const std::string& outputPath, const std::string& unchangedSource)
{
    // A declined question outranks a finished result, so this test has to come first.
    if (console.questionDeclined()) return declinedNothingWritten();
    if (resultWritten) return writeResultFile(workPath, outputPath, true);
    if (console.errorMessages() > 0 || unchangedSource.empty()) {
        reportError("no result: nothing written");
        return kRefused;
    }
    std::fprintf(stderr, "%s\n", consoleText(text(kTextNothingChanged)).c_str());
    return writeResultFile(unchangedSource, outputPath);
}

int deliverSourceFormatResult(const ConsolePlatform& console, const std::string& outputFile)
{
    const AppState& state = appState();
    return deliverResult(console, state.outputModified == 1, state.outputPath, outputFile,
                         state.sourcePath);
}
