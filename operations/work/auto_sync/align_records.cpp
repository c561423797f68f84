#include "operations/work/auto_sync/align_records.h"

#include <cmath>

#include "core/app_state.h"
#include "core/language_texts.h"
#include "core/messages.h"
#include "core/operation_frame.h"
#include "core/text_ids.h"
#include "formats/frame_rate_record.h"
#include "formats/refusal.h"
#include "operations/work/auto_sync/alignment_summary.h"
#include "operations/work/auto_sync/sound_file.h"
#include "operations/work/auto_sync/sound_reference.h"
#include "operations/work/auto_sync/subtitle_reference.h"
#include "operations/work/synchronize_times.h"
#include "operations/work/time_mapping.h"
#include "operations/work/work_files.h"

namespace {

constexpr double kAssumedFrameRate = 25.0;

void refuse(int textId, const std::string& body = std::string())
{
    platform().progressClose();
    showMessage(nullptr, body.empty() ? std::string(text(textId)) : body, kTextAutoSyncCaption, Icon::Warning,
                Buttons::Ok);
}

// The name messages give a file: without its folder.
std::string nameOf(const std::string& path)
{
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

// While the reference is read, the messages are about it.
class ReferenceSubject {
public:
    explicit ReferenceSubject(const std::string& path) { platform().setSubject(nameOf(path)); }
    ~ReferenceSubject() { platform().setSubject(appState().sourceTitle); }
    ReferenceSubject(const ReferenceSubject&) = delete;
    ReferenceSubject& operator=(const ReferenceSubject&) = delete;
};

// The reference as a signal; false after the user has been told why not.
bool readReference(const AlignRequest& request, ReferenceSignal& signal, double& filmFrameRate)
{
    const ReferenceSubject subject(request.referencePath);
    if (isSoundFile(request.referencePath)) {
        SoundReference sound;
        if (!readSoundReference(request.referencePath, sound)) return false;
        signal = std::move(sound.signal);
        filmFrameRate = sound.videoFrameRate;
        return true;
    }
    std::vector<TimedSpan> lines;
    if (!readSubtitleReference(request.referencePath, request.frameRate, lines)) {
        platform().progressClose();
        return false;
    }
    signal = subtitleSignal(lines);
    return true;
}

// How a time in ms becomes a value of the source's unit.
struct SourceUnit {
    double msPerUnit = 100;
    bool frames = false;
    bool fineDigits = false;  // the written file takes the finer digits back

    long long fromMs(long long ms) const
    {
        if (frames) return std::llround(static_cast<double>(ms) / msPerUnit);
        // The tenth the finer digits follow, or the nearest tenth.
        const long long shifted = fineDigits ? ms : ms + 50;
        return shifted >= 0 ? shifted / 100 : -((-shifted + 99) / 100);
    }
};

// The source's unit: tenths of a second (followed by finer digits in the
// written file where its format has them), or frames at the rate the file
// declares, the command names, the film has, or else 25 (with a notice).
SourceUnit sourceUnit(bool frameBased, int format, double declared, double named, double film)
{
    SourceUnit unit;
    unit.frames = frameBased;
    unit.fineDigits = !frameBased && holdsFineTimes(format);
    if (!frameBased) return unit;
    double rate = declared > 0 ? declared : named > 0 ? named : film;
    if (rate <= 0) {
        rate = kAssumedFrameRate;
        platform().notice(textWith(kTextAssumedFrameRate, {"25"}));
    }
    unit.msPerUnit = 1000.0 / rate;
    return unit;
}

// Moves the records of standardFile1 into outputStandardFile1: each start
// by its block, each length scaled by the ratio; `fine` are the times of the
// records after the frame-rate line, in order. What went into the result is
// kept in `written`.
void moveRecords(const Alignment& alignment, const std::vector<FineSpan>& fine, const SourceUnit& unit,
                 const std::string& summary, std::vector<WrittenRecord>& written)
{
    std::size_t next = 0;
    const auto move = [&](const StandardLine& record) {
        if (next >= fine.size()) return MappedTimes{record.start, record.end};
        const FineSpan& span = fine[next++];
        const double start = alignedTime(alignment, span.start);
        const long long startMs = std::llround(start);
        MappedTimes times;
        times.start = unit.fromMs(startMs);
        long long endMs = 0;
        if (record.end != 0) {
            endMs = std::llround(start + (span.end - span.start) * alignment.ratio);
            times.end = std::max<long long>(unit.fromMs(endMs), 1);
        }
        if (isStandardValue(times.start))
            written.push_back({static_cast<int>(times.start),
                               static_cast<int>(times.end),
                               {static_cast<double>(startMs), static_cast<double>(endMs)}});
        return times;
    };
    MappingRun run;
    run.progressShown = true;
    run.summary = summary;
    const AppState& state = appState();
    mapRecordTimes(state.standardFile1, state.outputStandardFile1, move, run);
}

}  // namespace

AlignResult alignRecords(const AlignRequest& request)
{
    AlignResult result;
    AppState& state = appState();
    state.outputModified = 0;
    std::vector<StandardLine> records;
    if (readStandardLines(records, state.standardFile1) < 0) return result;
    const bool frameBased = sourceIsFrameBased();
    double declared = 0;
    const std::size_t first = frameBased && !records.empty() && isFrameRateRecord(records.front(), &declared) ? 1 : 0;
    if (records.size() < first + 2) {
        showTextMessage(nullptr, kTextTooFewToAlign, kTextAutoSyncCaption, Icon::Warning, Buttons::Ok);
        return result;
    }

    startProgressWindow();
    ReferenceSignal signal;
    double filmFrameRate = 0;
    if (!readReference(request, signal, filmFrameRate)) return result;
    if (signal.onsets.empty()) {
        refuse(kTextNothingToAlignTo);
        return result;
    }

    const SourceUnit unit = sourceUnit(frameBased, state.sourceFormat, declared, request.frameRate, filmFrameRate);
    const std::vector<StandardLine> aligned(records.begin() + static_cast<long>(first), records.end());
    const std::vector<FineSpan> fine = fineRecordTimes(state.sourceFormat, state.sourcePath, aligned, unit.msPerUnit);
    std::vector<TimedSpan> lines;
    std::vector<double> starts;
    for (const FineSpan& span : fine) {
        lines.push_back({span.start, span.end > span.start ? span.end : span.start});
        starts.push_back(span.start);
    }
    const Alignment alignment = findAlignment(lines, signal, request.settings);
    if (!alignment.matches) {
        refuse(kTextReferenceOfAnotherFilm, textWith(kTextReferenceOfAnotherFilm, {percentText(alignment.confidence)}));
        return result;
    }
    result.summary = alignmentSummary(alignment, static_cast<int>(first) + 1, starts);
    moveRecords(alignment, fine, unit, shortSummary(result.summary), result.written);
    if (state.outputModified != 1) result.written.clear();
    return result;
}
