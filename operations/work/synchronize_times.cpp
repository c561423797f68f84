#include "operations/work/synchronize_times.h"

#include <cmath>

#include "formats/standard_file.h"
#include "core/operation_frame.h"
#include "operations/work/time_mapping.h"
#include "operations/work/work_files.h"
#include "platform/platform.h"
#include "core/app_state.h"
#include "core/language_texts.h"
#include "core/messages.h"
#include "core/text_ids.h"

namespace {


// A start outside the standard range stays outside it after the cut to an
// integer (the frame then drops the record).
long long truncatedStart(double value)
{
    const double cut = std::trunc(value);
    if (cut < 0) return -1;
    if (cut > kMaxStandardValue) return static_cast<long long>(kMaxStandardValue) + 1;
    return static_cast<long long>(cut);
}

}  // namespace

int readStandardLines(std::vector<StandardLine>& list, const std::string& path)
{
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

SyncRefusal canSynchronize(int recordCount, int oldFirst, int oldSecond)
{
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

void synchronizeTimes(const std::string& sourceStdPath, const std::string& resultStdPath,
                      int oldFirst, int newFirst, int newSecond, int oldSecond)
{
    if (oldFirst == oldSecond) {
        appState().outputModified = 0;
        showMessage(nullptr, synchronizeRefusalText(SyncRefusal::SameOldStarts), kTextNoChangesCaption,
                    Icon::Information, Buttons::Ok);
        return;
    }
    const double ratio = static_cast<double>(static_cast<long long>(newSecond) - newFirst) /
                         static_cast<double>(static_cast<long long>(oldSecond) - oldFirst);
    const auto stretch = [=](const StandardLine& record) {
        MappedTimes times;
        times.start = truncatedStart((static_cast<double>(record.start) - oldFirst) * ratio + newFirst);
        times.end = record.end != 0 ? static_cast<long long>(record.end) - record.start + times.start : 0;
        return times;
    };
    mapRecordTimes(sourceStdPath, resultStdPath, stretch, false);
}
