// The FAQ documents the build writes from resources/documents, read back by a
// small rich-text reader written apart from make_documents.py: each names the
// character set of its language's code page, decodes in that code page to
// exactly the paragraphs of its source, and is the document the language
// file's FAQ menu item opens.
#include <gtest/gtest.h>
#include <iconv.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Both roots come from the build as string literals, with no fallback. The finished documents are
// read from kBuild; their sources, the script and the language files are read from kSource.
const fs::path kBuild = SUBLIRA_BINARY_DIR;
const fs::path kSource = SUBLIRA_SOURCE_DIR;

// A file that cannot be opened gives an empty string, not an error, so a caller that needs the
// file has to check for that.
std::string slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Bytes in a Windows code page to UTF-8; false when a byte has no character there.
bool decode(const std::string& bytes, int codePage, std::string& text)
{
    iconv_t converter = iconv_open("UTF-8", ("CP" + std::to_string(codePage)).c_str());
    // iconv_open reports an unknown code page with the value -1, not with null. Nothing was opened
    // then, so there is nothing to close.
    if (converter == reinterpret_cast<iconv_t>(-1)) return false;
    // Four bytes for each input byte is the longest UTF-8 form, and the extra four leave room for
    // a letter written only by the second iconv call. The output therefore cannot run out of
    // space, and a failure means a bad byte.
    std::string out(bytes.size() * 4 + 4, '\0');
    char* in = const_cast<char*>(bytes.data());
    char* to = &out[0];
    std::size_t inLeft = bytes.size(), outLeft = out.size();
    bool whole = iconv(converter, &in, &inLeft, &to, &outLeft) != static_cast<std::size_t>(-1);
    // Windows-1255 may hold back a letter for the points that could follow it.
    whole = iconv(converter, nullptr, nullptr, &to, &outLeft) != static_cast<std::size_t>(-1) && whole;
    iconv_close(converter);
    // Appends rather than replaces, since a paragraph may be put together from several runs. What
    // was converted before a bad byte is added even when the result is false.
    text.append(out.data(), out.size() - outLeft);
    return whole;
}

void appendUtf8(std::string& text, unsigned long code)
{
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// What a word processor takes from the document: the code page and the font
// table's character sets, then each paragraph's text and direction.
struct RichText {
    int codePage = 0;
    // Gets an entry for each \fcharset met inside a font table, repeats included, so comparing it
    // with a one-element list also proves that there is just one.
    std::vector<int> charsets;
    std::vector<std::string> paragraphs;
    int rightToLeftParagraphs = 0;
    std::string fault;  // empty when the whole document was read
};

RichText readRichText(const std::string& rtf)
{
    RichText document;
    std::string pending;    // bytes in the code page, not yet decoded
    std::string paragraph;  // UTF-8
    bool rightToLeft = false;
    int depth = 0;
    int tableDepth = 0;  // the depth of the font or colour table being read, 0 outside
    std::size_t skipFallback = 0;
    auto flush = [&] {
        if (!decode(pending, document.codePage, paragraph) && document.fault.empty())
            document.fault = "bytes not in code page " + std::to_string(document.codePage);
        pending.clear();
    };
    if (rtf.rfind("{\\rtf1", 0) != 0) document.fault = "no {\\rtf1 opening";
    for (std::size_t i = 0; i < rtf.size() && document.fault.empty(); ++i) {
        const char c = rtf[i];
        // Text counts only directly inside the outermost group. Font names and anything else in a
        // nested group are left out.
        const bool inText = depth == 1 && tableDepth == 0;
        if (c == '{' || c == '}') {
            depth += c == '{' ? 1 : -1;
            if (depth < 0) document.fault = "a group closed twice at byte " + std::to_string(i);
            // Font entries are groups inside the table's group. With the table at depth 2, closing
            // an entry returns to 2 and the table goes on; closing the table itself gives 1 and
            // ends it.
            if (depth < tableDepth) tableDepth = 0;
        } else if (c == '\\' && i + 1 < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[i + 1]))) {
            std::size_t end = i + 1;
            while (end < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[end]))) ++end;
            const std::string word = rtf.substr(i + 1, end - i - 1);
            const std::size_t numberStart = end;
            if (end < rtf.size() && rtf[end] == '-') ++end;
            while (end < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[end]))) ++end;
            const long number = end > numberStart ? std::atol(rtf.c_str() + numberStart) : 0;
            // One blank after a control word belongs to the word: "\b Za" yields "Za". A second
            // blank would be text.
            if (end < rtf.size() && rtf[end] == ' ') ++end;
            // Stops on the last byte of the word, because the loop's own ++i then moves to the
            // byte after it.
            i = end - 1;
            // Words not named in this chain, such as \b or \f0, have no effect on the result.
            if (word == "fonttbl" || word == "colortbl")
                tableDepth = depth;
            else if (word == "ansicpg")
                document.codePage = static_cast<int>(number);
            else if (word == "fcharset" && tableDepth)
                document.charsets.push_back(static_cast<int>(number));
            else if (word == "pard")
                rightToLeft = false;
            else if (word == "rtlpar")
                rightToLeft = true;
            else if (word == "u" && inText) {
                // The bytes gathered so far stand before this character, so they must be decoded
                // first or the order would be reversed.
                flush();
                // The number is a signed 16-bit value, so codes above 32767 are written as
                // negatives: -3 stands for 65533.
                appendUtf8(paragraph, static_cast<unsigned long>(number < 0 ? number + 65536 : number));
                skipFallback = 1;
            } else if (word == "par") {
                flush();
                document.paragraphs.push_back(paragraph);
                document.rightToLeftParagraphs += rightToLeft;
                paragraph.clear();
            }
        } else if (c == '\\' && i + 3 < rtf.size() && rtf[i + 1] == '\'') {
            const std::string hex = rtf.substr(i + 2, 2);
            if (!std::isxdigit(static_cast<unsigned char>(hex[0])) ||
                !std::isxdigit(static_cast<unsigned char>(hex[1])))
                document.fault = "a bad \\' escape at byte " + std::to_string(i);
            if (inText && !skipFallback) pending += static_cast<char>(std::stoi(hex, nullptr, 16));
            if (skipFallback) --skipFallback;
            i += 3;
        } else if (c == '\\' && i + 1 < rtf.size()) {
            // An escaped brace or backslash is plain text. Both branches step over it, so that it
            // is not counted as the start or end of a group.
            if (inText)
                pending += rtf[++i];
            else
                ++i;
        } else if (static_cast<unsigned char>(c) > 127) {
            document.fault = "a byte outside ASCII at byte " + std::to_string(i);
        } else if (c != '\r' && c != '\n' && inText) {
            if (skipFallback)
                --skipFallback;
            else
                pending += c;
        }
    }
    if (document.fault.empty() && depth != 0) document.fault = "groups left open at the end";
    // Only \par stores a paragraph, so text left in pending would otherwise vanish unnoticed.
    if (document.fault.empty() && !pending.empty()) document.fault = "text after the last paragraph";
    return document;
}

std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    // A blank text has to return here, since substr would throw if given npos as its start.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The source's paragraphs in UTF-8: the title, each question and each answer
// paragraph, its lines joined by one space.
std::vector<std::string> sourceParagraphs(const fs::path& source, int* questions = nullptr)
{
    std::vector<std::string> paragraphs;
    std::istringstream lines(slurp(source));
    std::string line;
    // True while an unmarked line continues the last paragraph. "A: one", "two", a blank line and
    // "three" give "one two" and "three".
    bool open = false;
    if (questions) *questions = 0;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("#", 0) == 0) continue;
        const bool marked = line.rfind("title:", 0) == 0 || line.rfind("Q:", 0) == 0 || line.rfind("A:", 0) == 0;
        if (line.rfind("Q:", 0) == 0 && questions) ++*questions;
        if (marked) {
            paragraphs.push_back(trimmed(line.substr(line.find(':') + 1)));
            // A question is a single line: an unmarked line after it starts a new paragraph, while
            // one after a title or an answer is joined on.
            open = line[0] != 'Q';
        } else if (trimmed(line).empty()) {
            open = false;
        } else if (open) {
            paragraphs.back() += " " + trimmed(line);
        } else {
            paragraphs.push_back(trimmed(line));
            open = true;
        }
    }
    return paragraphs;
}

struct FaqDocument {
    const char* name;
    // Has to begin with "faq_" and end in ".txt", with only letters, digits or underscores
    // between, because the test's name is cut out of it.
    const char* source;
    int codePage;
    int charset;
    bool rightToLeft;
};

// Rows with the same code page share a character set, such as 1250 with 238. The file names are
// matched exactly against text 0332 of the language files, so a spelling changed only here breaks
// that match.
const FaqDocument kDocuments[] = {
    {"FAQ-English.doc", "faq_english.txt", 1252, 0, false},
    {"FAQ-Estonian.doc", "faq_estonian.txt", 1257, 186, false},
    {"FAQ-Hebrew.doc", "faq_hebrew.txt", 1255, 177, true},
    {"FAQ-French.doc", "faq_french.txt", 1252, 0, false},
    {"FAQ-Slovenski.doc", "faq_slovenian.txt", 1250, 238, false},
    {"FAQ-Polski.doc", "faq_polish.txt", 1250, 238, false},
    {"FAQ-Turksh.doc", "faq_turkish.txt", 1254, 162, false},
    {"FAQ-German.doc", "faq_german.txt", 1252, 0, false},
    {"FAQ-Italian.doc", "faq_italian.txt", 1252, 0, false},
    {"FAQ-Espanol.doc", "faq_spanish.txt", 1252, 0, false},
    {"FAQ-GREEK.doc", "faq_greek.txt", 1253, 161, false},
    {"PMF-Catalan.doc", "faq_catalan.txt", 1252, 0, false},
    {"GYIK-Magyar.doc", "faq_hungarian.txt", 1250, 238, false},
    {"FAQ-Romana.doc", "faq_romanian.txt", 1250, 238, false},
};

// GoogleTest finds this through the argument's namespace, so it must stay beside FaqDocument.
// Without it a row would be printed as raw bytes.
void PrintTo(const FaqDocument& row, std::ostream* out)
{
    *out << row.name;
}

class FaqDocumentTest : public ::testing::TestWithParam<FaqDocument> {};

TEST_P(FaqDocumentTest, NamesItsCharsetAndDecodesToItsSource)
{
    const FaqDocument& row = GetParam();
    const std::string rtf = slurp(kBuild / row.name);
    ASSERT_FALSE(rtf.empty()) << row.name << " was not written";
    const RichText document = readRichText(rtf);
    // Stops here on a fault, since the fields of a document read only in part would add misleading
    // failures.
    ASSERT_EQ(document.fault, "") << row.name;
    EXPECT_EQ(document.codePage, row.codePage) << row.name;
    EXPECT_EQ(document.charsets, std::vector<int>{row.charset}) << row.name;

    int questions = 0, englishQuestions = 0;
    const fs::path sources = kSource / "resources" / "documents";
    const std::vector<std::string> expected = sourceParagraphs(sources / row.source, &questions);
    // Called only for its count of questions; the paragraphs are thrown away.
    sourceParagraphs(sources / "faq_english.txt", &englishQuestions);
    EXPECT_EQ(questions, englishQuestions) << row.source << " answers another set of questions than the English one";
    EXPECT_EQ(document.paragraphs, expected) << row.name;
    // Either every paragraph runs right to left or none does; a mixture fails.
    EXPECT_EQ(document.rightToLeftParagraphs, row.rightToLeft ? static_cast<int>(expected.size()) : 0) << row.name;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, FaqDocumentTest, ::testing::ValuesIn(kDocuments),
                         [](const ::testing::TestParamInfo<FaqDocument>& info) {
                             // For "faq_polish.txt", 14 characters long, this takes 14 - 8 = 6
                             // characters from position 4: "polish".
                             std::string name = info.param.source;
                             return name.substr(4, name.size() - 8);  // faq_NAME.txt
                         });

// The reader itself: it must see a letter outside the code page, a raw byte
// and an unbalanced group, or the table above proves nothing.
TEST(FaqRichTextReader, DecodesEscapesAndRefusesWhatAWordProcessorWouldShowWrongly)
{
    const RichText polish = readRichText(
        "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0\\fcharset238 Arial;}}"
        "\\pard\\rtlpar\\b Za\\'bf\\'f3\\'b3\\'e6 \\{x\\}\\par"
        "\\pard \\u1488?\\par}");
    EXPECT_EQ(polish.fault, "");
    EXPECT_EQ(polish.charsets, std::vector<int>{238});
    EXPECT_EQ(polish.paragraphs, (std::vector<std::string>{"Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 {x}", "\xD7\x90"}));
    EXPECT_EQ(polish.rightToLeftParagraphs, 1);

    EXPECT_NE(readRichText("{\\rtf1\\ansi\\ansicpg1250 Za\xBF\\par}").fault, "");  // a raw byte
    EXPECT_NE(readRichText("{\\rtf1\\ansi\\ansicpg1253 \\'d2\\par}").fault, "");   // 0xD2 is no letter in Greek
    // The closing brace is left out, so the depth is still 1 at the end.
    EXPECT_NE(readRichText("{\\rtf1\\ansi\\ansicpg1252 x\\par").fault, "");
}

// Every language file's FAQ item opens a document the build writes.
TEST(FaqDocuments, EachLanguageFileNamesAWrittenDocument)
{
    std::set<std::string> written;
    for (const FaqDocument& row : kDocuments) written.insert(row.name);
    int files = 0;
    for (const auto& entry : fs::directory_iterator(kSource / "resources" / "languages")) {
        if (entry.path().extension() != ".lan") continue;
        ++files;
        std::istringstream lines(slurp(entry.path()));
        std::string line;
        // Stops at text 0332 or at the end of the file. In the second case the line held does not
        // begin with that number, and the ASSERT below reports it.
        while (std::getline(lines, line) && line.rfind("0332:", 0) != 0) {
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        ASSERT_EQ(line.rfind("0332:", 0), 0u) << entry.path().filename() << " has no text 0332";
        const std::string name = line.substr(5);
        EXPECT_TRUE(written.count(name)) << entry.path().filename() << " opens " << name << ", which is not built";
        EXPECT_TRUE(fs::exists(kBuild / name)) << name;
    }
    // Without this, a directory with no language files would pass with nothing checked.
    EXPECT_GT(files, 1);
}

struct ScriptRun {
    int status = -1;
    std::string messages;
};

// The script's error output goes to a file in out, so that directory must exist beforehand. The
// paths stand in single quotes for the shell and must not contain one themselves.
ScriptRun makeDocuments(const fs::path& sources, const fs::path& out)
{
    const std::string command = "python3 '" + (kSource / "resources/documents/make_documents.py").string() + "' '" +
                                sources.string() + "' '" + out.string() + "' 2>'" + (out / "messages").string() + "'";
    const int raw = std::system(command.c_str());
    // system returns a wait status, not the exit code. A run that did not exit normally gives -1,
    // which no exit code can equal.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out / "messages")};
}

// A letter the document's code page cannot hold would come out as a wrong
// letter in every word processor: the build stops and names it, writing none
// of the documents.
TEST(FaqDocuments, LetterOutsideTheCodePageStopsTheBuild)
{
    // The process id keeps test runs at the same time apart, and remove_all clears what an earlier
    // run with the same id may have left.
    const fs::path work = fs::temp_directory_path() / ("faq_documents_test_" + std::to_string(::getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    fs::copy(kSource / "resources" / "documents", work / "sources", fs::copy_options::recursive);
    fs::create_directories(work / "out");
    // Changes the copy, not the source tree. The unnamed stream closes at the end of this
    // statement, so the added lines are in the file before it is read again.
    std::ofstream(work / "sources" / "faq_polish.txt", std::ios::app) << "\nQ: \xCE\xB1?\nA: x\n";
    int lines = 0;
    // The last LF ends the line "A: x", so the count is that line's number and the question with
    // the Greek letter is at lines - 1. The letter is the fourth character, after "Q", the colon
    // and a blank.
    for (const char c : slurp(work / "sources" / "faq_polish.txt")) lines += c == '\n';

    const ScriptRun run = makeDocuments(work / "sources", work / "out");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.messages.find("faq_polish.txt:" + std::to_string(lines - 1) +
                                ": column 4: character U+03B1 is not in Windows-1250"),
              std::string::npos)
        << run.messages;
    EXPECT_FALSE(fs::exists(work / "out" / "FAQ-Polski.doc"));
    // The English source has no such letter, so its absence shows that one bad source holds back
    // other documents too.
    EXPECT_FALSE(fs::exists(work / "out" / "FAQ-English.doc"));
    fs::remove_all(work);
}

}  // namespace
