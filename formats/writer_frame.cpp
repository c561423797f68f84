#include "formats/writer_frame.h"

#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "core/app_state.h"
#include "core/config_store.h"
#include "core/language_texts.h"
#include "core/messages.h"
#include "core/operation_frame.h"
#include "core/text_encoding.h"
#include "core/text_ids.h"
#include "formats/encoded_files.h"
#include "formats/frame_rate_record.h"
#include "formats/refusal.h"

namespace {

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

// Standard lines one ahead of the record in hand, for the next record's start.
class LinesWithLookahead {
public:
    explicit LinesWithLookahead(LineReader& lines) : lines_(lines) {}

    bool next(std::string& line)
    {
        if (!hasAhead_) return lines_.next(line);
        line.swap(ahead_);
        hasAhead_ = false;
        return true;
    }
    // The line after the one in hand; null at end of file.
    const std::string* peek()
    {
        if (!hasAhead_) hasAhead_ = lines_.next(ahead_);
        return hasAhead_ ? &ahead_ : nullptr;
    }

private:
    LineReader& lines_;
    std::string ahead_;
    bool hasAhead_ = false;
};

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

    if (call.showProgress == 1) {
        appState().outputModified = 0;
        startProgressWindow();
    }
    const unsigned long long size = fileSize(call.standardPath);
    if (rules.startsWithHeader && !continueHeader) output.write(rules.builtInHeader);

    LineReader lines(input.get());
    LinesWithLookahead standardLines(lines);
    const auto convertedStart = [&](const std::string& standardLine) {
        const int start = parseStandardLine(standardLine).start;
        return convert ? convertValue(start, factor, rules.conversion) : start;
    };
    std::string line;
    StandardLine record;  // its text's memory kept from one record to the next
    RecordPosition position;
    int subtitles = 0;  // records written but a MicroDVD frame-rate line
    // Records go to the output in large pieces, not one call each.
    std::string pending;
    constexpr std::size_t kPendingBytes = 32768;
    for (; position.lineIndex < rules.lineLimit && standardLines.next(line); ++position.lineIndex) {
        parseStandardLine(line, record);
        if (convert) {
            record.start = convertValue(record.start, factor, rules.conversion);
            if (record.end > 0) record.end = convertValue(record.end, factor, rules.conversion);
        }
        if (rules.givesMissingEnds && record.end == 0) {
            const std::string* next = position.lineIndex + 1 < rules.lineLimit ? standardLines.peek() : nullptr;
            record.end = missingEnd(record, next ? convertedStart(*next) : -1);
        }
        if (const RecordBytes bytes = rules.formatRecord(record, position)) {
            pending += *bytes;
            if (pending.size() >= kPendingBytes) {
                output.write(pending);
                pending.clear();
            }
            ++position.recordsWritten;
            if (position.lineIndex > 0 || !isFrameRateRecord(record)) ++subtitles;
        } else if (!question.drop(kTextOutOfRange)) {
            // What was written so far stays in the output file.
            input.close();
            output.write(pending);
            finishOutput(output);
            abandonRun(call.showProgress);
            return WriteOutcome::Cancelled;
        }
        if (call.showProgress == 1) reportProgress(percentOf(lines.bytesRead(), size));
    }

    const bool cutAtLimit = position.lineIndex == rules.lineLimit && standardLines.peek() != nullptr;
    if (subtitles == 0) {
        // A file without a subtitle is no result, whatever header it would carry.
        input.close();
        output.close();
        removeFile(call.outputPath);
        abandonRun(call.showProgress);
        refuseEmptyResult(question.count());
        return WriteOutcome::NothingToWrite;
    }
    pending += rules.closingLines;
    output.write(pending);
    input.close();
    // The output holds the text as the program holds it: back into the
    // source's encoding, with its mark.
    if (!finishOutput(output) || !writeInEncoding(call.outputPath, appState().sourceEncoding)) {
        // A short output (a full disk) is no result; the standard file stays.
        showTempFileError();
        abandonRun(call.showProgress);
        return WriteOutcome::WriteFailed;
    }
    if (question.count() > 0) platform().notice(textWith(kTextRecordsDropped, {std::to_string(question.count())}));
    if (cutAtLimit) reportCut(textWith(kTextRecordsPastLimit, {std::to_string(rules.lineLimit)}));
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

int readingTime(const std::string& text)
{
    std::size_t body = text.size();
    if (body > 0 && text[body - 1] == '\n') --body;
    if (body > 0 && text[body - 1] == '\r') --body;
    const std::size_t chars = characterCount(text.substr(0, body), appState().sourceEncoding.isUnicode());
    return static_cast<int>(static_cast<float>(chars) * 0.5f + 8.0f);
}

int missingEnd(const StandardLine& record, long long nextStart)
{
    const long long latest = static_cast<long long>(record.start) + readingTime(record.text);
    const long long end = nextStart > record.start && nextStart < latest ? nextStart : latest;
    return end > INT_MAX ? INT_MAX : static_cast<int>(end);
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

namespace {

// The digits of `value` (with its sign) ending just before `end`; returns
// where they begin.
char* decimalBefore(char* end, int value)
{
    // In unsigned arithmetic, so that INT_MIN has its digits too.
    unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
        *--end = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    if (value < 0) *--end = '-';
    return end;
}

// appendPadded into a buffer: returns the end of what it wrote.
char* putPadded(char* out, int value, int width)
{
    if (value < 0 || value >= 100) {
        char digits[12];
        char* const digitsEnd = digits + sizeof digits;
        const char* first = decimalBefore(digitsEnd, value);
        while (first < digitsEnd) *out++ = *first++;
        return out;
    }
    if (value >= 10 || width == 2) *out++ = static_cast<char>('0' + value / 10);
    *out++ = static_cast<char>('0' + value % 10);
    return out;
}

}  // namespace

void appendDecimal(std::string& out, int value)
{
    char digits[12];
    const char* first = decimalBefore(digits + sizeof digits, value);
    out.append(first, digits + sizeof digits - first);
}

void appendPadded(std::string& out, int value, int width)
{
    char digits[12];
    out.append(digits, putPadded(digits, value, width) - digits);
}

namespace {

// "H:MM:SS" into a buffer of at least 35 bytes: returns the end of what it wrote.
char* putClockSeconds(char* out, const ClockParts& parts, int hourWidth)
{
    char* end = putPadded(out, parts.hours, hourWidth);
    *end++ = ':';
    end = putPadded(end, parts.minutes, 2);
    *end++ = ':';
    return putPadded(end, parts.seconds, 2);
}

}  // namespace

void appendClockSeconds(std::string& out, const ClockParts& parts, int hourWidth)
{
    char time[48];
    out.append(time, putClockSeconds(time, parts, hourWidth) - time);
}

void appendClockTime(std::string& out, const ClockParts& parts, int hourWidth, char fraction, const char* tenthsSuffix)
{
    // Four fields of at most 11 bytes each and their three separators.
    char time[48];
    char* end = putClockSeconds(time, parts, hourWidth);
    *end++ = fraction;
    end = putPadded(end, parts.tenths, 1);
    out.append(time, end - time);
    out += tenthsSuffix;
}

std::string clockTime(const ClockParts& parts, int hourWidth, char fraction, const char* tenthsSuffix)
{
    std::string time;
    appendClockTime(time, parts, hourWidth, fraction, tenthsSuffix);
    return time;
}

bool fitsClock(int value, int hourLimit)
{
    return value >= 0 && splitTpos(value).hours <= hourLimit;
}
