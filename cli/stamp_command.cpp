// sublira-cli stamp: adds stamp-lines at the beginning and/or the end.
#include <string>
#include <vector>

#include "cli/cli_command.h"
#include "cli/exit_status.h"
#include "cli/subtitle_io.h"
#include "formats/standard_file.h"
#include "operations/work/commands.h"
#include "operations/work/stamp_line.h"
#include "platform/console/console_platform.h"
#include "core/app_state.h"
#include "core/language_texts.h"
#include "core/text_ids.h"

namespace {

const char* const kStampHelp =
    "Usage: sublira-cli stamp FILE [--start TEXT] [--end TEXT] -o OUT\n"
    "Adds a stamp-line (a credit line) as the first and/or the last subtitle. A\n"
    "stamp-line that is already there is not added twice (OUT is then a copy of\n"
    "FILE). Without --start and --end the proposed end line is added.\n\n"
    "  --start TEXT  the stamp-line at the beginning ('|' separates display lines)\n"
    "  --end TEXT    the stamp-line at the end\n\n"
    "Example: sublira-cli stamp film.srt --end \"Timing corrected by Anna\" -o stamped.srt\n";

constexpr std::size_t kStampTextSize = 1000;

int runStamp(CliContext& context)
{
    const ParsedOptions& options = context.options;
    std::string outputFile;
    if (const int status = requireOutput(options, "-o", outputFile)) return status;
    const bool atStart = options.has("--start");
    const bool atEnd = options.has("--end") || !atStart;
    const std::string startText = fitTo(options.value("--start"), kStampTextSize);
    const std::string endText = fitTo(options.value("--end", text(kTextDefaultStamp)), kStampTextSize);
    if ((atStart && startText.empty()) || (atEnd && endText.empty())) {
        reportError("a stamp-line needs a text");
        return kUsageError;
    }
    OpenedSource source;
    if (const int status = source.open(options.positional()[0])) return status;

    runAddStampLines(atStart ? startText : std::string(), atEnd ? endText : std::string());
    return deliverSourceFormatResult(context.console, outputFile);
}

}  // namespace

const std::vector<CliCommand>& stampCommands()
{
    static const std::vector<CliCommand> commands = {
        {"stamp", "add a stamp-line at the beginning and/or the end", kStampHelp,
         {{"-o", true}, {"--start", true}, {"--end", true}}, 1, 1, runStamp},
    };
    return commands;
}
