/*
 * Gives records new starts along straight lines through points that pair an old start with a new
 * one. synchronizeTimes turns its two pairs into a point list for synchronizeByPoints, which
 * checks the points, orders them, computes a ratio per segment and passes a mapping to
 * mapRecordTimes, where the files are read and written. The check has to come first, because the
 * arithmetic divides by the difference of two old starts. The two list readers serve callers that
 * need the records or starts in memory.
 */
#include "operations/work/synchronize_times.h"

#include <algorithm>
#include <cmath>

#include "core/app_state.h"
#include "core/language_texts.h"
#include "core/messages.h"
#include "core/operation_frame.h"
#include "core/text_ids.h"
#include "formats/standard_file.h"
#include "operations/work/time_mapping.h"
#include "operations/work/work_files.h"
#include "platform/platform.h"

namespace {

// A start outside the standard range stays outside it after the cut to an
// integer (the frame then drops the record).
long long truncatedStart(double value)
{
    // Cut before the range test, so -0.5 becomes zero and stays in range, while -1.2 becomes -1
    // and is out.
    const double cut = std::trunc(value);
    if (cut < 0) return -1;
    // Compared as a double, since converting a double too large for long long is undefined.
    if (cut > kMaxStandardValue) return static_cast<long long>(kMaxStandardValue) + 1;
    return static_cast<long long>(cut);
}

// (start - oldStart) x (newNext - newStart) / (oldNext - oldStart) + newStart,
// truncated toward zero: the ratio's double stands in for the exact fraction
// only where the integers could overflow, so that each point's own start is
// met exactly (a double ratio puts 417,500 -> 417,600 at 417,599).
long long stretchedStart(long long start, const SyncTimePoint& from, const SyncTimePoint& next, double ratio)
{
    // With 1000 -> 2000 and 3000 -> 5000, a start of 2000 gives moved 1000, newSpan 3000 and
    // oldSpan 2000; (3,000,000 + 4,000,000) / 2000 is 3500.
    const long long moved = start - from.oldStart;
    const long long newSpan = static_cast<long long>(next.newStart) - from.newStart;
    const long long oldSpan = static_cast<long long>(next.oldStart) - from.oldStart;
    long long product = 0;
    long long base = 0;
    long long numerator = 0;
    if (__builtin_mul_overflow(moved, newSpan, &product) ||
        __builtin_mul_overflow(static_cast<long long>(from.newStart), oldSpan, &base) ||
        __builtin_add_overflow(product, base, &numerator))
        return truncatedStart(static_cast<double>(moved) * ratio + from.newStart);
    // newStart is already in the numerator, so the whole value is truncated once: 10 - 1/2 gives
    // 9, where truncating the offset alone would give 10. oldSpan is not 0, because equal old
    // starts were refused, but it is negative when two points come in reverse order.
    const long long value = numerator / oldSpan;
    if (value < 0) return -1;
    return value > kMaxStandardValue ? static_cast<long long>(kMaxStandardValue) + 1 : value;
}

}  // namespace

int readStandardLines(std::vector<StandardLine>& list, const std::string& path)
{
    // Emptied before the open, so a failure does not leave the records of an earlier file in the
    // list.
    list.clear();
    File file(path, "rb");
    if (!file) {
        showTempFileError();
        return -1;
    }
    RecordReader reader(file.get());
    list = readRecords(reader, kRecordLimit);
    for (StandardLine& record : list) record.text = withoutLineEnd(record.text);
    return static_cast<int>(list.size());
}

int readStandardStarts(std::vector<int>& starts, const std::string& path)
{
    starts.clear();
    File file(path, "rb");
    if (!file) {
        showTempFileError();
        return -1;
    }
    RecordReader reader(file.get());
    forEachRecord(reader, kRecordLimit, [&starts](const StandardLine& record) { starts.push_back(record.start); });
    return static_cast<int>(starts.size());
}

SyncRefusal canSynchronize(int recordCount, int oldFirst, int oldSecond)
{
    // The record count is tested first, so with one record and equal starts the answer is
    // TooFewRecords.
    if (recordCount < 2) return SyncRefusal::TooFewRecords;
    if (oldFirst == oldSecond) return SyncRefusal::SameOldStarts;
    return SyncRefusal::None;
}

std::string synchronizeRefusalText(SyncRefusal refusal)
{
    switch (refusal) {
    case SyncRefusal::TooFewRecords: return text(kTextTooFewToSynchronize);
    case SyncRefusal::SameOldStarts: return text(kTextSameOldStarts);
    case SyncRefusal::None: break;
    }
    return std::string();
}

SyncRefusal canSynchronizeByPoints(int recordCount, const std::vector<SyncTimePoint>& points)
{
    // Compares every pair, since the points may come unsorted: with old starts 10, 30, 10 a check
    // of neighbours alone would miss the duplicate.
    if (recordCount < 2 || points.size() < 2) return SyncRefusal::TooFewRecords;
    for (std::size_t i = 0; i < points.size(); ++i)
        for (std::size_t j = i + 1; j < points.size(); ++j)
            if (points[i].oldStart == points[j].oldStart) return SyncRefusal::SameOldStarts;
    return SyncRefusal::None;
}

void synchronizeTimes(const std::string& sourceStdPath, const std::string& resultStdPath, int oldFirst, int newFirst,
                      int newSecond, int oldSecond)
{
    // Each pair is old start, then new start; note that the parameters name newSecond before
    // oldSecond.
    synchronizeByPoints(sourceStdPath, resultStdPath, {{oldFirst, newFirst}, {oldSecond, newSecond}});
}

void synchronizeByPoints(const std::string& sourceStdPath, const std::string& resultStdPath,
                         std::vector<SyncTimePoint> points)
{
    // The file has not been read yet, so a count of 2 is passed to satisfy the record test and
    // leave the decision to the points.
    const SyncRefusal refusal = canSynchronizeByPoints(2, points);
    if (refusal != SyncRefusal::None) {
        // mapRecordTimes, which otherwise resets this, is not reached on a refusal.
        appState().outputModified = 0;
        showMessage(nullptr, synchronizeRefusalText(refusal), kTextNoChangesCaption, Icon::Information, Buttons::Ok);
        return;
    }
    // Two points keep the order they were given in, as the dialog's two
    // panes do; more are taken in the order of their old starts.
    if (points.size() > 2)
        std::sort(points.begin(), points.end(),
                  [](const SyncTimePoint& a, const SyncTimePoint& b) { return a.oldStart < b.oldStart; });
    // One ratio for each neighbouring pair, with the differences taken in long long because two
    // ints can be too far apart for an int. stretchedStart uses it only when its integers
    // overflow.
    std::vector<double> ratios;
    for (std::size_t k = 0; k + 1 < points.size(); ++k)
        ratios.push_back(static_cast<double>(static_cast<long long>(points[k + 1].newStart) - points[k].newStart) /
                         static_cast<double>(static_cast<long long>(points[k + 1].oldStart) - points[k].oldStart));
    const auto stretch = [&points, &ratios](const StandardLine& record) {
        // With old starts 0, 1000 and 5000, a start of 400 uses segment 0 and 1000 uses segment 1.
        // 9000 stays in segment 1, because the first condition keeps segment + 1 a valid point.
        std::size_t segment = 0;
        while (segment + 2 < points.size() && record.start >= points[segment + 1].oldStart) ++segment;
        const SyncTimePoint& from = points[segment];
        MappedTimes times;
        times.start = stretchedStart(record.start, from, points[segment + 1], ratios[segment]);
        // An end of 0 means no end and must stay 0. Otherwise the duration is kept: 4000 to 5000
        // with a new start of 4500 ends at 5500.
        times.end = record.end != 0 ? static_cast<long long>(record.end) - record.start + times.start : 0;
        return times;
    };
    mapRecordTimes(sourceStdPath, resultStdPath, stretch, false);
}
