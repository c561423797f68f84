#include "operations/work/lengthen_short_lines.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/app_state.h"
#include "core/language_texts.h"
#include "core/messages.h"
#include "core/operation_frame.h"
#include "core/text_encoding.h"
#include "core/text_ids.h"
#include "formats/frame_rate_record.h"
#include "formats/standard_file.h"
#include "operations/work/work_files.h"

namespace {

constexpr float kFramesPerTpos = 2.5f;
// Bytes of a standard line before its text.
constexpr std::size_t kTimeFieldsBytes = 16;
// The run's times stay within this many units either way: well past any
// time of a standard file, so every comparison keeps its outcome, and far
// enough from the int limits that no sum of two of them overflows.
constexpr double kTimeCeiling = 100.0 * kMaxStandardValue;
// The notice for a record shown for exactly one unit less than nothing (its
// end just before its start, or the next record starting just before it).
const char* const kUnforeseenText = "Pavo nie przewidziales jakiejs mozliwosci !";
const char* const kUnforeseenCaption = "BLAD";

struct ShortLineRecord {
    StandardLine line;
    int lineCount = 1;    // display lines of the subtitle
    bool merged = false;  // joined into the record before it

    std::size_t bodyBytes() const { return line.text.size() - lineEndLength(line.text); }
    // Characters of the text without its line end; a Unicode file's text is
    // held as UTF-8, where a letter may take several bytes.
    std::size_t chars() const
    {
        return characterCount(line.text.substr(0, bodyBytes()), appState().sourceEncoding.isUnicode());
    }
};

struct RunSettings {
    float perChar;
    int base;
    bool hasEndTimes;
    bool joinAllowed;
    int maxLines;
    int maxChars;
};

ShortLineRecord withLineCount(StandardLine line)
{
    ShortLineRecord record;
    record.lineCount = 1 + static_cast<int>(std::count(line.text.begin(), line.text.end(), '|'));
    record.line = std::move(line);
    return record;
}

// A time from the settings' arithmetic, truncated toward zero and kept
// within the ceiling (a setting that is not a number counts as 0).
int truncatedTime(double value)
{
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::max(-kTimeCeiling, std::min(value, kTimeCeiling)));
}

int neededFor(std::size_t chars, const RunSettings& settings)
{
    return truncatedTime(static_cast<float>(chars) * settings.perChar + static_cast<float>(settings.base));
}

// The two texts, joined by "|", must still make a standard line the line
// rule reads back whole.
bool joinedLineFits(const ShortLineRecord& current, const ShortLineRecord& next)
{
    return kTimeFieldsBytes + current.bodyBytes() + 1 + next.line.text.size() <= kMaxLineBytes;
}

bool joinPermitted(const ShortLineRecord& current, const ShortLineRecord& next, const RunSettings& settings)
{
    if (!settings.joinAllowed) return false;
    if (current.lineCount + next.lineCount > settings.maxLines) return false;
    if (settings.maxChars != 0 && current.chars() + next.chars() > static_cast<std::size_t>(settings.maxChars))
        return false;
    return joinedLineFits(current, next);
}

// The joined subtitle is a new one: it has no source event of its own.
void merge(ShortLineRecord& current, ShortLineRecord& next)
{
    current.line.text = withoutLineEnd(current.line.text) + "|" + next.line.text;
    current.line.event = kNoEvent;
    current.lineCount += next.lineCount;
    next.merged = true;
}

// Repairs records[k] against its successors; true when it changed.
bool repairRecord(std::vector<ShortLineRecord>& records, std::size_t k, const RunSettings& settings)
{
    ShortLineRecord& current = records[k];
    ShortLineRecord& next = records[k + 1];
    const int start = current.line.start;
    const int end = current.line.end;
    const int available = (end == 0 ? next.line.start : std::min(end, next.line.start)) - start;
    if (available == -1) platform().messageBox(nullptr, kUnforeseenText, kUnforeseenCaption, Icon::None, Buttons::Ok);
    const int needed = neededFor(current.chars(), settings);
    if (available >= needed) return false;

    if (settings.hasEndTimes && static_cast<long long>(start) + needed <= next.line.start) {
        current.line.end = start + needed;
        return true;
    }
    if (!joinPermitted(current, next, settings)) return false;
    const int neededJoined = truncatedTime(static_cast<float>(next.chars()) * settings.perChar +
                                           static_cast<float>(static_cast<long long>(needed) + settings.base));
    if (k + 2 >= records.size()) {
        merge(current, next);
        current.line.end = 0;
        return true;
    }
    const StandardLine& after = records[k + 2].line;
    const int limit = (end != 0 ? after.end : after.start) - start;
    if (neededJoined > limit) return false;
    const int nextEnd = next.line.end;
    merge(current, next);
    current.line.end = nextEnd;
    return true;
}

}  // namespace

void lengthenShortLines(const std::string& sourceStdPath, const std::string& resultStdPath, int hasEndTimes,
                        float tposPerChar, int baseTpos, int joinAllowed, int maxLines, int maxChars)
{
    AppState& state = appState();
    state.outputModified = 0;
    {
        showTextMessage(nullptr, kTextLengthenNotice, kTextWarningCaption, Icon::None, Buttons::Ok);
    }
    RunSettings settings{tposPerChar, truncatedTime(baseTpos), hasEndTimes != 0, joinAllowed != 0, maxLines, maxChars};
    if (sourceIsFrameBased()) {
        settings.base = truncatedTime(static_cast<float>(baseTpos) * kFramesPerTpos);
        settings.perChar = tposPerChar * kFramesPerTpos;
    }

    WorkPair files;
    if (!openWorkPair(sourceStdPath, resultStdPath, files)) return;
    startProgressWindow();
    RecordReader reader(files.input.get());
    std::vector<ShortLineRecord> records;
    for (StandardLine& line : readRecords(reader, kInMemoryRecordLimit))
        records.push_back(withLineCount(std::move(line)));

    long changes = 0;
    // A MicroDVD frame-rate line is no subtitle: it keeps its frame 1.
    const bool declaresRate = sourceIsFrameBased() && !records.empty() && isFrameRateRecord(records[0].line);
    for (std::size_t k = declaresRate ? 1 : 0; k + 1 < records.size(); ++k) {
        if (!records[k].merged && repairRecord(records, k, settings)) ++changes;
        reportProgress(static_cast<unsigned>((k + 2) * 100 / records.size()));
    }

    if (changes == 0) {
        files.close();
        removeFile(resultStdPath);
        finishProgress(text(kTextWorkDone));
        return;
    }
    for (const ShortLineRecord& record : records)
        if (!record.merged) files.writeRecord(record.line);
    if (!files.close()) {
        abandonRun(files, resultStdPath, true);
        return;
    }
    state.outputModified = 1;
    const std::string status = fillNumber(text(kTextLengthenChanges), changes);
    finishProgress(status + text(kTextWorkDone));
}
