// sublira-cli align: automatic synchronization to a correctly timed
// subtitle file or to the film's sound.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_command.h"
#include "cli/exit_status.h"
#include "cli/source_file.h"
#include "cli/subtitle_io.h"
#include "core/app_state.h"
#include "core/messages.h"
#include "core/text_ids.h"
#include "formats/encoded_files.h"
#include "formats/standard_file.h"
#include "operations/work/auto_sync/subtitle_reference.h"
#include "operations/work/commands.h"
#include "operations/work/fix_line_ends.h"
#include "platform/console/console_platform.h"

namespace {

// The defaults quoted here are plain text. The code writes the penalty and the frame rate only
// when their options are given, so a changed default in AlignRequest has to be repeated here by
// hand.
const char* const kAlignHelp =
    "Usage: sublira-cli align FILE --to REFERENCE -o OUT [--no-splits] [--split-penalty N]\n"
    "                         [--fps N] [--yes]\n"
    "Synchronizes FILE automatically with REFERENCE: a correctly timed subtitle file\n"
    "of the same film in any format Sublira reads (another language will do), or the\n"
    "film's sound, a WAV file or an AVI film (PCM, MS-ADPCM or IMA-ADPCM sound; on\n"
    "Windows also MP3 and whatever the system decodes). It finds the frame-rate ratio\n"
    "(25/23.976, 24/23.976, 25/24, their inverses or any other), the offset, and the\n"
    "places where the offset changes (an advertisement break, a cut or added scene),\n"
    "moves every subtitle accordingly, its length scaled by the ratio, and prints what\n"
    "it found with a confidence. A reference of another film is refused and nothing\n"
    "is written.\n\n"
    "  --to REFERENCE     the correctly timed subtitle file, WAV file or AVI film\n"
    "  --no-splits        one ratio and one offset for the whole file\n"
    "  --split-penalty N  how readily the offset may change: larger splits less\n"
    "                     (default 6, about the lines a split must bring onto the\n"
    "                     reference)\n"
    "  --fps N            frames per second of a MicroDVD file that names none\n"
    "                     (default: the AVI film's, else 25)\n"
    "  -o OUT             the result, in the format of FILE ('-' for stdout)\n"
    "  --yes              repair LF line ends first; accept dropping lines before 0\n\n"
    "Example: sublira-cli align film.srt --to film.avi -o synced.srt\n";

// A positive number with '.' as decimal point.
bool positiveNumber(const std::string& text, double& value)
{
    // A parsed value that is not positive, such as 0, is already stored when false comes back, so
    // callers must give up on false and not go on with the value.
    return parseFrameRate(text, value) && value > 0;
}

// Copies the options into the request and leaves fields without an option at their initial values.
// It looks at the command line alone, which lets a wrong value end the command before any file is
// opened.
int alignRequest(const ParsedOptions& options, AlignRequest& request)
{
    request.settings.splits = !options.has("--no-splits");
    if (options.has("--split-penalty")) {
        // A penalty has no meaning when splitting is off, so the pair is refused instead of one
        // option silently winning.
        if (!request.settings.splits) {
            reportError("--split-penalty and --no-splits exclude each other");
            return kUsageError;
        }
        if (!positiveNumber(options.value("--split-penalty"), request.settings.splitPenalty)) {
            reportError("--split-penalty needs a number above 0, not '" + options.value("--split-penalty") + "'");
            return kUsageError;
        }
    }
    if (options.has("--fps") && !positiveNumber(options.value("--fps"), request.frameRate)) {
        reportError("--fps needs a number above 0 with '.' as decimal point, not '" + options.value("--fps") + "'");
        return kUsageError;
    }
    return kSuccess;
}

// A file whose first line ends in LF alone: the program's question (text
// 0354), then a repaired copy in the work folder. kSuccess with the path to
// read in `readable`.
int repairedIfNeeded(const std::string& given, const std::string& usable, std::string& readable)
{
    // Set first, so that a file with nothing to repair (a result of 0 below) is read directly from
    // its own path.
    readable = usable;
    if (checkLineEnds(usable) == 0) return kSuccess;
    if (showTextMessage(nullptr, kTextRepairLineEnds, kTextWarningCaption, Icon::Warning, Buttons::YesNo) !=
        Answer::Yes)
        return kDeclined;
    // The repair goes into a copy, which leaves the user's file as it was.
    readable = workFilePath("\\align-source-crlf");
    if (!copyWithCrLf(usable, readable)) {
        reportError(displayName(given) + ": cannot be copied into the work folder");
        return kRefused;
    }
    return kSuccess;
}

// Checks run from cheap to costly: the options, then the reference path, then the source with its
// possible question, and the synchronization last. Each helper returns an ExitStatus, and as
// kSuccess is 0, any other value leaves the command at once.
int runAlignCommand(CliContext& context)
{
    const ParsedOptions& options = context.options;
    std::string outputFile;
    if (const int status = requireOutput(options, "-o", outputFile)) return status;
    if (!options.has("--to")) {
        reportError("--to REFERENCE is missing");
        return kUsageError;
    }
    AlignRequest request;
    if (const int status = alignRequest(options, request)) return status;
    if (const int status = resolveSourceFile(options.value("--to"), request.referencePath)) return status;

    // The command table sets both the least and the greatest number of files to 1, so index 0
    // exists. Three paths follow from it: the one given, the resolved one in usable, and the one
    // actually parsed in readable, which differs from usable only after a repair.
    const std::string given = options.positional()[0];
    std::string usable, readable;
    if (const int status = resolveSourceFile(given, usable)) return status;
    if (const int status = repairedIfNeeded(given, usable, readable)) return status;
    OpenedSource source;
    // The status is held back until the title and the subject are set, so that they carry the
    // user's file name on the failing path too.
    const int opened = source.open(readable);
    // Messages name the user's file, not its repaired copy.
    appState().sourceTitle = fitTo(displayName(given), kPathSize);
    context.console.setSubject(displayName(given));
    if (opened != kSuccess) return opened;
    // The repaired copy holds the text as the program does (UTF-8 without
    // a mark); the result goes out in the user's file's own encoding.
    if (readable != usable) appState().sourceEncoding = encodingOfFile(usable);

    // The return value is only the report for the user. Whether a result exists, and where, is
    // read from the application state afterwards.
    const std::vector<std::string> summary = runAlign(request);
    // The progress line has to be finished first, or the summary would continue on it. The summary
    // goes to stderr because with '-o -' stdout carries the subtitles themselves.
    context.console.endProgressLine();
    for (const std::string& line : summary) std::fprintf(stderr, "%s\n", consoleText(line).c_str());
    const AppState& state = appState();
    return deliverResult(context.console, state.outputModified == 1, state.outputPath, outputFile);
}

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. The flag beside each option tells whether a value follows it: --no-splits stands
// alone, --to does not.
const std::vector<CliCommand>& alignCommands()
{
    static const std::vector<CliCommand> commands = {
        {"align",
         "synchronize automatically with a subtitle file or the film's sound",
         kAlignHelp,
         {{"--to", true},
          {"--no-splits", false},
          {"--split-penalty", true},
          {"--fps", true},
          {"-o", true},
          {"--encoding", true}},
         1,
         1,
         runAlignCommand},
    };
    return commands;
}
