// Every translated language file against the English one. The program takes
// text K from line K, hands some texts to printf-style formatting and splits
// menu texts at the tab mark, so a translation must keep the English file's
// numbering, line ends and marks exactly; it must also decode in the code page
// its line 0391 names, and actually be translated.

#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#ifndef SUBLIRA_SOURCE_DIR
#define SUBLIRA_SOURCE_DIR "."
#endif

namespace {

namespace fs = std::filesystem;

constexpr int kLineCount = 600;
constexpr std::size_t kMaxLineBytes = 999;  // the loader cuts a longer line in two
constexpr int kCodePageLine = 391;
const char* const kEnglishFile = "ENGLISH_language.lan";
const std::set<int> kKnownCodePages = {1250, 1252, 1253, 1254, 1255, 1257};

// Texts that may stay as they are in any language: a button word most
// languages share, time-format labels, the font name, the unit's name, the FAQ
// document's file name, a format's name, the code-page mark and the end mark.
const std::set<int> kUntranslatedTexts = {20, 35, 110, 231, 236, 332, 373, kCodePageLine, 396, 600};
// At most this share of the other texts with letters may equal the English text.
constexpr double kMaxEnglishShare = 0.10;

fs::path languagesFolder()
{
    return fs::path(SUBLIRA_SOURCE_DIR) / "resources" / "languages";
}

std::string readBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The file's lines, each with its CR LF, split at LF as the loader splits them.
std::vector<std::string> splitLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        end = end == std::string::npos ? bytes.size() : end + 1;
        lines.push_back(bytes.substr(start, end - start));
        start = end;
    }
    return lines;
}

// The text of a line: after "NNNN:", without its CR LF.
std::string textOf(const std::string& line)
{
    std::string text = line.size() > 5 ? line.substr(5) : std::string();
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

std::string numbered(int id)
{
    char prefix[8];
    std::snprintf(prefix, sizeof prefix, "%04d:", id);
    return prefix;
}

// What a text must keep from the English one: its printf conversions in order,
// its line-break and tab marks, its accelerator marks.
struct Marks {
    std::vector<std::string> conversions;
    int lineBreaks = 0;
    int tabs = 0;
    int ampersands = 0;
    bool operator==(const Marks& other) const
    {
        return conversions == other.conversions && lineBreaks == other.lineBreaks && tabs == other.tabs &&
               ampersands == other.ampersands;
    }
};

std::ostream& operator<<(std::ostream& out, const Marks& marks)
{
    out << "{";
    for (const std::string& conversion : marks.conversions) out << conversion << " ";
    return out << "\\n x" << marks.lineBreaks << ", \\t x" << marks.tabs << ", & x" << marks.ampersands << "}";
}

// A '%' starts a conversion when width, precision and length are followed by a
// conversion letter ("%ld", "%.2f"), or is "%%"; any other '%' ("50% of")
// is shown as it is.
std::size_t conversionLength(const std::string& text, std::size_t at)
{
    if (at + 1 < text.size() && text[at + 1] == '%') return 2;
    std::size_t i = at + 1;
    while (i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.')) ++i;
    while (i < text.size() && (text[i] == 'l' || text[i] == 'h')) ++i;
    if (i < text.size() && std::string("sdicfuxXeEgGp").find(text[i]) != std::string::npos) return i + 1 - at;
    return 0;
}

Marks marksOf(const std::string& text)
{
    Marks marks;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == 't')) {
            ++(text[i + 1] == 'n' ? marks.lineBreaks : marks.tabs);
            i += 2;
        } else if (c == '%' && conversionLength(text, i) > 0) {
            const std::size_t length = conversionLength(text, i);
            marks.conversions.push_back(text.substr(i, length));
            i += length;
        } else {
            if (c == '&') ++marks.ampersands;
            ++i;
        }
    }
    return marks;
}

bool hasLetter(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

// An accelerator mark that stands before a character in English must do so in
// the translation too (never before a blank or at the end).
bool everyAmpersandMarksACharacter(const std::string& text)
{
    for (std::size_t at = text.find('&'); at != std::string::npos; at = text.find('&', at + 1))
        if (at + 1 >= text.size() || text[at + 1] == ' ') return false;
    return true;
}

// 0 when the line is not a code-page mark naming four digits.
int codePageOf(const std::string& text)
{
    const std::string mark = "//code page ";
    if (text.size() != mark.size() + 4 || text.compare(0, mark.size(), mark) != 0) return 0;
    const std::string digits = text.substr(mark.size());
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return 0;
    return std::stoi(digits);
}

// Empty when the bytes decode in the code page; otherwise where and why not.
std::string decodeFault(const std::string& bytes, int codePage)
{
    const std::string name = "CP" + std::to_string(codePage);
    iconv_t converter = iconv_open("UTF-8", name.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) return "iconv knows no " + name;
    std::string input = bytes;
    char* in = input.data();
    std::size_t inLeft = input.size();
    std::string fault;
    while (inLeft > 0 && fault.empty()) {
        char buffer[4096];
        char* out = buffer;
        std::size_t outLeft = sizeof buffer;
        if (iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1) && errno != E2BIG) {
            const std::size_t offset = input.size() - inLeft;
            const std::size_t lineNumber =
                1 + static_cast<std::size_t>(std::count(input.begin(), input.begin() + offset, '\n'));
            char where[96];
            std::snprintf(where, sizeof where, "byte 0x%02X at offset %zu (line %zu) is not %s",
                          static_cast<unsigned char>(input[offset]), offset, lineNumber, name.c_str());
            fault = where;
        }
    }
    iconv_close(converter);
    return fault;
}

std::vector<std::string> translatedFiles()
{
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(languagesFolder(), error)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".lan" && name != kEnglishFile) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(LanguageFileMarks, ReadsTheMarksTheProgramActsOn)
{
    struct Case {
        const char* text;
        std::vector<std::string> conversions;
        int lineBreaks, tabs, ampersands;
    };
    const Case cases[] = {
        {R"(There was %ld movements.\n\n)", {"%ld"}, 2, 0, 0},
        {"First 50% of file:", {}, 0, 0, 0},
        {"50 %% : %.2f %s %d %c", {"%%", "%.2f", "%s", "%d", "%c"}, 0, 0, 0},
        {R"(&Open...\tCtr+O)", {}, 0, 1, 1},
        {R"(back\slash \\n)", {}, 1, 0, 0},
        {"Open new file & discard changes ?", {}, 0, 0, 1},
    };
    for (const Case& c : cases) {
        const Marks marks = marksOf(c.text);
        EXPECT_EQ(marks.conversions, c.conversions) << c.text;
        EXPECT_EQ(marks.lineBreaks, c.lineBreaks) << c.text;
        EXPECT_EQ(marks.tabs, c.tabs) << c.text;
        EXPECT_EQ(marks.ampersands, c.ampersands) << c.text;
    }
    EXPECT_EQ(codePageOf("//code page 1250"), 1250);
    EXPECT_EQ(codePageOf("//spare line"), 0);
    EXPECT_EQ(codePageOf("//code page 12a0"), 0);
    EXPECT_EQ(decodeFault("caf\xE9", 1252), "");
    EXPECT_NE(decodeFault("caf\x81", 1252), "");  // 0x81 is undefined in Windows-1252
}

class LanguageFile : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        english = splitLines(readBytes(languagesFolder() / kEnglishFile));
        bytes = readBytes(languagesFolder() / GetParam());
        lines = splitLines(bytes);
        ASSERT_EQ(english.size(), static_cast<std::size_t>(kLineCount));
    }
    std::vector<std::string> english;
    std::string bytes;
    std::vector<std::string> lines;
};

TEST_P(LanguageFile, KeepsTheNumberingAndLineEnds)
{
    ASSERT_FALSE(bytes.empty()) << GetParam() << " cannot be read";
    EXPECT_NE(bytes.compare(0, 3, "\xEF\xBB\xBF"), 0) << "byte-order mark at the start";
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kLineCount));
    for (int k = 1; k <= kLineCount; ++k) {
        const std::string& line = lines[k - 1];
        EXPECT_EQ(line.compare(0, 5, numbered(k)), 0) << "line " << k << ": " << line;
        ASSERT_GE(line.size(), 2u) << "line " << k;
        EXPECT_EQ(line.substr(line.size() - 2), "\r\n") << "line " << k << " does not end in CR LF";
        EXPECT_EQ(line.find('\r'), line.size() - 2) << "stray CR in line " << k;
        EXPECT_LE(line.size(), kMaxLineBytes) << "line " << k << " would be cut in two";
    }
}

TEST_P(LanguageFile, KeepsTheMarksOfEveryEnglishText)
{
    const std::size_t count = std::min(lines.size(), english.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::string original = textOf(english[i]);
        const std::string translated = textOf(lines[i]);
        EXPECT_EQ(marksOf(translated), marksOf(original))
            << "line " << i + 1 << ": " << translated << "\n  English: " << original;
        if (everyAmpersandMarksACharacter(original)) {
            EXPECT_TRUE(everyAmpersandMarksACharacter(translated))
                << "line " << i + 1 << ": '&' before a blank or at the end: " << translated;
        }
    }
}

TEST_P(LanguageFile, NamesItsCodePageAndDecodesInIt)
{
    ASSERT_GE(lines.size(), static_cast<std::size_t>(kCodePageLine));
    const std::string mark = textOf(lines[kCodePageLine - 1]);
    const int codePage = codePageOf(mark);
    ASSERT_TRUE(kKnownCodePages.count(codePage))
        << "line 0391 is \"" << mark << "\", not \"//code page NNNN\" with NNNN one of "
        << "1250, 1252, 1253, 1254, 1255, 1257";
    EXPECT_EQ(decodeFault(bytes, codePage), "");
}

TEST_P(LanguageFile, IsTranslated)
{
    const std::size_t count = std::min(lines.size(), english.size());
    int compared = 0;
    std::vector<int> unchanged;
    for (std::size_t i = 0; i < count; ++i) {
        const int id = static_cast<int>(i) + 1;
        const std::string original = textOf(english[i]);
        if (kUntranslatedTexts.count(id) || !hasLetter(original) || original == "//spare line") continue;
        ++compared;
        if (textOf(lines[i]) == original) unchanged.push_back(id);
    }
    ASSERT_GT(compared, 0);
    std::string list;
    for (int id : unchanged) list += numbered(id) + textOf(english[id - 1]) + "\n";
    EXPECT_LE(unchanged.size(), static_cast<std::size_t>(compared * kMaxEnglishShare))
        << unchanged.size() << " of " << compared << " texts are still the English ones:\n"
        << list;
}

// A menu text's shortcut, after its tab mark, names the Ctrl key as the
// keyboards of the language label it ("Strg" on German ones).
TEST_P(LanguageFile, NamesTheControlKeyOfItsShortcutsAsItsKeyboardsDo)
{
    const std::string key = GetParam() == "GERMAN_language.lan" ? "Strg+" : "Ctrl+";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string text = textOf(lines[i]);
        const std::size_t tab = text.find("\\t");
        if (tab == std::string::npos) continue;
        const std::string shortcut = text.substr(tab + 2);
        // A key with a modifier ("Ctrl+O"), not a function key or a tab in a message.
        if (shortcut.find('+') == std::string::npos || shortcut.find(' ') != std::string::npos) continue;
        EXPECT_EQ(shortcut.compare(0, key.size(), key), 0) << "line " << i + 1 << ": " << text;
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(textOf(lines[i]).find("Ctr+"), std::string::npos) << "line " << i + 1;
}

// Single texts once found wrong, as they must read now.
TEST(LanguageFileTexts, ReadAsMended)
{
    struct Case {
        const char* file;
        int line;
        const char* text;
    };
    const Case cases[] = {
        {"Eesti_keel.lan", 351, "Arutelu &FOORUM\\tCtrl+F"},
        {"Jezyk_POLSKI.lan", 85, "&Otw\xf3rz...\\tCtrl+O"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = splitLines(readBytes(languagesFolder() / c.file));
        ASSERT_GE(lines.size(), static_cast<std::size_t>(c.line)) << c.file;
        EXPECT_EQ(textOf(lines[c.line - 1]), c.text) << c.file << " line " << c.line;
    }
}

std::string testName(const ::testing::TestParamInfo<std::string>& info)
{
    std::string name;
    for (char c : info.param) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// Files are added one language at a time; the suite checks those present.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LanguageFile);
INSTANTIATE_TEST_SUITE_P(Translations, LanguageFile, ::testing::ValuesIn(translatedFiles()), testName);

}  // namespace
