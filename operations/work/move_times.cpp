/*
 * Hands mapRecordTimes a function that shifts one record's times by delta.
 */
#include "operations/work/move_times.h"

#include "operations/work/time_mapping.h"

void moveTimes(const std::string& sourceStdPath, const std::string& resultStdPath, int delta)
{
    const auto shift = [delta](const StandardLine& record) {
        MappedTimes times;
        // Widened before adding, so that a large delta cannot overflow int.
        times.start = static_cast<long long>(record.start) + delta;
        times.end = record.end > 0 ? static_cast<long long>(record.end) + delta : 0;
        return times;
    };
    mapRecordTimes(sourceStdPath, resultStdPath, shift, delta == 0);
}
