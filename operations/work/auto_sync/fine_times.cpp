#include "operations/work/auto_sync/fine_times.h"

#include <cmath>
#include <cstdio>

#include "formats/encoded_files.h"
#include "formats/format_handler.h"
#include "formats/line_fields.h"

using namespace line_fields;

namespace {

// Where a time's finer digits stand in a time line, and how many there are.
struct Fraction {
    std::size_t at = 0;
    int digits = 0;  // 3: milliseconds, 2: hundredths
};

// The clock time (h, m, s) read at the given positions of the line, in ms.
double clockMs(const std::string& line, std::size_t hoursAt, std::size_t hourDigits)
{
    const long long hours = digitField(line, hoursAt, hoursAt + hourDigits);
    const long long minutes = digitField(line, hoursAt + hourDigits + 1, hoursAt + hourDigits + 3);
    const long long seconds = digitField(line, hoursAt + hourDigits + 4, hoursAt + hourDigits + 6);
    return static_cast<double>((hours * 60 + minutes) * 60 + seconds) * 1000.0;
}

// The two times of a time line: where each begins and its layout.
struct TimeLine {
    std::size_t startHours = 0, endHours = 0;
    std::size_t hourDigits = 2;
    Fraction startFraction, endFraction;
};

// "hh:mm:ss,mmm --> hh:mm:ss,mmm"
bool srtLayout(const std::string& line, TimeLine& times)
{
    if (!matches(line, "##:##:##,###.....##:##:##,###") || !matches(line, " --> ", 12)) return false;
    times = {0, 17, 2, {9, 3}, {26, 3}};
    return true;
}

// "hh:mm:ss.hh,hh:mm:ss.hh"
bool subViewer2Layout(const std::string& line, TimeLine& times)
{
    if (!matches(line, "##:##:##.##,##:##:##.##")) return false;
    times = {0, 12, 2, {9, 2}, {21, 2}};
    return true;
}

// "Dialogue: Marked=0,h:mm:ss.hh,h:mm:ss.hh," (one or two digits of hours)
bool ssaLayout(const std::string& line, TimeLine& times)
{
    if (!matches(line, "Dialogue: Marked=")) return false;
    const std::size_t first = line.find(',', 17);
    const std::size_t second = first == std::string::npos ? first : line.find(',', first + 1);
    const std::size_t third = second == std::string::npos ? second : line.find(',', second + 1);
    if (third == std::string::npos) return false;
    const std::size_t length = second - first - 1;
    if ((length != 10 && length != 11) || third - second - 1 != length) return false;
    const char* pattern = length == 10 ? "#:##:##.##" : "##:##:##.##";
    if (!matches(line, pattern, first + 1) || !matches(line, pattern, second + 1)) return false;
    const std::size_t hourDigits = length - 9;
    times = {first + 1, second + 1, hourDigits, {first + hourDigits + 8, 2}, {second + hourDigits + 8, 2}};
    return true;
}

bool layoutOf(int format, const std::string& line, TimeLine& times)
{
    switch (format) {
    case Srt: return srtLayout(line, times);
    case SubViewer2: return subViewer2Layout(line, times);
    case Ssa: return ssaLayout(line, times);
    default: return false;
    }
}

double fractionMs(const std::string& line, const Fraction& fraction)
{
    const double value = static_cast<double>(digitField(line, fraction.at, fraction.at + fraction.digits));
    return fraction.digits == 3 ? value : value * 10;
}

FineSpan lineTimes(const std::string& line, const TimeLine& times)
{
    return {clockMs(line, times.startHours, times.hourDigits) + fractionMs(line, times.startFraction),
            clockMs(line, times.endHours, times.hourDigits) + fractionMs(line, times.endFraction)};
}

// The standard value (tenths) of a time in ms, as the readers cut it.
long long tenthsOf(double ms)
{
    return static_cast<long long>(std::floor(ms / 100));
}

bool agrees(const FineSpan& fine, int start, int end)
{
    return tenthsOf(fine.start) == start && tenthsOf(fine.end) == end;
}

// The finer digits a time shows after its tenth (2 for ms, 1 for hundredths).
void writeFraction(std::string& line, const Fraction& fraction, double ms)
{
    const long long whole = static_cast<long long>(std::llround(ms));
    const long long rest = whole % 100;  // below the tenth, in ms
    if (rest < 0) return;
    if (fraction.digits == 3) {
        line[fraction.at + 1] = static_cast<char>('0' + rest / 10);
        line[fraction.at + 2] = static_cast<char>('0' + rest % 10);
    } else {
        line[fraction.at + 1] = static_cast<char>('0' + rest / 10);
    }
}

}  // namespace

bool holdsFineTimes(int format)
{
    return format == Srt || format == SubViewer2 || format == Ssa;
}

std::vector<FineSpan> fineRecordTimes(int format, const std::string& sourcePath,
                                      const std::vector<StandardLine>& records, double msPerUnit)
{
    std::vector<FineSpan> times;
    times.reserve(records.size());
    for (const StandardLine& record : records) times.push_back({record.start * msPerUnit, record.end * msPerUnit});
    if (!holdsFineTimes(format)) return times;
    // The lines of the text: a UTF-16 file's are not those of its bytes.
    std::string text;
    FileEncoding encoding;
    if (!readHeldText(sourcePath, text, encoding)) return times;
    LineReader reader(text);
    std::string line;
    std::size_t next = 0;
    // The time lines stand in the order of the records; a record without a
    // time line of its own (a stamp-line added to the standard file) keeps
    // its standard values, and a time line no record agrees with is passed.
    while (next < records.size() && reader.next(line)) {
        TimeLine layout;
        if (!layoutOf(format, line, layout)) continue;
        const FineSpan fine = lineTimes(line, layout);
        for (std::size_t k = next; k < records.size() && k < next + 2; ++k) {
            if (agrees(fine, records[k].start, records[k].end)) {
                times[k] = {fine.start, records[k].end == 0 ? 0.0 : fine.end};
                next = k + 1;
                break;
            }
        }
    }
    return times;
}

bool refineWrittenTimes(int format, const std::string& path, const std::vector<WrittenRecord>& records)
{
    if (!holdsFineTimes(format)) return true;
    // The written file is in its source's encoding: its text is refined and
    // written back in it.
    std::string bytes;
    FileEncoding encoding;
    if (!readHeldText(path, bytes, encoding)) return false;
    std::string refined;
    refined.reserve(bytes.size());
    std::size_t next = 0;
    std::size_t from = 0;
    while (from < bytes.size()) {
        std::size_t end = bytes.find('\n', from);
        end = end == std::string::npos ? bytes.size() : end + 1;
        std::string line = bytes.substr(from, end - from);
        TimeLine layout;
        if (next < records.size() && layoutOf(format, line, layout)) {
            const WrittenRecord& record = records[next];
            const FineSpan written = lineTimes(line, layout);
            if (agrees(written, record.start, record.end)) {
                writeFraction(line, layout.startFraction, record.fine.start);
                if (record.end != 0) writeFraction(line, layout.endFraction, record.fine.end);
                ++next;
            }
        }
        refined += line;
        from = end;
    }
    File out(path, "wb");
    return out && out.write(encoding.isUnicode() ? fileFromUtf8(refined, encoding) : refined);
}
