/*
 * Joins the second source to the first, or splits the source in two, working on standard files and
 * writing the results through the source's own format handler. Joining moves the second file's
 * times and then appends it to the first; splitting cuts the file, writes the first part, and
 * moves the second part back. After each move or append, outputModified tells whether to go on.
 */
#include "operations/join_split.h"

#include <climits>
#include <cmath>

#include "core/messages.h"
#include "core/text_ids.h"
#include "formats/encoded_files.h"
#include "formats/format_handler.h"
#include "formats/refusal.h"
#include "formats/standard_file.h"
#include "operations/move_times.h"
#include "operations/stamp_line.h"
#include "operations/standard_file_functions.h"
#include "core/app_state.h"

namespace {

int startOfRecord(int index, const std::string& path)
{
    // A negative index means there is no such record, so the reference time becomes 0.
    if (index < 0) return 0;
    return parseTimes(readRecordAt(index, path)).start;
}

// (hours × 60 + minutes) × 60 + seconds, wide enough for any three ints.
long long clockSeconds(int hours, int minutes, int seconds)
{
    // The cast comes before the first multiplication, so no step is done in int. 1, 2 and 3 give
    // (60 + 2) × 60 + 3 = 3723.
    return (static_cast<long long>(hours) * 60 + minutes) * 60 + seconds;
}

// Truncated toward zero and held within int: an amount past the range still
// moves every record out of the standard file's times (the move then drops
// them under its question) instead of wrapping round.
int saturatedAmount(double amount)
{
    // NaN compares false with both limits and would reach the cast, where its conversion to int is
    // undefined, so it is sorted out first.
    if (std::isnan(amount)) return 0;
    if (amount >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (amount <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(amount);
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
    // Only Unicode against non-Unicode is refused; two different encodings of the same kind pass.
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
    // The record just before the cut, which is the last one of the first part.
    return startOfRecord(firstSecondRecord - 1, appState().standardFile1);
}

int splitRecordIndex(int selectedLine)
{
    const AppState& state = appState();
    const FormatHandler* handler = state.sourceReader;
    if (!handler || handler->linesPerRecord == 1) return selectedLine;
    // The number of records in the lines before the selected one is also the zero-based index of
    // the record that starts there.
    return state.sourceReader->countRecordsInLines(selectedLine, state.sourcePath);
}

int clockAmountInTpos(int hours, int minutes, int seconds)
{
    // A tpos is a tenth of a second, so 3723 seconds become 37230.
    return saturatedAmount(static_cast<double>(clockSeconds(hours, minutes, seconds)) * 10);
}

int clockAmountInFrames(int hours, int minutes, int seconds, double framesPerSecond)
{
    // The fraction is dropped: 10 seconds at 23.976 give 239 frames.
    return saturatedAmount(static_cast<double>(clockSeconds(hours, minutes, seconds)) * framesPerSecond);
}

void joinFiles(int amount)
{
    AppState& state = appState();
    moveTimes(state.standardFile2, state.outputStandardFile1, amount);
    if (state.outputModified == 0) return;
    appendStandardFile(state.standardFile1, state.outputStandardFile1, state.outputStandardFile2);
    // The moved second file was needed only for the append, so it goes whether or not that worked.
    removeFile(state.outputStandardFile1);
    if (state.outputModified == 0) return;
    applyAutoStamp(state.outputStandardFile2);
    writeInSourceFormat(state.outputStandardFile2, state.outputPath, 0);
}

void splitFile(int firstSecondRecord, int amount)
{
    AppState& state = appState();
    if (!splitStandardFile(state.standardFile1, state.outputStandardFile1, state.outputStandardFile2,
                           firstSecondRecord))
        return;
    // The first part must be written out before the move below, which reuses its standard file for
    // the shifted second part.
    applyAutoStamp(state.outputStandardFile1);
    writeInSourceFormat(state.outputStandardFile1, state.outputPath, 0);

    // Negated wide: the lowest int has no int opposite.
    moveTimes(state.outputStandardFile2, state.outputStandardFile1, saturatedAmount(-static_cast<double>(amount)));
    removeFile(state.outputStandardFile2);
    if (state.outputModified == 0) return;
    applyAutoStamp(state.outputStandardFile1);
    writeInSourceFormat(state.outputStandardFile1, state.output2Path, firstSecondRecord);
    state.output2Modified = 1;
}
