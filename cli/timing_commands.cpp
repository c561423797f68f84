// sublira-cli shift and sync: the move-time and synchronize commands.
#include <string>
#include <vector>

#include "cli/amounts.h"
#include "cli/cli_command.h"
#include "cli/exit_status.h"
#include "cli/subtitle_io.h"
#include "cli/terminal_text.h"
#include "core/app_state.h"
#include "core/language_texts.h"
#include "core/messages.h"
#include "core/text_ids.h"
#include "formats/standard_file.h"
#include "operations/synchronize/synchronize_rules.h"
#include "operations/work/commands.h"
#include "operations/work/synchronize_times.h"
#include "platform/console/console_platform.h"

namespace {

const char* const kShiftHelp =
    "Usage: sublira-cli shift FILE --by AMOUNT -o OUT [--fps N] [--yes]\n"
    "Makes every subtitle appear earlier or later by one amount (Move time).\n\n"
    "  --by AMOUNT  a bare whole number counts in the file's unit (frames for MicroDVD,\n"
    "               tenths of a second otherwise); a time is [+|-]H:MM:SS[.f] or\n"
    "               [+|-]S[.f]s (+0:00:02.5, 2.5s); negative = earlier\n"
    "  --fps N      frames per second, for a time on a MicroDVD file\n"
    "  -o OUT       the result, in the format of FILE ('-' for stdout)\n"
    "  --yes        accept the deletion of lines that would start before 0\n\n"
    "Example: sublira-cli shift film.srt --by -0:00:02 -o film-earlier.srt\n";

const char* const kSyncHelp =
    "Usage: sublira-cli sync FILE --first I=V --second I=V -o OUT [--yes]\n"
    "       sublira-cli sync FILE --point I=V --point J=W [--point K=X ...] -o OUT [--yes]\n"
    "Stretches the times between known points (Synchronize): subtitle number I\n"
    "(counting from 1, as 'sublira-cli read' lists them) gets the new start V, a\n"
    "whole number in the file's unit or H:MM:SS; every other subtitle moves along\n"
    "the straight line through the two points around it (before the first and after\n"
    "the last, the line through the first two or the last two points).\n\n"
    "  --first I=V   default: the first subtitle, unchanged\n"
    "  --second I=V  default: the last subtitle, unchanged\n"
    "  --point I=V   a point, two or more (instead of --first and --second)\n"
    "  --fps N       frames per second, for a time on a MicroDVD file\n"
    "  -o OUT        the result, in the format of FILE ('-' for stdout)\n\n"
    "Example: sublira-cli sync film.srt --first 1=0:00:12 --second 840=1:31:05 -o synced.srt\n"
    "         sublira-cli sync film.srt --point 1=0:00:12 --point 400=0:41:20 --point 840=1:31:05 -o synced.srt\n";

// Checks the options that need no file first, so a missing -o or --by is reported before the
// source is opened. It reads positional()[0] unchecked and so relies on the caller having made
// sure that FILE is there.
int runShift(CliContext& context)
{
    const ParsedOptions& options = context.options;
    std::string outputFile;
    if (const int status = requireOutput(options, "-o", outputFile)) return status;
    if (!options.has("--by")) {
        reportError("--by AMOUNT is missing");
        return kUsageError;
    }
    // This object must live until the result is delivered: its destructor takes the handler out of
    // appState().sourceReader.
    OpenedSource source;
    if (const int status = source.open(options.positional()[0])) return status;
    int delta = 0;
    // The amount can be read only after the source is open, because the handler tells whether a
    // bare number counts frames.
    const AmountRequest request{options.value("--by"), source.handler().frameBased == 1, options.value("--fps")};
    if (const int status = amountFromText(request, delta)) return status;

    // No status comes back from the work; deliverSourceFormatResult learns the outcome from
    // outputModified and from the console's record of questions and errors.
    runMoveTime(delta);
    return deliverSourceFormatResult(context.console, outputFile);
}

// Serves runSyncByPoints, which is not handed the name that runSync has already checked with
// requireOutput. Inside runSync a local variable of the same name hides this function.
std::string outputFile(const ParsedOptions& options)
{
    return options.value("-o");
}

// One point of the synchronization: a record and its new start.
struct SyncPoint {
    // Both starts are in the file's own unit, as readStandardStarts and amountFromText deliver
    // them, so they can be compared directly.
    int oldStart = 0;
    int newStart = 0;
};

// The point `given` ("I=V") names, or subtitle `defaultIndex` unchanged when
// none is given.
int syncPoint(const ParsedOptions& options, const char* option, const std::string* given, int defaultIndex,
              const std::vector<int>& starts, bool frameBased, SyncPoint& point)
{
    // `given` may be null, and then defaultIndex is used and the value stays empty. The index
    // counts from 0 while users count from 1: "400=0:41:20" gives number 400 and index 399.
    int index = defaultIndex;
    std::string value;
    if (given) {
        int number = 0;
        if (!parseLineAndValue(*given, number, value)) {
            reportError(std::string(option) + " needs I=V, e.g. 1=0:00:12");
            return kUsageError;
        }
        index = number - 1;
    }
    // This also catches a file without subtitles: the default for --first is then index 0 with
    // size 0, and the default for --second is -1. The cast to int keeps the comparison signed, so
    // a negative index is not turned into a huge one.
    if (index < 0 || index >= static_cast<int>(starts.size())) {
        reportError(std::string(option) + ": the file has subtitles 1 to " + std::to_string(starts.size()));
        return kUsageError;
    }
    point.oldStart = starts[static_cast<std::size_t>(index)];
    // The new start begins as the old one, so a point without a value holds its subtitle in place.
    point.newStart = point.oldStart;
    if (value.empty()) return kSuccess;
    const AmountRequest request{value, frameBased, options.value("--fps"), option};
    return amountFromText(request, point.newStart);
}

// Runs while runSync's OpenedSource is still alive, which keeps the source's reader in place. All
// points are parsed and checked before the work starts, so a bad one leaves nothing half done.
int runSyncByPoints(CliContext& context, const std::vector<int>& starts, bool frameBased)
{
    const ParsedOptions& options = context.options;
    if (options.has("--first") || options.has("--second")) {
        reportError("--point excludes --first and --second");
        return kUsageError;
    }
    const std::vector<std::string>& given = options.values("--point");
    if (given.size() < 2) {
        reportError("--point is needed two or more times");
        return kUsageError;
    }
    std::vector<SyncTimePoint> points;
    bool changed = false;
    for (const std::string& text : given) {
        SyncPoint point;
        // The default index 0 is never used here, because &text is never null.
        if (const int status = syncPoint(options, "--point", &text, 0, starts, frameBased, point)) return status;
        points.push_back({point.oldStart, point.newStart});
        // One moved point is enough to count as a change; points that keep their start still serve
        // as fixed marks for the others.
        changed = changed || point.newStart != point.oldStart;
    }
    // Refusals come before the test for changes, so points that cannot be used are reported as
    // such even when none of them moves.
    const SyncRefusal refusal = canSynchronizeByPoints(static_cast<int>(starts.size()), points);
    if (refusal != SyncRefusal::None) {
        reportError(shownOnStderr(synchronizeRefusalText(refusal)));
        return kUsageError;
    }
    if (!changed) {
        // Points that move nothing end the command with a usage error and no output file, unlike
        // deliverResult, which copies an unchanged source.
        showTextMessage(nullptr, kTextNoChanges, kTextNoChangesCaption, Icon::Information, Buttons::Ok);
        return kUsageError;
    }
    runSynchronizeByPoints(points);
    return deliverSourceFormatResult(context.console, outputFile(options));
}

// Turns the options into two points, each an old and a new start, and lets synchronizeOkOutcome
// judge them before any work. With --point it hands over to runSyncByPoints, which takes two or
// more points and refuses --first and --second.
int runSync(CliContext& context)
{
    const ParsedOptions& options = context.options;
    std::string outputFile;
    if (const int status = requireOutput(options, "-o", outputFile)) return status;
    OpenedSource source;
    if (const int status = source.open(options.positional()[0])) return status;

    AppState& state = appState();
    std::vector<int> starts;
    // The starts come from standardFile1, which source.open has to fill first; -1 means they could
    // not be read.
    if (readStandardStarts(starts, state.standardFile1) == -1) return kRefused;
    const bool frameBased = source.handler().frameBased == 1;
    SyncPoint first;
    SyncPoint second;
    if (options.has("--point")) return runSyncByPoints(context, starts, frameBased);
    // These copies must outlive the calls below, which receive pointers to them. A null pointer
    // stands for an option that was not given, which selects the default subtitle.
    const std::string firstText = options.value("--first");
    const std::string secondText = options.value("--second");
    if (const int status =
            syncPoint(options, "--first", options.has("--first") ? &firstText : nullptr, 0, starts, frameBased, first))
        return status;
    // With 840 subtitles this is index 839; with none it is -1, which syncPoint rejects.
    const int last = static_cast<int>(starts.size()) - 1;
    if (const int status = syncPoint(options, "--second", options.has("--second") ? &secondText : nullptr, last, starts,
                                     frameBased, second))
        return status;
    const SyncPoints points{first.oldStart, first.newStart, second.oldStart, second.newStart};
    // Only Run leaves the switch and reaches the work; the other cases shown return a usage error
    // before anything is written.
    switch (synchronizeOkOutcome(static_cast<int>(starts.size()), points)) {
    case SyncOkOutcome::Run: break;
    case SyncOkOutcome::NoChanges:
        showTextMessage(nullptr, kTextNoChanges, kTextNoChangesCaption, Icon::Information, Buttons::Ok);
        return kUsageError;
    case SyncOkOutcome::TooFewRecords:
        reportError(shownOnStderr(synchronizeRefusalText(SyncRefusal::TooFewRecords)));
        return kUsageError;
    case SyncOkOutcome::SameOldStarts:
        reportError(shownOnStderr(synchronizeRefusalText(SyncRefusal::SameOldStarts)));
        return kUsageError;
    }
    // The argument order differs from SyncPoints above: here the second point's new start comes
    // before its old one.
    runSynchronize(first.oldStart, first.newStart, second.newStart, second.oldStart);
    return deliverSourceFormatResult(context.console, outputFile);
}

}  // namespace

// The table is built on the first call and lives until the process ends, so callers may keep the
// reference. A new option has to be added both to its command's list here and to the help text
// above.
const std::vector<CliCommand>& timingCommands()
{
    static const std::vector<CliCommand> commands = {
        {"shift",
         "make every subtitle appear earlier or later",
         kShiftHelp,
         {{"--by", true}, {"--fps", true}, {"-o", true}, {"--encoding", true}},
         1,
         1,
         runShift},
        {"sync",
         "stretch the times between known points",
         kSyncHelp,
         {{"--first", true}, {"--second", true}, {"--point", true}, {"--fps", true}, {"-o", true}, {"--encoding", true}},
         1,
         1,
         runSync},
    };
    return commands;
}
