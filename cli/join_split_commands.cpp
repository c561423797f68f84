// sublira-cli join and split.
#include <string>
#include <utility>
#include <vector>

#include "cli/amounts.h"
#include "cli/cli_command.h"
#include "cli/exit_status.h"
#include "cli/same_file.h"
#include "cli/source_file.h"
#include "cli/subtitle_io.h"
#include "cli/terminal_text.h"
#include "core/app_state.h"
#include "core/language_texts.h"
#include "core/messages.h"
#include "core/text_ids.h"
#include "formats/detect_format.h"
#include "formats/standard_file.h"
#include "operations/work/join_split.h"
#include "operations/work/standard_file_functions.h"
#include "platform/console/console_platform.h"

namespace {

// printCommandHelp() in cli/main.cpp finds the line that starts with "Example:" and puts the
// --encoding help before it, so that line has to stay.
const char* const kJoinHelp =
    "Usage: sublira-cli join FIRST SECOND -o OUT [--by AMOUNT [--fps N]] [--yes]\n"
    "Appends SECOND to FIRST, its times moved later by AMOUNT. Both files must be in\n"
    "the same format; OUT is in that format.\n\n"
    "  --by AMOUNT  a whole number in the files' unit (frames for MicroDVD, tenths of\n"
    "               a second otherwise), or a time H:MM:SS; default: the start of\n"
    "               FIRST's last subtitle\n"
    "  --fps N      frames per second, for a time on MicroDVD files\n\n"
    "Example: sublira-cli join cd1.srt cd2.srt --by 0:52:10 -o film.srt\n";

const char* const kSplitHelp =
    "Usage: sublira-cli split FILE --at LINE -o OUT -o2 OUT2 [--by AMOUNT [--fps N]]\n"
    "Cuts FILE in two: the second part begins with the subtitle that starts at line\n"
    "LINE of FILE (counting from 1; not the first line) and its times move earlier\n"
    "by AMOUNT. Both parts are in the format of FILE.\n\n"
    "  --at LINE    the line of FILE where the second part begins\n"
    "  --by AMOUNT  a whole number in the file's unit or a time H:MM:SS to remove;\n"
    "               default: the start of the last subtitle of the first part\n"
    "  --fps N      frames per second, for a time on a MicroDVD file\n"
    "  -o OUT       the first part      -o2 OUT2  the second part\n\n"
    "Example: sublira-cli split film.srt --at 1201 -o cd1.srt -o2 cd2.srt\n";

// Reads SECOND into standardFile2 with the first file's handler, as the
// join command of the main window does.
int openSecondSource(OpenedSource& first, const std::string& given)
{
    std::string path;
    if (const int status = resolveSourceFile(given, path)) return status;
    const int format = detectFormat(nullptr, path);
    if (format == 0) return kRefused;
    // The handler of FIRST reads SECOND below, so a file in another format has to be turned away
    // before that.
    if (format != first.format()) {
        showTextMessage(nullptr, kTextDifferentFormats, kTextWarningCaption, Icon::Error, Buttons::Ok);
        return kRefused;
    }
    if (!secondSourceEncodingJoins(nullptr, path)) return kRefused;
    AppState& state = appState();
    state.source2Path = fitTo(path, kPathSize);
    state.source2Title = fitTo(displayName(given), kPathSize);
    if (first.handler().readJoined(path, state.standardFile2) != 0) return kRefused;
    state.source2Open = 1;
    return kSuccess;
}

// Starts from the reference time the caller found and replaces it only when --by is given, so
// --fps without --by has no effect. The handler's frameBased tells amountFromText() whether the
// files count in frames.
int amountOption(const ParsedOptions& options, OpenedSource& source, int reference, int& amount)
{
    amount = reference;
    if (!options.has("--by")) return kSuccess;
    const AmountRequest request{options.value("--by"), source.handler().frameBased == 1, options.value("--fps")};
    return amountFromText(request, amount);
}

// The number of files was checked against the command table in runCommand(), so both indexes
// exist. joinFiles() gets only the amount: both sources must already be in the shared AppState,
// and joinReferenceTime() is asked only after that.
int runJoin(CliContext& context)
{
    const ParsedOptions& options = context.options;
    std::string outputFile;
    if (const int status = requireOutput(options, "-o", outputFile)) return status;
    OpenedSource source;
    if (const int status = source.open(options.positional()[0])) return status;
    if (const int status = openSecondSource(source, options.positional()[1])) return status;
    int amount = 0;
    if (const int status = amountOption(options, source, joinReferenceTime(), amount)) return status;

    joinFiles(amount);
    const AppState& state = appState();
    return deliverResult(context.console, state.outputModified == 1, state.outputPath, outputFile);
}

// Checks what needs no subtitle data first, then opens the source, finds the record where the
// second part begins and only then works out the amount, because its default depends on that
// record. splitFile() makes both parts before either is delivered.
int runSplit(CliContext& context)
{
    const ParsedOptions& options = context.options;
    std::string firstFile;
    std::string secondFile;
    if (const int status = requireOutput(options, "-o", firstFile)) return status;
    if (const int status = requireOutput(options, "-o2", secondFile)) return status;
    if (sameFile(firstFile, secondFile)) {
        reportError("-o and -o2 name the same file " + firstFile + ": the second part would replace the first");
        return kUsageError;
    }
    int line = 0;
    if (!parseInteger(options.value("--at"), line) || line < 2) {
        reportError(shownOnStderr(text(kTextSplitLine)) + " (--at LINE, from 2)");
        return kUsageError;
    }
    OpenedSource source;
    if (const int status = source.open(options.positional()[0])) return status;

    const AppState& state = appState();
    // --at counts from 1 and splitRecordIndex() takes one less: --at 1201 passes 1200. The lookup
    // concerns the opened file, so it cannot move up beside the option checks.
    const int firstSecondRecord = splitRecordIndex(line - 1);
    if (firstSecondRecord < 1 || firstSecondRecord > countRecords(state.standardFile1)) {
        reportError(shownOnStderr(text(kTextSplitLine)) + " (line " + std::to_string(line) +
                    " leaves one of the two parts without subtitles)");
        return kUsageError;
    }
    int amount = 0;
    if (const int status = amountOption(options, source, splitReferenceTime(firstSecondRecord), amount)) return status;

    splitFile(firstSecondRecord, amount);
    // One flag serves both parts: if either was not made, both deliveries are told so.
    const bool bothWritten = state.outputModified == 1 && state.output2Modified == 1;
    // A part that replaces the source goes last: should the other part fail,
    // the source is still whole.
    const bool firstReplacesSource = sameFile(firstFile, options.positional()[0]);
    // Each row pairs a result path with its destination, so a swap moves both together. With
    // film.srt as FILE and as -o, the row for -o2 is delivered first; if that fails, the loop
    // returns before film.srt is replaced.
    const std::string* parts[][2] = {{&state.outputPath, &firstFile}, {&state.output2Path, &secondFile}};
    if (firstReplacesSource) std::swap(parts[0], parts[1]);
    for (const auto& part : parts)
        if (const int status = deliverResult(context.console, bothWritten, *part[0], *part[1])) return status;
    return kSuccess;
}

}  // namespace

const std::vector<CliCommand>& joinSplitCommands()
{
    // Static, because allCommands() hands out pointers to these entries. The two numbers are the
    // least and the most files. Option names are compared whole, so -o2 is an option of its own
    // and not -o with a value.
    static const std::vector<CliCommand> commands = {
        {"join",
         "append a second file, its times moved later",
         kJoinHelp,
         {{"-o", true}, {"--by", true}, {"--fps", true}, {"--encoding", true}},
         2,
         2,
         runJoin},
        {"split",
         "cut a file in two, the second part moved earlier",
         kSplitHelp,
         {{"-o", true}, {"-o2", true}, {"--at", true}, {"--by", true}, {"--fps", true}, {"--encoding", true}},
         1,
         1,
         runSplit},
    };
    return commands;
}
