#include "formats/writer_frame.h"

#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "core/operation_frame.h"
#include "core/text_ids.h"
#include "core/app_state.h"
#include "core/config_store.h"
#include "core/language_texts.h"
#include "core/messages.h"

namespace {

constexpr std::size_t kOutputBufferBytes = 65536;

// The header formats continue a copy of the captured header; every other
// output starts empty.
File openOutput(const std::string& outputPath, bool continueCapturedHeader)
{
    if (!continueCapturedHeader) return File(outputPath, "wb");
    // A header that cannot be copied must not leave an older output behind
    // to be continued: it counts as an output that cannot be opened.
    if (!copyFileOver(appState().headerFile, outputPath)) return File();
    return File(outputPath, "ab");
}

// Flushes and closes; false when any byte did not reach the file.
bool finishOutput(File& output)
{
    const bool written = std::fflush(output.get()) == 0 && !std::ferror(output.get());
    output.close();
    return written;
}

// A run that ends early: no result, and the progress window goes away.
void abandonRun(int showProgress)
{
    if (showProgress == 1) platform().progressClose();
    appState().outputModified = 0;
}

}  // namespace

int convertValue(int value, float factor, TimeConversion conversion)
{
    const float asFloat = static_cast<float>(value);
    // Each step is stored so that every build rounds it the same way.
    double result;
    if (conversion == TimeConversion::FramesToTenths) {
        const float quotient = asFloat / factor;
        result = static_cast<double>(quotient) * 10.0;
    } else {
        const float product = asFloat * factor;
        result = static_cast<double>(product) * 0.1;
    }
    if (std::isnan(result)) return 0;
    if (result >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (result <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(result);
}

WriteOutcome runWriter(const FormatHandler& handler, const WriterRules& rules, const WriteCall& call)
{
    // The out-of-range question, asked at most once per run.
    DroppedRecords question(call.showProgress == 1);
    const float factor = conversionFactor;
    conversionFactor = 1.0f;
    const bool convert = call.showProgress == 1 && factor != 1.0f;

    // Declared before the output file, which uses it until it is closed.
    std::vector<char> outputBuffer(kOutputBufferBytes);
    File input(call.standardPath, "rb");
    const bool continueHeader = rules.startsWithHeader && handler.headerCaptured == 1;
    File output;
    if (input) output = openOutput(call.outputPath, continueHeader);
    if (!input || !output) {
        input.close();
        output.close();
        showTempFileError();
        removeFile(appState().outputStandardFile1);
        return WriteOutcome::FilesFailed;
    }
    std::setvbuf(output.get(), outputBuffer.data(), _IOFBF, outputBuffer.size());

    if (call.showProgress == 1) {
        appState().outputModified = 0;
        startProgressWindow();
    }
    const unsigned long long size = fileSize(call.standardPath);
    if (rules.startsWithHeader && !continueHeader) output.write(rules.builtInHeader);

    LineReader lines(input.get());
    std::string line;
    RecordPosition position;
    for (; position.lineIndex < rules.lineLimit && lines.next(line); ++position.lineIndex) {
        StandardLine record = parseStandardLine(line);
        if (convert) {
            record.start = convertValue(record.start, factor, rules.conversion);
            if (record.end > 0) record.end = convertValue(record.end, factor, rules.conversion);
        }
        if (const RecordBytes bytes = rules.formatRecord(record, position)) {
            output.write(*bytes);
            ++position.recordsWritten;
        } else if (!question.drop(kTextOutOfRange)) {
            // What was written so far stays in the output file.
            input.close();
            finishOutput(output);
            abandonRun(call.showProgress);
            return WriteOutcome::Cancelled;
        }
        if (call.showProgress == 1) reportProgress(percentOf(lines.bytesRead(), size));
    }

    output.write(rules.closingLines);
    input.close();
    if (!finishOutput(output)) {
        // A short output (a full disk) is no result; the standard file stays.
        showTempFileError();
        abandonRun(call.showProgress);
        return WriteOutcome::WriteFailed;
    }
    if (call.deleteStandardAfter == 1) removeFile(call.standardPath);
    if (call.showProgress == 1) {
        appState().outputModified = 1;
        finishProgress(text(kTextWorkDone));
        // The finished window stays open until its OK; no later call of this
        // run may reach it.
        platform().progressDetach();
    }
    return WriteOutcome::Completed;
}

std::string formatted(const char* format, ...)
{
    std::vector<char> buffer(256);
    for (;;) {
        va_list arguments;
        va_start(arguments, format);
        const int length = std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
        va_end(arguments);
        if (length < 0) return std::string();
        if (static_cast<std::size_t>(length) < buffer.size()) return std::string(buffer.data(), length);
        buffer.resize(static_cast<std::size_t>(length) + 1);
    }
}

bool fitsClock(int value, int hourLimit)
{
    return value >= 0 && splitTpos(value).hours <= hourLimit;
}
