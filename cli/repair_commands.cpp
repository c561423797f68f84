// sublira-cli fix-line-ends, sort and lengthen: the three repairs.
#include <string>
#include <vector>

#include "cli/cli_command.h"
#include "cli/error_report.h"
#include "cli/exit_status.h"
#include "cli/source_file.h"
#include "cli/subtitle_io.h"
#include "cli/terminal_text.h"
#include "core/app_state.h"
#include "core/language_texts.h"
#include "core/text_ids.h"
#include "formats/encoded_files.h"
#include "formats/standard_file.h"
#include "operations/repair/lengthen_settings_rules.h"
#include "operations/work/commands.h"
#include "operations/work/fix_line_ends.h"
#include "platform/console/console_platform.h"

namespace {

const char* const kFixLineEndsHelp =
    "Usage: sublira-cli fix-line-ends FILE -o OUT\n"
    "Repairs line ends damaged by a binary-mode transfer: every bare line feed\n"
    "becomes CR LF. FILE need not be recognised as a subtitle file first (such a\n"
    "file often is not). With nothing to repair OUT is a copy of FILE.\n\n"
    "Example: sublira-cli fix-line-ends downloaded.srt -o repaired.srt\n";

const char* const kSortHelp =
    "Usage: sublira-cli sort FILE -o OUT\n"
    "Puts the subtitles in the order of their start times (equal starts keep their\n"
    "order). With nothing to move OUT is a copy of FILE.\n\n"
    "Example: sublira-cli sort film.srt -o sorted.srt\n";

// The defaults named here are plain text, while lengthenSettings() starts from defaultFields(), so
// a change to one has to be repeated in the other. By the formula, 20 characters with the defaults
// need 8 + 0.5 x 20 = 18 tenths.
const char* const kLengthenHelp =
    "Usage: sublira-cli lengthen FILE -o OUT [--base N] [--per-char F]\n"
    "                            [--max-lines N | --no-join] [--max-chars N]\n"
    "Repairs subtitles that disappear too quickly: each needs BASE + PER-CHAR x its\n"
    "characters tenths of a second. Its end is pushed later when the next subtitle\n"
    "leaves room, or it is joined with the next one within the limits.\n\n"
    "  --base N       tenths of a second every subtitle needs (default 8)\n"
    "  --per-char F   additional tenths per character (default 0.5)\n"
    "  --max-lines N  most display lines of a joined subtitle (default 3; 0 = no joining)\n"
    "  --no-join      never join subtitles\n"
    "  --max-chars N  no joining past this many characters together (default 90; 0 = no limit)\n"
    "MicroDVD files count 2.5 frames per tenth. With nothing to repair OUT is a copy of FILE.\n\n"
    "Example: sublira-cli lengthen film.srt --base 10 --no-join -o longer.srt\n";

// Takes only the path of FILE instead of opening it through OpenedSource, since a damaged file may
// match no format. It therefore records the encoding in the shared state itself, before
// fixLineEnds() runs.
int runFixLineEnds(CliContext& context)
{
    std::string outputFile;
    if (const int status = requireOutput(context.options, "-o", outputFile)) return status;
    std::string path;
    if (const int status = takeSourcePath(context.options.positional()[0], path)) return status;
    // An empty file has no line end to repair and no subtitle: a copy of it
    // would be an empty result.
    if (fileSize(path) == 0) {
        reportError(displayName(context.options.positional()[0]) + ": " + shownOnStderr(text(kTextNothingRead)));
        return kRefused;
    }
    AppState& state = appState();
    state.sourceEncoding = encodingOfFile(path);
    fixLineEnds(path);
    return deliverResult(context.console, state.outputModified == 1, state.outputPath, outputFile, path);
}

// runSortByStart() takes no argument and works on the source that open() left in the shared state,
// so it must not run after a failed open. The output option is checked first: without it the
// command ends before FILE is opened.
int runSort(CliContext& context)
{
    std::string outputFile;
    if (const int status = requireOutput(context.options, "-o", outputFile)) return status;
    OpenedSource source;
    if (const int status = source.open(context.options.positional()[0])) return status;
    runSortByStart();
    return deliverSourceFormatResult(context.console, outputFile);
}

// The repair dialog's advanced settings as the options fill them in: each
// option is the text of its field; --no-join and a limit of 0 clear the box.
// An option that is not what the field takes is named.
int lengthenSettings(const ParsedOptions& options, LengthenSettings& settings)
{
    if (options.has("--max-lines") && options.has("--no-join")) {
        reportError("--max-lines and --no-join exclude each other");
        return kUsageError;
    }
    // Starts from the defaults and keeps each one for which no option is given. The values stay
    // text until settingsFromFields() reads them together.
    LengthenFields fields = defaultFields();
    fields.base = options.value("--base", fields.base);
    fields.perChar = options.value("--per-char", fields.perChar);
    fields.maxLines = options.value("--max-lines", fields.maxLines);
    fields.maxChars = options.value("--max-chars", fields.maxChars);
    fields.join = !options.has("--no-join") && fields.maxLines != "0";
    fields.limitChars = fields.maxChars != "0";
    LengthenField bad = LengthenField::None;
    settings = settingsFromFields(fields, bad);
    // bad holds a single field, so one wrong option is named per run. Only None returns from
    // inside the switch; the other cases report and go on to the usage status, and the caller must
    // not use settings then.
    switch (bad) {
    case LengthenField::None: return kSuccess;
    case LengthenField::Base: reportError("--base needs a whole number of 0 or more"); break;
    case LengthenField::PerChar:
        reportError("--per-char needs a number from 0 to 1000, with '.' as decimal point");
        break;
    case LengthenField::MaxLines: reportError("--max-lines needs a whole number of 0 or more"); break;
    case LengthenField::MaxChars: reportError("--max-chars needs a whole number of 0 or more"); break;
    }
    return kUsageError;
}

// Asks whether an option was given, not whether it changes anything: "--base 8" counts although 8
// is the default, and runLengthen() then passes false for the automatic stamp-line. A new setting
// has to be added to this list as well as to the option table.
bool anyLengthenSetting(const ParsedOptions& options)
{
    for (const char* name : {"--base", "--per-char", "--max-lines", "--no-join", "--max-chars"})
        if (options.has(name)) return true;
    return false;
}

// The settings are read before FILE is opened, so a wrong option is reported first, even when FILE
// could not be opened either.
int runLengthen(CliContext& context)
{
    const ParsedOptions& options = context.options;
    std::string outputFile;
    if (const int status = requireOutput(options, "-o", outputFile)) return status;
    LengthenSettings settings;
    if (const int status = lengthenSettings(options, settings)) return status;
    OpenedSource source;
    if (const int status = source.open(options.positional()[0])) return status;
    // The default repair adds the automatic stamp-line; the advanced settings do not.
    runLengthenShortLines(settings, !anyLengthenSetting(options));
    return deliverSourceFormatResult(context.console, outputFile);
}

}  // namespace

const std::vector<CliCommand>& repairCommands()
{
    // The flag beside each option tells parseOptions() whether a value follows. --no-join is the
    // one switch: with true it would swallow the next word, which in "lengthen --no-join film.srt"
    // is the file itself. The names must match the strings the run functions ask for, since has()
    // answers false for a name that was not stored.
    static const std::vector<CliCommand> commands = {
        {"fix-line-ends",
         "turn bare line feeds into CR LF",
         kFixLineEndsHelp,
         {{"-o", true}, {"--encoding", true}},
         1,
         1,
         runFixLineEnds},
        {"sort",
         "put the subtitles in the order of their start times",
         kSortHelp,
         {{"-o", true}, {"--encoding", true}},
         1,
         1,
         runSort},
        {"lengthen",
         "repair subtitles that disappear too quickly",
         kLengthenHelp,
         {{"-o", true},
          {"--encoding", true},
          {"--base", true},
          {"--per-char", true},
          {"--max-lines", true},
          {"--no-join", false},
          {"--max-chars", true}},
         1,
         1,
         runLengthen},
    };
    return commands;
}
