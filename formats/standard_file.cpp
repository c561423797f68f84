#include "formats/standard_file.h"

#include <cstdlib>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include "core/app_state.h"

// ---- time units -------------------------------------------------------------

int toTpos(int hours, int minutes, int seconds)
{
    return hours * 36000 + minutes * 600 + seconds * 10;
}

// Expects a value of 0 or more and does not cap the hours, so a writer with a limited hour field
// has to check the range itself. For example 37234 leaves 1234 after the hour, then 34 after 2
// minutes, which is 3 seconds and 4 tenths.
ClockParts splitTpos(int value)
{
    ClockParts parts;
    if (value > 35999) {
        parts.hours = value / 36000;
        value %= 36000;
    }
    if (value >= 600) {
        parts.minutes = value / 600;
        value %= 600;
    }
    parts.seconds = value / 10;
    parts.tenths = value % 10;
    return parts;
}

// ---- one standard line ------------------------------------------------------

namespace {

// The decimal value of the field at `from` as atoi reads it: leading
// blanks, an optional sign, then digits up to the first other byte, no
// further than `length` bytes.
int decimalField(const std::string& line, std::size_t from, std::size_t length)
{
    // The standard file's own fields: seven digits.
    if (length == 7 && from + 7 <= line.size()) {
        const char* field = line.data() + from;
        bool allDigits = true;
        unsigned value = 0;  // unsigned: a byte that is no digit only wraps it
        for (int i = 0; i < 7; ++i) {
            const unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(field[i])) - '0';
            allDigits = allDigits && digit <= 9;
            value = value * 10 + digit;
        }
        if (allDigits) return static_cast<int>(value);
    }
    const std::size_t end = from + length < line.size() ? from + length : line.size();
    std::size_t i = from;
    while (i < end && (line[i] == ' ' || line[i] == '\t')) ++i;
    bool negative = false;
    if (i < end && (line[i] == '-' || line[i] == '+')) negative = line[i++] == '-';
    long long value = 0;
    for (; i < end && line[i] >= '0' && line[i] <= '9'; ++i) value = value * 10 + (line[i] - '0');
    return static_cast<int>(negative ? -value : value);
}

}  // namespace

StandardLine parseStandardLine(const std::string& line)
{
    StandardLine record;
    parseStandardLine(line, record);
    return record;
}

void parseStandardLine(const std::string& line, StandardLine& record)
{
    record.start = decimalField(line, 0, 7);
    record.end = decimalField(line, 8, 7);
    if (line.size() > 16)
        record.text.assign(line, 16, std::string::npos);
    else
        record.text.clear();
    record.event = takeEventReference(record.text);
}

namespace {

// Seven digits and "|" at `digits`, the value clamped to the field.
void writeStandardValue(char* digits, int value)
{
    if (value < 0) value = 0;
    if (value > kMaxStandardValue) value = kMaxStandardValue;
    digits[7] = '|';
    for (int i = 6; i >= 0; --i, value /= 10) digits[i] = static_cast<char>('0' + value % 10);
}

}  // namespace

void appendStandardValue(std::string& out, int value)
{
    char digits[8];
    writeStandardValue(digits, value);
    out.append(digits, sizeof digits);
}

std::string formatStandardValue(int value)
{
    std::string digits;
    appendStandardValue(digits, value);
    return digits;
}

namespace {

void appendStandardLine(std::string& line, int start, int end, const std::string& reference, const std::string& text)
{
    char values[16];
    writeStandardValue(values, start);
    writeStandardValue(values + 8, end);
    line.reserve(line.size() + sizeof values + reference.size() + text.size());
    line.append(values, sizeof values);
    line += reference;
    line += text;
}

std::string standardLine(int start, int end, const std::string& reference, const std::string& text)
{
    std::string line;
    appendStandardLine(line, start, end, reference, text);
    return line;
}

}  // namespace

void appendStandardLine(std::string& out, const StandardLine& record)
{
    if (record.event != kNoEvent) {
        appendStandardLine(out, record.start, record.end, eventReference(record.event), record.text);
        return;
    }
    const std::size_t textAt = out.size() + 16;
    appendStandardLine(out, record.start, record.end, std::string(), record.text);
    // As formatStandardLine: a text never reads as a reference.
    if (out.size() > textAt && out[textAt] == kEventMark) out[textAt] = ' ';
}

std::string formatStandardLine(int start, int end, const std::string& text)
{
    if (!text.empty() && text[0] == kEventMark)
        return standardLine(start, end, std::string(), withoutLeadingMark(text));
    return standardLine(start, end, std::string(), text);
}

std::string formatStandardLine(const StandardLine& record)
{
    if (record.event == kNoEvent) return formatStandardLine(record.start, record.end, record.text);
    return standardLine(record.start, record.end, eventReference(record.event), record.text);
}

std::string withoutEventReference(const std::string& line)
{
    if (line.size() <= 16) return line;
    std::string text = line.substr(16);
    if (takeEventReference(text) == kNoEvent) return line;
    return line.substr(0, 16) + text;
}

// ---- reading text lines -----------------------------------------------------

void LineReader::attach(std::FILE* file)
{
    // Bytes still buffered from an earlier file are dropped, and bytesRead_ counts from the point
    // where this file stands now.
    file_ = file;
    position_ = filled_ = 0;
    bytesRead_ = 0;
}

bool LineReader::fill()
{
    if (!file_) return false;
    filled_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    position_ = 0;
    return filled_ > 0;
}

// Joins a line across buffer refills until a line feed or kMaxLineBytes is reached; the rest of a
// longer line comes back as the next one. Last bytes without a line feed give false although they
// are in `line`, which is why a file needs the ending that ensureFinalLineEnd adds.
bool LineReader::next(std::string& line)
{
    line.clear();
    for (;;) {
        if (position_ == filled_ && !fill()) return false;
        const char* begin = buffer_.data() + position_;
        const std::size_t available = filled_ - position_;
        const std::size_t room = kMaxLineBytes - line.size();
        const std::size_t scan = available < room ? available : room;
        const void* lf = std::memchr(begin, '\n', scan);
        const std::size_t take = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - begin) + 1 : scan;
        line.append(begin, take);
        position_ += take;
        bytesRead_ += take;
        if (lf || line.size() == kMaxLineBytes) return true;
    }
}

void LineReader::stepBack(std::size_t count)
{
    if (position_ >= count) {
        position_ -= count;
    } else {
        // The stream stands at the end of the buffered block, so the unread bytes are added to the
        // step. With 1000 bytes filled, position 3 and a step of 10, it seeks back 1007. Emptying
        // the buffer makes the next read fetch from there.
        const long back = static_cast<long>(filled_ - position_ + count);
        std::fseek(file_, -back, SEEK_CUR);
        position_ = filled_ = 0;
    }
    bytesRead_ -= count;
}

// ---- files ------------------------------------------------------------------

File::File(const std::string& path, const char* mode) : file_(std::fopen(path.c_str(), mode))
{
    constexpr std::size_t kWriteBufferBytes = 65536;
    if (!file_ || std::strpbrk(mode, "wa+") == nullptr) return;
    buffer_.reset(new char[kWriteBufferBytes]);
    // setvbuf has to come before any other operation on the stream, and the buffer has to stay
    // alive until fclose.
    std::setvbuf(file_, buffer_.get(), _IOFBF, kWriteBufferBytes);
}

File& File::operator=(File&& other) noexcept
{
    if (this != &other) {
        // The old stream is closed while its buffer still exists, because fclose writes out what
        // is left in it.
        close();
        file_ = other.file_;
        buffer_ = std::move(other.buffer_);
        other.file_ = nullptr;
    }
    return *this;
}

// True means the stream took the bytes, which may still be in its buffer. A caller that must know
// they were written checks fflush afterwards.
bool File::write(const std::string& bytes)
{
    return file_ && std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size();
}

void File::close()
{
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

bool copyFileOver(const std::string& from, const std::string& to)
{
    File source(from, "rb");
    if (!source) return false;
    // Opening empties an existing target, so the two paths must name different files. A later
    // failure leaves a partial target behind.
    File target(to, "wb");
    if (!target) return false;
    std::vector<char> block(65536);
    std::size_t got;
    while ((got = std::fread(block.data(), 1, block.size(), source.get())) > 0)
        if (std::fwrite(block.data(), 1, got, target.get()) != got) return false;
    // fread gives 0 at the end of the file and on an error alike; only ferror tells them apart.
    if (std::ferror(source.get())) return false;
    return std::fflush(target.get()) == 0;
}

void removeFile(const std::string& path)
{
    std::remove(path.c_str());
}

// Paths are ANSI texts: the C library's calls take them as they are, where
// std::filesystem in the Windows build would convert them by another code
// page and miss a file whose path has a letter outside ASCII.
bool fileExists(const std::string& path)
{
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// A result of 0 stands for an empty file as well as for a missing one or a path that is no regular
// file.
unsigned long long fileSize(const std::string& path)
{
    struct stat status;
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return 0;
    return static_cast<unsigned long long>(status.st_size);
}

bool readFileBytes(const std::string& path, std::string& bytes)
{
    File file(path, "rb");
    if (!file) return false;
    bytes.clear();
    bytes.reserve(static_cast<std::size_t>(fileSize(path)));
    std::vector<char> block(65536);
    std::size_t got;
    while ((got = std::fread(block.data(), 1, block.size(), file.get())) > 0) bytes.append(block.data(), got);
    return true;
}

void ensureFinalLineEnd(const std::string& path)
{
    struct stat status;
    if (::stat(path.c_str(), &status) == 0) ::chmod(path.c_str(), (status.st_mode & 0777) | S_IWUSR);
    File file(path, "r+b");
    if (!file) return;
    int last = EOF;
    if (std::fseek(file.get(), -1, SEEK_END) == 0) last = std::fgetc(file.get());
    if (last != '\n') {
        std::fseek(file.get(), 0, SEEK_END);
        // A last CR already ends the line: it gets its LF.
        file.write(last == '\r' ? "\n" : "\r\n");
    }
}

// ---- work files ---------------------------------------------------------------

std::string tempFolder()
{
    const char* temp = std::getenv("TEMP");
    // A TEMP value under three characters counts as unset, and the current folder takes its place.
    if (temp && std::strlen(temp) >= 3) return temp;
    char current[kPathSize] = {};
    return ::getcwd(current, sizeof current) ? current : "";
}

std::string workFilePath(const char* literal)
{
    // The folder and the name are joined as they stand, so the literal has to begin with the
    // separator.
    std::string name = literal;
#ifndef _WIN32
    if (!name.empty() && name[0] == '\\') name[0] = '/';
#endif
    return fitTo(tempFolder() + name, kPathSize);
}

void standardPaths()
{
    AppState& state = appState();
    state.standardFile1 = workFilePath("\\_SL_TMP_STANDATD_FILE_1.tmp");
    state.standardFile2 = workFilePath("\\_SL_TMP_STANDATD_FILE_2.tmp");
    // Built from standardFile1, which must therefore be set first.
    state.headerFile = fitTo(state.standardFile1 + "HEARDER", kPathSize);
    state.outputStandardFile1 = workFilePath("\\_SL_TMP_STANDATD_OUTPUT_FILE_1.tmp");
    state.outputStandardFile2 = workFilePath("\\_SL_TMP_STANDATD_OUTPUT_FILE_2.tmp");
}

void outputPaths()
{
    AppState& state = appState();
    state.outputPath = workFilePath("\\_LSv1_0__TEMP_FILE.tmp");
    state.output2Path = workFilePath("\\_LSv1_0__TEMP2_FILE.tmp");
}

bool RecordReader::next(StandardLine& record)
{
    if (!lines_.next(line_)) return false;
    parseStandardLine(line_, record);
    return true;
}
