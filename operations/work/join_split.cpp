#include "operations/work/join_split.h"

#include <climits>
#include <cmath>

#include "core/app_state.h"
#include "core/language_texts.h"
#include "core/messages.h"
#include "core/operation_frame.h"
#include "core/text_ids.h"
#include "formats/encoded_files.h"
#include "formats/format_handler.h"
#include "formats/frame_rate_record.h"
#include "formats/refusal.h"
#include "formats/standard_file.h"
#include "operations/work/move_times.h"
#include "operations/work/stamp_line.h"
#include "operations/work/standard_file_functions.h"
#include "operations/work/work_files.h"

namespace {

int startOfRecord(int index, const std::string& path)
{
    if (index < 0) return 0;
    return parseTimes(readRecordAt(index, path)).start;
}

// (hours × 60 + minutes) × 60 + seconds, wide enough for any three ints.
long long clockSeconds(int hours, int minutes, int seconds)
{
    return (static_cast<long long>(hours) * 60 + minutes) * 60 + seconds;
}

// Truncated toward zero and held within int: an amount past the range still
// moves every record out of the standard file's times (the move then drops
// them under its question) instead of wrapping round.
int saturatedAmount(double amount)
{
    if (std::isnan(amount)) return 0;
    if (amount >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (amount <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(amount);
}

// The standard file of the join's second part: standardFile2, or, when a
// MicroDVD second file declares a frame rate, a copy without that line in
// `scratch` (the joined file keeps the first file's declaration, and says so
// when the two differ). Empty after a message when the copy fails.
std::string secondPartOfJoin(const std::string& scratch)
{
    const AppState& state = appState();
    if (!sourceIsFrameBased()) return state.standardFile2;
    const std::string second = declaredFrameRateText(state.standardFile2);
    if (second.empty()) return state.standardFile2;
    const std::string first = declaredFrameRateText(state.standardFile1);
    if (first.empty())
        showMessage(nullptr, textWith(kTextJoinSecondRateDropped, {second}), kTextWarningCaption, Icon::Warning,
                    Buttons::Ok);
    else if (declaredFrameRate(state.standardFile1) != declaredFrameRate(state.standardFile2))
        showMessage(nullptr, textWith(kTextJoinRatesDiffer, {first, second}), kTextWarningCaption, Icon::Warning,
                    Buttons::Ok);
    if (copyWithoutFrameRateRecord(state.standardFile2, scratch)) return scratch;
    showTempFileError();
    return std::string();
}

void writeInSourceFormat(const std::string& standardPath, const std::string& outputPath, int firstRecordIndex)
{
    FormatHandler* handler = appState().sourceReader;
    if (handler) handler->write(standardPath, outputPath, 1, 0, firstRecordIndex);
}

}  // namespace

bool secondSourceEncodingJoins(WindowHandle owner, const std::string& secondPath)
{
    const FileEncoding first = appState().sourceEncoding;
    const FileEncoding second = encodingOfFile(secondPath);
    if (first.isUnicode() == second.isUnicode()) return true;
    const std::string message =
        textWith(kTextJoinEncodingsDiffer, {encodingDescription(first), encodingDescription(second)});
    showMessage(owner, message, kTextErrorCaption, Icon::Error, Buttons::Ok);
    return false;
}

int joinReferenceTime()
{
    const std::string& first = appState().standardFile1;
    return startOfRecord(countRecords(first), first);
}

int splitReferenceTime(int firstSecondRecord)
{
    return startOfRecord(firstSecondRecord - 1, appState().standardFile1);
}

int splitRecordIndex(int selectedLine)
{
    const AppState& state = appState();
    const FormatHandler* handler = state.sourceReader;
    if (!handler || handler->linesPerRecord == 1) return selectedLine;
    return state.sourceReader->countRecordsInLines(selectedLine, state.sourcePath);
}

int clockAmountInTpos(int hours, int minutes, int seconds)
{
    return saturatedAmount(static_cast<double>(clockSeconds(hours, minutes, seconds)) * 10);
}

int clockAmountInFrames(int hours, int minutes, int seconds, double framesPerSecond)
{
    return tenthsInFrames(clockSeconds(hours, minutes, seconds) * 10, framesPerSecond);
}

int tenthsInFrames(long long tenths, double framesPerSecond)
{
    // Ten times any clock of int fields divides back to its seconds exactly.
    return saturatedAmount(static_cast<double>(tenths) / 10 * framesPerSecond);
}

void joinFiles(int amount)
{
    AppState& state = appState();
    beginResult(state.source2Cut);
    state.outputModified = 0;
    // outputStandardFile2 is free until the append writes the result there.
    const std::string second = secondPartOfJoin(state.outputStandardFile2);
    if (second.empty()) return;
    moveTimes(second, state.outputStandardFile1, amount);
    if (second != state.standardFile2) removeFile(second);
    if (state.outputModified == 0) return;
    appendStandardFile(state.standardFile1, state.outputStandardFile1, state.outputStandardFile2);
    removeFile(state.outputStandardFile1);
    if (state.outputModified == 0) return;
    applyAutoStamp(state.outputStandardFile2);
    writeInSourceFormat(state.outputStandardFile2, state.outputPath, 0);
}

void splitFile(int firstSecondRecord, int amount)
{
    AppState& state = appState();
    beginResult();
    if (!splitStandardFile(state.standardFile1, state.outputStandardFile1, state.outputStandardFile2,
                           firstSecondRecord))
        return;
    // The second part of a MicroDVD file declares the file's frame rate too.
    if (sourceIsFrameBased() && !prependFrameRateRecord(state.standardFile1, state.outputStandardFile2)) {
        showTempFileError();
        removeFile(state.outputStandardFile1);
        removeFile(state.outputStandardFile2);
        return;
    }
    applyAutoStamp(state.outputStandardFile1);
    writeInSourceFormat(state.outputStandardFile1, state.outputPath, 0);
    if (!fileExists(state.outputPath)) {
        // The writer made no first part (it would hold no subtitle) and said
        // so: a second part alone is no split.
        removeFile(state.outputStandardFile2);
        return;
    }

    // Negated wide: the lowest int has no int opposite.
    moveTimes(state.outputStandardFile2, state.outputStandardFile1, saturatedAmount(-static_cast<double>(amount)));
    removeFile(state.outputStandardFile2);
    if (state.outputModified == 0) return;
    applyAutoStamp(state.outputStandardFile1);
    writeInSourceFormat(state.outputStandardFile1, state.output2Path, firstSecondRecord);
    state.output2Modified = 1;
}
