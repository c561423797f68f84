/*
 * Recognises a first record that declares a frame rate instead of holding a subtitle, and reads,
 * removes or restores it in standard files. All checks go through isFrameRateRecord on a parsed
 * line, so the functions agree on what counts as such a record. One function can strip the record
 * from a file and another can later put it back in front of a result, taking it from the file that
 * still has it.
 */
#include "formats/frame_rate_record.h"

#include <cstdlib>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Digits, optionally "." and at least one more digit.
bool isPlainDecimal(const std::string& text)
{
    // "25" ends after the first loop and passes, "23.976" passes through the second loop, while
    // ".5" and "23." fail for want of a digit on one side of the point.
    std::size_t i = 0;
    while (i < text.size() && isDigit(text[i])) ++i;
    if (i == 0) return false;
    if (i == text.size()) return true;
    if (text[i] != '.' || i + 1 == text.size()) return false;
    for (++i; i < text.size(); ++i)
        if (!isDigit(text[i])) return false;
    return true;
}

}  // namespace

bool isFrameRateRecord(const StandardLine& record, double* rate)
{
    if (record.start != 1 || record.end != 1) return false;
    // The record's text still carries its line end, which would fail the digit check.
    std::string text = record.text;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    if (!isPlainDecimal(text)) return false;
    const double value = std::strtod(text.c_str(), nullptr);
    // "0" and "0.0" are well-formed decimals but no usable rate, so they stay ordinary records.
    if (!(value > 0)) return false;
    if (rate) *rate = value;
    return true;
}

namespace {

// The first line of the standard file at `path` when it is a frame-rate
// record (with its line end); empty otherwise.
std::string frameRateLine(const std::string& path)
{
    File file(path, "rb");
    if (!file) return std::string();
    LineReader lines(file.get());
    std::string line;
    if (!lines.next(line) || !isFrameRateRecord(parseStandardLine(line))) return std::string();
    return line;
}

bool writeBytes(const std::string& path, const std::string& bytes)
{
    File output(path, "wb");
    // The flush brings out a write error that would otherwise stay hidden in the stream's buffer
    // until the file is closed.
    return output && output.write(bytes) && std::fflush(output.get()) == 0;
}

}  // namespace

double declaredFrameRate(const std::string& path)
{
    double rate = 0;
    const std::string line = frameRateLine(path);
    // frameRateLine returns only the line, so it is parsed once more to get the number.
    if (line.empty() || !isFrameRateRecord(parseStandardLine(line), &rate)) return 0;
    return rate;
}

std::string declaredFrameRateText(const std::string& path)
{
    std::string text = parseStandardLine(frameRateLine(path)).text;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

bool copyWithoutFrameRateRecord(const std::string& from, const std::string& to)
{
    std::string bytes;
    if (!readFileBytes(from, bytes)) return false;
    // Only a first line closed by a line feed is tested; without one the bytes are copied
    // unchanged.
    const std::size_t firstLineEnd = bytes.find('\n');
    if (firstLineEnd != std::string::npos && isFrameRateRecord(parseStandardLine(bytes.substr(0, firstLineEnd + 1))))
        bytes.erase(0, firstLineEnd + 1);
    return writeBytes(to, bytes);
}

bool prependFrameRateRecord(const std::string& from, const std::string& to)
{
    const std::string line = frameRateLine(from);
    // No record to restore counts as success, and `to` is left untouched.
    if (line.empty()) return true;
    std::string bytes;
    // The old content must be in memory before writeBytes opens the same path, since opening for
    // writing empties the file.
    return readFileBytes(to, bytes) && writeBytes(to, line + bytes);
}
