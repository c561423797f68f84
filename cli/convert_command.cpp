// sublira-cli convert: the convert command's OK path without its dialog.
#include <cstdio>
#include <memory>
#include <string>

#include "cli/amounts.h"
#include "cli/cli_command.h"
#include "cli/exit_status.h"
#include "cli/subtitle_io.h"
#include "cli/terminal_text.h"
#include "core/app_state.h"
#include "core/config_store.h"
#include "core/language_texts.h"
#include "core/messages.h"
#include "core/text_ids.h"
#include "formats/format_handler.h"
#include "formats/format_table.h"
#include "formats/frame_rate_record.h"
#include "formats/refusal.h"
#include "formats/ssa_header.h"
#include "operations/convert/convert_rules.h"
#include "operations/work/commands.h"
#include "platform/console/console_platform.h"

namespace {

// The codes listed here are the ones formatFromOption() accepts, from Clock2 to SubViewer2; keep
// the two in step.
const char* const kConvertHelp =
    "Usage: sublira-cli convert FILE --to CODE -o OUT [--fps N] [--yes] [SSA options]\n"
    "Writes FILE in another of the eight formats, as the Convert command does.\n\n"
    "  --to CODE      the target format: 1 \"00:00:00\", 2 \"0:00:00\", 3 MicroDVD {start}{end},\n"
    "                 4 MPL2 [start][end], 5 SRT, 6 SubViewer 1, 7 SSA, 8 SubViewer 2\n"
    "                 (see 'sublira-cli detect' for a file's own code)\n"
    "  --fps N        frames per second when the source or the target is MicroDVD\n"
    "                 (default: the rate a MicroDVD file names in its first line,\n"
    "                 \"{1}{1}23.976\", else 25; above 0, digits with '.' as decimal point)\n"
    "  -o OUT         the result file ('-' for stdout); written only on success\n"
    "  --yes          accept the loss of end times (targets 1, 2, 6) and the deletion\n"
    "                 of lines whose times the target cannot hold\n"
    "SSA options (target 7), defaults in brackets:\n"
    "  --ssa-font NAME [Times New Roman CE]   --ssa-size N [28]   --ssa-outline N [3]\n"
    "  --ssa-shadow N [0]   --ssa-playresy N [304]   --ssa-bottom-margin N [10]\n"
    "  --ssa-border N [1]\n\n"
    "Example: sublira-cli convert film.srt --to 3 --fps 23.976 -o film.sub\n";

// A code 1..8 or a format's name in any case; NotRecognised otherwise.
int formatFromOption(const std::string& value)
{
    int code = 0;
    // A value that parses as a number is judged as a code only and never looked up as a name: "5"
    // is SRT, "9" is not recognised, and "srt" goes on to the name lookup.
    if (parseInteger(value, code)) return code >= Clock2 && code <= SubViewer2 ? code : NotRecognised;
    return formatCodeByName(value);
}

// The loss-of-end-times question; true when the conversion may go on.
bool acceptEndTimeLoss(int source, int target)
{
    // No question is asked when the pair of formats keeps the end times, or when any non-empty
    // value is stored under this configuration key.
    if (!losesEndTimes(source, target) || !configGet("_CNF_ASK_5").empty()) return true;
    return showTextMessage(nullptr, kTextEndTimesLost, kTextEndTimesLostCaption, Icon::Warning, Buttons::YesNo) ==
           Answer::Yes;
}

// The SSA settings: stored ones (defaults on first use) with the options
// over them; false after a message when an option is not a number.
bool ssaSettingsFromOptions(const ParsedOptions& options, SsaOutputSettings& settings)
{
    // The stored settings come first and the options are laid over them, so a field without an
    // option keeps its stored value.
    settings = loadSsaSettings();
    if (options.has("--ssa-font")) settings.fontName = options.value("--ssa-font");
    // Pairs each numeric option with the field it sets, so one loop applies the same check to them
    // all. A further whole-number option needs a line here and one in the command table.
    const struct {
        const char* option;
        int* field;
    } numbers[] = {
        {"--ssa-size", &settings.fontSize},
        {"--ssa-outline", &settings.outline},
        {"--ssa-shadow", &settings.shadow},
        {"--ssa-playresy", &settings.playResY},
        {"--ssa-bottom-margin", &settings.bottomMargin},
        {"--ssa-border", &settings.borderStyle},
    };
    for (const auto& number : numbers) {
        if (!options.has(number.option)) continue;
        // Parsed into a local first, so a refused value never reaches its field. Fields handled
        // earlier in the loop are already changed by then, which is why the caller must stop on
        // false. 0 passes, -1 does not.
        int value = 0;
        if (!parseInteger(options.value(number.option), value) || value < 0) {
            reportError(std::string(number.option) + " needs a whole number of 0 or more");
            return false;
        }
        *number.field = value;
    }
    return true;
}

// Releases the target's handler when the conversion ends, however it ends.
int runConvert(CliContext& context)
{
    const ParsedOptions& options = context.options;
    // The target, the output and the SSA options are settled before the source is opened, so a
    // mistake on the command line is reported without reading the file.
    const int target = formatFromOption(options.value("--to"));
    if (target == NotRecognised) {
        reportError(
            "--to needs a format code from 1 to 8 or its name (clock2, clock1, microdvd, mpl2, srt, "
            "subviewer1, ssa, subviewer2), not '" +
            options.value("--to") + "'");
        return kUsageError;
    }
    std::string outputFile;
    if (const int status = requireOutput(options, "-o", outputFile)) return status;
    SsaOutputSettings ssaSettings;
    // The SSA options are evaluated for an SSA target only; with any other target they are not
    // looked at, and the settings passed on stay as constructed.
    if (target == Ssa && !ssaSettingsFromOptions(options, ssaSettings)) return kUsageError;

    OpenedSource source;
    if (const int status = source.open(options.positional()[0])) return status;
    // The source's format is known only once it is open, so the checks that compare it with the
    // target start here. The same-format check precedes the question about end times, so nobody is
    // asked about a conversion that will not take place.
    const int sourceFormat = source.format();
    if (target == sourceFormat) {
        reportError(shownOnStderr(text(kTextSourceFormat)) + " " + formatLabel(sourceFormat) +
                    ": a file cannot be converted into its own format");
        return kUsageError;
    }
    if (!acceptEndTimeLoss(sourceFormat, target)) return declinedNothingWritten();

    // Stays 1 for pairs of formats that need no frame rate.
    float factor = 1.0f;
    if (needsFrameRate(sourceFormat, target)) {
        // The standard file is filled by open() above, so this cannot move before it. 0 stands for
        // "no rate named" and leads to the default below.
        const double declared = sourceFormat == MicroDvd ? declaredFrameRate(appState().standardFile1) : 0;
        double rate = 0;
        // The rate is chosen in this order: --fps, then the rate the file names, then the default
        // text. With --fps 25 on a file that names 23.976, 25 is used and no notice appears.
        if (!options.has("--fps") && declared > 0) {
            // The declared value itself: its text shortened for the notice
            // would be another rate.
            rate = declared;
            char digits[32];
            // %.15g drops trailing zeros, so a rate of 25 shows as 25. Its longest output, 22
            // characters with sign, point and exponent, fits the buffer.
            std::snprintf(digits, sizeof digits, "%.15g", declared);
            context.console.notice(textWith(kTextFrameRateFromFile, {digits}));
        } else {
            // The default is text as well, so it passes through the same parser as a typed rate.
            const std::string rateText = options.value("--fps", kDefaultFrameRateText);
            if (!parseFrameRate(rateText, rate)) {
                reportError("--fps needs a number above 0 with '.' as decimal point, not '" + rateText + "'");
                return kUsageError;
            }
        }
        // Applies to a declared rate too: a rate from the file can be refused just like a typed
        // one. On success it also yields the factor for the conversion.
        if (!frameRateAccepted(rate, factor)) return kUsageError;
    }

    // A reference, not a copy: the flag and the path read below are those left after the
    // conversion has run.
    const AppState& state = appState();
    // This is the overload with three arguments that does the conversion, not a recursion into
    // this function.
    runConvert(target, factor, ssaSettings);
    return deliverResult(context.console, state.outputModified == 1, state.outputPath, outputFile);
}

}  // namespace

const std::vector<CliCommand>& convertCommands()
{
    // Two functions are called runConvert. The type of the run field, a pointer to a function
    // taking a CliContext&, selects the one in this file.
    static const std::vector<CliCommand> commands = {
        {"convert",
         "write a subtitle file in another format (and frame rate)",
         kConvertHelp,
         {{"--to", true},
          {"--fps", true},
          {"-o", true},
          {"--encoding", true},
          {"--ssa-font", true},
          {"--ssa-size", true},
          {"--ssa-outline", true},
          {"--ssa-shadow", true},
          {"--ssa-playresy", true},
          {"--ssa-bottom-margin", true},
          {"--ssa-border", true}},
         1,
         1,
         runConvert},
    };
    return commands;
}
