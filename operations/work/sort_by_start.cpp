/*
 * Sorts a standard file's records by start time and counts the pairs that were out of order.
 * sortByStart reads the records into memory, sets a frame-rate line aside and passes the rest to
 * sortRecordsByStart, which sorts a list of indices and only then moves the records themselves.
 * The count decides the outcome: zero removes the result file, anything else writes the records
 * and reports the number.
 */
#include "operations/work/sort_by_start.h"

#include "core/app_state.h"
#include "core/language_texts.h"
#include "core/operation_frame.h"
#include "core/text_ids.h"
#include "formats/frame_rate_record.h"
#include "operations/work/work_files.h"

namespace {

// Merge sort over record indices that counts, for every record taken from
// the right run, the records of the left run it overtakes.
class InversionSort {
public:
    InversionSort(const std::vector<StandardLine>& records, const std::function<void()>& onMovingMerge)
        : records_(records), onMovingMerge_(onMovingMerge), scratch_(records.size())
    {
    }

    long long sort(std::vector<std::size_t>& order) { return sortRange(order, 0, order.size()); }

private:
    long long sortRange(std::vector<std::size_t>& order, std::size_t begin, std::size_t end)
    {
        if (end - begin < 2) return 0;
        const std::size_t middle = begin + (end - begin) / 2;
        // The halves may run in either order: they use separate parts of order and scratch_.
        long long moves = sortRange(order, begin, middle) + sortRange(order, middle, end);
        return moves + merge(order, begin, middle, end);
    }

    long long merge(std::vector<std::size_t>& order, std::size_t begin, std::size_t middle, std::size_t end)
    {
        long long moves = 0;
        std::size_t left = begin, right = middle, out = begin;
        while (left < middle && right < end) {
            // The comparison must stay strict: on equal starts the left record goes first, which
            // keeps the sort stable and counts no move.
            if (records_[order[right]].start < records_[order[left]].start) {
                // The left run is sorted, so all its waiting records start later than this one.
                // For starts 10, 40 and 20, 30, both 20 and 30 overtake 40, which gives 2 moves.
                moves += static_cast<long long>(middle - left);
                scratch_[out++] = order[right++];
            } else {
                scratch_[out++] = order[left++];
            }
        }
        while (left < middle) scratch_[out++] = order[left++];
        while (right < end) scratch_[out++] = order[right++];
        std::copy(scratch_.begin() + static_cast<std::ptrdiff_t>(begin),
                  scratch_.begin() + static_cast<std::ptrdiff_t>(end),
                  order.begin() + static_cast<std::ptrdiff_t>(begin));
        if (moves > 0 && onMovingMerge_) onMovingMerge_();
        return moves;
    }

    // Held by reference, like the callback below: both must outlive the sorter.
    const std::vector<StandardLine>& records_;
    const std::function<void()>& onMovingMerge_;
    std::vector<std::size_t> scratch_;
};

}  // namespace

long long sortRecordsByStart(std::vector<StandardLine>& records, const std::function<void()>& onMovingMerge)
{
    std::vector<std::size_t> order(records.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    const long long moves = InversionSort(records, onMovingMerge).sort(order);
    // Without a move the order is still 0, 1, 2 and so on, so the records can stay untouched.
    if (moves == 0) return 0;
    std::vector<StandardLine> sorted;
    sorted.reserve(records.size());
    // Each index occurs once in order, so no record is moved from twice.
    for (std::size_t index : order) sorted.push_back(std::move(records[index]));
    records.swap(sorted);
    return moves;
}

void sortByStart(const std::string& sourceStdPath, const std::string& resultStdPath)
{
    AppState& state = appState();
    state.outputModified = 0;
    WorkPair files;
    if (!openWorkPair(sourceStdPath, resultStdPath, files)) return;
    startProgressWindow();
    platform().progressSetBarTitle(text(kTextNoProgressBar));

    RecordReader reader(files.input.get());
    std::vector<StandardLine> records = readRecords(reader, kInMemoryRecordLimit);
    // A MicroDVD file's frame-rate line is no subtitle: it stays the first
    // line, whatever starts at frame 0.
    std::vector<StandardLine> rateLine;
    if (sourceIsFrameBased() && !records.empty() && isFrameRateRecord(records.front())) {
        rateLine.push_back(std::move(records.front()));
        records.erase(records.begin());
    }
    const long long moves = sortRecordsByStart(records, [] { progressPulse(platform().progressWindow(), 0); });
    progressPulse(platform().progressWindow(), 1);

    if (moves == 0) {
        // Closed before the removal, because an open file may not be removable.
        files.close();
        removeFile(resultStdPath);
        finishProgress(text(kTextWorkDone));
        return;
    }
    // Holds one record at most, written ahead of the sorted ones to stay first.
    for (const StandardLine& record : rateLine) files.writeRecord(record);
    for (const StandardLine& record : records) files.writeRecord(record);
    if (!files.close()) {
        abandonRun(files, resultStdPath, true);
        return;
    }
    // Set only once close has succeeded; until then the 0 from the start stands.
    state.outputModified = 1;
    const std::string status = fillNumber(text(kTextSortMoves), moves);
    finishProgress(status + text(kTextWorkDone));
}
