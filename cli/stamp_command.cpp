// sublira-cli stamp: adds stamp-lines at the beginning and/or the end.
#include <string>
#include <vector>

#include "cli/cli_command.h"
#include "cli/exit_status.h"
#include "cli/subtitle_io.h"
#include "core/app_state.h"
#include "core/code_pages.h"
#include "core/language_texts.h"
#include "core/text_encoding.h"
#include "core/text_ids.h"
#include "formats/standard_file.h"
#include "operations/stamp_line/stamp_line_rules.h"
#include "operations/work/commands.h"
#include "operations/work/stamp_line.h"
#include "platform/console/console_platform.h"

namespace {

const char* const kStampHelp =
    "Usage: sublira-cli stamp FILE [--start TEXT] [--end TEXT] -o OUT\n"
    "Adds a stamp-line (a credit line) as the first and/or the last subtitle. A\n"
    "stamp-line that is already there is not added twice (OUT is then a copy of\n"
    "FILE). Without --start and --end the proposed end line is added.\n\n"
    "  --start TEXT  the stamp-line at the beginning ('|' separates display lines)\n"
    "  --end TEXT    the stamp-line at the end\n\n"
    "Example: sublira-cli stamp film.srt --end \"Timing corrected by Anna\" -o stamped.srt\n";

// The size both stamp texts are fitted to, after their conversion to the held encoding.
constexpr std::size_t kStampTextSize = 1000;

// A stamp-line given on the command line as the source's text is held: for
// a Unicode source UTF-8 (a text that is no UTF-8 is read in the language's
// code page); for an ANSI source the bytes as given.
std::string heldStampText(const std::string& given)
{
    // The check looks at the whole text: one invalid sequence makes all of it be read in the code
    // page. Plain ASCII is valid UTF-8 and passes unchanged.
    if (!appState().sourceEncoding.isUnicode() || isValidUtf8(given)) return given;
    return utf8FromCodePage(given, textCodePage());
}

// Checks the options first, then opens the source, prepares the texts, adds the lines and delivers
// the result; the first step that fails ends the command with its status.
int runStamp(CliContext& context)
{
    const ParsedOptions& options = context.options;
    std::string outputFile;
    if (const int status = requireOutput(options, "-o", outputFile)) return status;
    const bool atStart = options.has("--start");
    // The end is left out only when --start stands alone: with neither option the default text
    // goes there, and with both each place gets its own.
    const bool atEnd = options.has("--end") || !atStart;
    // An option given with an empty text is a usage error, while an absent --end is not: it
    // selects the default text. Refusing here comes before the source is opened.
    if ((atStart && options.value("--start").empty()) ||
        (atEnd && options.has("--end") && options.value("--end").empty())) {
        reportError("a stamp-line needs a text");
        return kUsageError;
    }
    OpenedSource source;
    if (const int status = source.open(options.positional()[0])) return status;
    // Must follow the opening of the source, since heldStampText chooses the form of the text by
    // the source's encoding.
    const std::string startText = fitTo(heldStampText(options.value("--start")), kStampTextSize);
    // The default comes from the program's own texts, not the command line, so it goes through
    // stampTextForSource instead of heldStampText.
    const std::string endText = fitTo(options.has("--end") ? heldStampText(options.value("--end"))
                                                           : stampTextForSource(text(kTextDefaultStamp)),
                                      kStampTextSize);

    // The line above for atEnd ensures at least one place is chosen, so the last case is the end
    // alone.
    const int selection = atStart && atEnd ? kStampAtBoth : atStart ? kStampAtStart : kStampAtEnd;
    const StampTexts texts = stampTextsFor(selection, startText, endText);
    runAddStampLines(texts.start, texts.end);
    return deliverSourceFormatResult(context.console, outputFile);
}

}  // namespace

const std::vector<CliCommand>& stampCommands()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const std::vector<CliCommand> commands = {
        {"stamp",
         "add a stamp-line at the beginning and/or the end",
         kStampHelp,
         {{"-o", true}, {"--start", true}, {"--end", true}, {"--encoding", true}},
         1,
         1,
         runStamp},
    };
    return commands;
}
