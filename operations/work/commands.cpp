/*
 * Runs the work behind each command on the source held in standardFile1. The usual path is
 * beginResult(), a work function that fills outputStandardFile1, then writeResultInSourceFormat(),
 * which goes on only while outputModified is 1. The steps pass their state through AppState and
 * its files, not through return values, so their order matters. Converting goes its own way, with
 * a writer created for the target format.
 */
#include "operations/work/commands.h"

#include <memory>

#include "core/app_state.h"
#include "core/operation_frame.h"
#include "formats/format_handler.h"
#include "formats/format_table.h"
#include "formats/frame_rate_record.h"
#include "formats/standard_file.h"
#include "operations/work/auto_sync/fine_times.h"
#include "operations/work/move_times.h"
#include "operations/work/sort_by_start.h"
#include "operations/work/stamp_line.h"
#include "operations/work/synchronize_times.h"

namespace {

// The convert writer lives for one write; AppState names it meanwhile.
struct ConvertWriter {
    // An unknown format may give no handler; convertWriter is then null as well, and runConvert()
    // checks for it before any use.
    explicit ConvertWriter(int format) : handler(createWriterHandler(format))
    {
        appState().convertWriter = handler.get();
    }
    // The body runs before the member `handler` is destroyed, so AppState never points to a
    // deleted writer.
    ~ConvertWriter() { appState().convertWriter = nullptr; }
    std::unique_ptr<FormatHandler> handler;
};

}  // namespace

void writeResultInSourceFormat(bool stamp)
{
    AppState& state = appState();
    if (state.outputModified != 1 || !state.sourceReader) return;
    // The stamp changes the intermediate file, so it has to come before the write that reads it.
    if (stamp) applyAutoStamp(state.outputStandardFile1);
    state.sourceReader->write(state.outputStandardFile1, state.outputPath, 1, 0, 0);
}

// The automatic stamp-line goes into the result, never into standardFile1:
// the source stays as it was read for every later command, and a stamp at
// the beginning is not moved away from it.
void runMoveTime(int shift)
{
    const AppState& state = appState();
    beginResult();
    moveTimes(state.standardFile1, state.outputStandardFile1, shift);
    writeResultInSourceFormat(true);
}

// The second pair comes new before old, unlike the first, and the compiler cannot catch a swap of
// ints. The call (100, 110, 220, 200) maps 100 to 110 and 200 to 220, so 150 becomes 165.
void runSynchronize(int firstOld, int firstNew, int secondNew, int secondOld)
{
    const AppState& state = appState();
    beginResult();
    synchronizeTimes(state.standardFile1, state.outputStandardFile1, firstOld, firstNew, secondNew, secondOld);
    writeResultInSourceFormat(true);
}

void runSynchronizeByPoints(const std::vector<SyncTimePoint>& points)
{
    const AppState& state = appState();
    beginResult();
    synchronizeByPoints(state.standardFile1, state.outputStandardFile1, points);
    writeResultInSourceFormat(true);
}

std::vector<std::string> runAlign(const AlignRequest& request)
{
    const AppState& state = appState();
    beginResult();
    const AlignResult result = alignRecords(request);
    writeResultInSourceFormat(true);
    // Works on the file at outputPath, so it must follow the write. `state` refers to the live
    // AppState and shows what the steps above set. A failure here brings a message, but this
    // function does not withdraw the result.
    if (state.outputModified == 1 && !refineWrittenTimes(state.sourceFormat, state.outputPath, result.written))
        showTempFileError();
    return state.outputModified == 1 ? result.summary : std::vector<std::string>();
}

void runConvert(int targetFormat, float frameRate, const SsaOutputSettings& ssa)
{
    AppState& state = appState();
    beginResult();
    ConvertWriter writer(targetFormat);
    // Cleared up front, so a missing writer or a failed copy returns with no result reported.
    state.outputModified = 0;
    if (!writer.handler) return;
    // The converted copy of standardFile1: without a MicroDVD source's
    // frame-rate line, which is no subtitle of another target, and with the
    // automatic stamp-line in the source's unit.
    const bool leavesRateOut = state.sourceFormat == MicroDvd && targetFormat != MicroDvd &&
                               declaredFrameRate(state.standardFile1) > 0;
    const bool copied = leavesRateOut ? copyWithoutFrameRateRecord(state.standardFile1, state.outputStandardFile1)
                                      : copyFileOver(state.standardFile1, state.outputStandardFile1);
    if (!copied) {
        // Clears away whatever a copy that broke off may have left.
        removeFile(state.outputStandardFile1);
        showTempFileError();
        return;
    }
    applyAutoStamp(state.outputStandardFile1);
    if (targetFormat == Ssa) {
        storeSsaSettings(ssa);
        writeSsaHeader(ssa, *writer.handler);
    }
    // The factor is not an argument of write(), so it has to be set before the call.
    conversionFactor = frameRate;
    writer.handler->write(state.outputStandardFile1, state.outputPath, 1, 1, 0);
}

void runSortByStart()
{
    const AppState& state = appState();
    beginResult();
    sortByStart(state.standardFile1, state.outputStandardFile1);
    writeResultInSourceFormat(true);
}

void runLengthenShortLines(const LengthenSettings& settings, bool stamp)
{
    const AppState& state = appState();
    beginResult();
    // Without a reader the lines are treated as having no end times.
    const int hasEndTimes = state.sourceReader ? state.sourceReader->hasEndTimes : 0;
    lengthenShortLines(state.standardFile1, state.outputStandardFile1, hasEndTimes, settings.tposPerChar,
                       settings.baseTpos, settings.joinAllowed, settings.maxLines, settings.maxChars);
    writeResultInSourceFormat(stamp);
}

void runAddStampLines(const std::string& startText, const std::string& endText)
{
    AppState& state = appState();
    beginResult();
    const bool atStart = !startText.empty();
    const bool atEnd = !endText.empty();
    if (atStart && atEnd) {
        // With both texts the work is chained: the end line goes from standardFile1 into
        // outputStandardFile2, and the beginning line from there into outputStandardFile1. The
        // file between is then removed.
        addStampAtEnd(state.standardFile1, state.outputStandardFile2, endText, 1);
        // Kept aside because the next call reports through the same outputModified. If the end
        // line gives 1 and the beginning line then gives 0, the 1 is put back and the result is
        // still written.
        const bool endAdded = state.outputModified == 1;
        addStampAtStart(state.outputStandardFile2, state.outputStandardFile1, startText, 1);
        removeFile(state.outputStandardFile2);
        // A beginning line already present must not discard the end line just added.
        if (endAdded) state.outputModified = 1;
    } else if (atEnd) {
        addStampAtEnd(state.standardFile1, state.outputStandardFile1, endText, 1);
    } else if (atStart) {
        addStampAtStart(state.standardFile1, state.outputStandardFile1, startText, 1);
    }
    // Passing false keeps the automatic stamp out, so the result gains only the texts given here.
    writeResultInSourceFormat(false);
}
