#include "core/language_texts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

const char* const kMissingTextError = "Strange ERROR - langage file does NOT contain line that SL request !";

namespace {

constexpr int kTableSize = 2000;
constexpr std::size_t kLineLimit = 999;
constexpr std::size_t kResultAreaSize = 1000;

const std::string& missing()
{
    static const std::string error = kMissingTextError;
    return error;
}

std::vector<std::string> table;

// "\n" becomes CR LF and "\t" a blank and a TAB, in place; scanning goes on
// after the replaced pair.
void replaceEscapes(std::string& line)
{
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        if (line[i] != '\\') continue;
        if (line[i + 1] == 'n') {
            line[i] = '\r';
            line[i + 1] = '\n';
            ++i;
        } else if (line[i + 1] == 't') {
            line[i] = ' ';
            line[i + 1] = '\t';
            ++i;
        }
    }
}

// One line as the line area holds it (at most kLineLimit bytes, its CR LF
// the last two): its text after the five characters of its number.
void storeLine(const char* bytes, std::size_t size)
{
    std::string line(bytes, size >= 2 ? size - 2 : 0);
    replaceEscapes(line);
    line.erase(0, line.size() > 5 ? 5 : line.size());
    table.push_back(std::move(line));
}

bool readWholeFile(const std::string& path, std::string& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    char block[16384];
    std::size_t got;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0) bytes.append(block, got);
    std::fclose(file);
    return true;
}

}  // namespace

void loadTextsFromBytes(const std::string& bytes)
{
    table.clear();
    for (std::size_t from = 0; from < bytes.size() && static_cast<int>(table.size()) < kTableSize;) {
        const void* lineFeed = std::memchr(bytes.data() + from, '\n', bytes.size() - from);
        // An unfinished last line is dropped.
        if (!lineFeed) return;
        const std::size_t end = static_cast<std::size_t>(static_cast<const char*>(lineFeed) - bytes.data()) + 1;
        // A line too long for the line area keeps what fits; the rest of it,
        // up to its LF, is passed over, so every later text keeps its number.
        storeLine(bytes.data() + from, std::min(end - from, kLineLimit));
        from = end;
    }
}

bool loadTextsFromFile(const std::string& path)
{
    // Cleared before the file is opened, so a failure leaves no texts of an earlier language.
    table.clear();
    std::string bytes;
    if (!readWholeFile(path, bytes)) return false;
    loadTextsFromBytes(bytes);
    return true;
}

const char* text(int id)
{
    // Fixed areas, so a pointer handed out stays valid (and shows the newer
    // text once its area has been reused).
    thread_local char areas[2][kResultAreaSize];
    thread_local int next = 0;
    char* area = areas[next];
    next ^= 1;
    // Numbers below 1, from 2000 up or beyond the loaded lines get the error text, never a null
    // pointer.
    const bool known = id >= 1 && id < kTableSize && id <= static_cast<int>(table.size());
    const std::string& found = known ? table[static_cast<std::size_t>(id - 1)] : missing();
    // Leaves room for the final zero: at most 999 characters are copied.
    const std::size_t length = found.size() < kResultAreaSize ? found.size() : kResultAreaSize - 1;
    found.copy(area, length);
    area[length] = '\0';
    return area;
}

std::string fillPlaceholders(const std::string& pattern, const std::vector<std::string>& values)
{
    std::string filled;
    std::size_t next = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool mark = pattern[i] == '%' && i + 1 < pattern.size() &&
                          (pattern[i + 1] == 'd' || pattern[i + 1] == 's');
        if (mark && next < values.size()) {
            filled += values[next++];
            ++i;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}

void freeTexts()
{
    table.clear();
    table.shrink_to_fit();
}

unsigned textCodePage()
{
    // A file with fewer than 391 texts has no mark to read.
    if (kCodePageMarkText > static_cast<int>(table.size())) return kDefaultCodePage;
    const std::string& mark = table[kCodePageMarkText - 1];
    static const std::string prefix = "//code page ";
    if (mark.compare(0, prefix.size(), prefix) != 0) return kDefaultCodePage;
    unsigned value = 0;
    std::size_t digits = 0;
    // Reads up to six digits and stops at the first other character: "//code page 1250" builds 1,
    // 12, 125, 1250. No digits, or a value of 0, gives the default.
    for (std::size_t i = prefix.size(); i < mark.size() && digits < 6; ++i, ++digits) {
        if (mark[i] < '0' || mark[i] > '9') break;
        value = value * 10 + static_cast<unsigned>(mark[i] - '0');
    }
    return digits == 0 || value == 0 ? kDefaultCodePage : value;
}

int loadedTextCount()
{
    return static_cast<int>(table.size());
}

std::string textWith(int id, const std::vector<std::string>& values)
{
    return fillPlaceholders(text(id), values);
}
