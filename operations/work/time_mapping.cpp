/*
 * Streams a standard file through a caller's mapping and writes the records whose new start is in
 * range. The files are opened before a progress window is started, and from then on a failed or
 * cancelled run leaves through abandonRun. outputModified is 0 from the start and becomes 1 only
 * after the result has closed without a write error, so each early return leaves it at 0.
 */
#include "operations/work/time_mapping.h"

#include "core/app_state.h"
#include "core/operation_frame.h"
#include "core/text_ids.h"
#include "formats/frame_rate_record.h"
#include "formats/refusal.h"
#include "operations/work/work_files.h"

namespace {

// For ends only: a start out of range drops its record instead of being clamped. The range test
// comes before the cast, so the int cannot overflow.
int clampedEnd(long long end)
{
    if (end < 0) return 0;
    return end > kMaxStandardValue ? kMaxStandardValue : static_cast<int>(end);
}

}  // namespace

void mapRecordTimes(const std::string& sourceStdPath, const std::string& resultStdPath, const TimeMapping& mapping,
                    bool beepAtStart)
{
    MappingRun run;
    run.beepAtStart = beepAtStart;
    mapRecordTimes(sourceStdPath, resultStdPath, mapping, run);
}

void mapRecordTimes(const std::string& sourceStdPath, const std::string& resultStdPath, const TimeMapping& mapping,
                    const MappingRun& run)
{
    appState().outputModified = 0;
    WorkPair files;
    if (!openWorkPair(sourceStdPath, resultStdPath, files)) {
        // The caller opened this window, and openWorkPair does not close it.
        if (run.progressShown) platform().progressClose();
        return;
    }
    if (!run.progressShown) startProgressWindow();
    const unsigned long long size = fileSize(sourceStdPath);
    if (run.beepAtStart) platform().beep();

    RecordReader reader(files.input.get());
    DroppedRecords dropped;
    StandardLine record;
    const bool frameBased = sourceIsFrameBased();
    int kept = 0;
    int done = 0;
    for (; done < kRecordLimit && reader.next(record); ++done) {
        // Tested on the first record only. It skips the mapping and is not counted in `kept`,
        // though it does count toward the limit.
        if (done == 0 && frameBased && isFrameRateRecord(record)) {
            // The file's frame-rate line stays at frame 1; it is no subtitle.
            files.writeRecord(record);
            continue;
        }
        const MappedTimes times = mapping(record);
        if (isStandardValue(times.start)) {
            // The record keeps its text and its event; only its times change.
            record.start = static_cast<int>(times.start);
            record.end = clampedEnd(times.end);
            files.writeRecord(record);
            ++kept;
        } else if (!dropped.drop(times.start < 0 ? kTextTooEarly : kTextOutOfRange)) {
            // Cancel is no write error, so no file error is shown.
            abandonRun(files, resultStdPath, false);
            return;
        }
        reportProgress(percentOf(reader.bytesRead(), size));
    }
    // Reads one record more to learn whether any were left; this must happen before files.close()
    // closes the input.
    const bool cutAtLimit = done == kRecordLimit && reader.next(record);
    // A source without records passes this test, since nothing was dropped, and gives an empty
    // result.
    if (kept == 0 && dropped.count() > 0) {
        // Every subtitle dropped: an empty file is no result.
        abandonRun(files, resultStdPath, false);
        refuseEmptyResult(dropped.count());
        return;
    }
    // Output is buffered, so a write error may show up only here.
    if (!files.close()) {
        abandonRun(files, resultStdPath, true);
        return;
    }
    appState().outputModified = 1;
    if (dropped.count() > 0) platform().notice(textWith(kTextRecordsDropped, {std::to_string(dropped.count())}));
    if (cutAtLimit) reportCut(textWith(kTextRecordsPastLimit, {std::to_string(kRecordLimit)}));
    finishProgress(run.summary.empty() ? dropped.statusText() : dropped.droppedLine() + run.summary);
}
