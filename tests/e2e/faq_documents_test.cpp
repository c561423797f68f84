// Each language's FAQ item opens that language's FAQ document in the system's
// word processor (no program is set up for .doc files in the test prefix), which shows every letter: the text read back from the word
// processor's edit control through the wide-character calls equals the
// document's source, paragraph by paragraph, in its right direction.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <richedit.h>

#include "shell/frame/command_ids.h"
#include "tests/e2e/help_viewer.h"
#include "tests/e2e/program_fixture.h"

using namespace e2e;

namespace {

// One row per translation. languageFile is a name in the product's languages folder, document a
// file in the product folder whose name also identifies the window to wait for, and source a UTF-8
// text under resources/documents that gives the expected paragraphs and the test's name.
struct LanguageFaq {
    const char* languageFile;
    const char* document;
    const char* source;
    bool rightToLeft;
};

const LanguageFaq kLanguages[] = {
    {"ENGLISH_language.lan", "FAQ-English.doc", "faq_english.txt", false},
    {"Eesti_keel.lan", "FAQ-Estonian.doc", "faq_estonian.txt", false},
    {"HEBREW_language.lan", "FAQ-Hebrew.doc", "faq_hebrew.txt", true},
    {"FRENCH_language.lan", "FAQ-French.doc", "faq_french.txt", false},
    {"SLOVENSKI_jezik.lan", "FAQ-Slovenski.doc", "faq_slovenian.txt", false},
    {"Jezyk_POLSKI.lan", "FAQ-Polski.doc", "faq_polish.txt", false},
    {"TURKSH_language.lan", "FAQ-Turksh.doc", "faq_turkish.txt", false},
    {"GERMAN_language.lan", "FAQ-German.doc", "faq_german.txt", false},
    {"ITALIAN_language.lan", "FAQ-Italian.doc", "faq_italian.txt", false},
    {"Espanol_language.lan", "FAQ-Espanol.doc", "faq_spanish.txt", false},
    {"GREEK_language.lan", "FAQ-GREEK.doc", "faq_greek.txt", false},
    {"Catalan_language.lan", "PMF-Catalan.doc", "faq_catalan.txt", false},
    {"MAGYAR_nyelv.lan", "GYIK-Magyar.doc", "faq_hungarian.txt", false},
    {"Romana_language.lan", "FAQ-Romana.doc", "faq_romanian.txt", false},
};

void PrintTo(const LanguageFaq& row, std::ostream* out)
{
    *out << row.document;
}

// The source tree as the driver sees it under Wine, through the Z: drive.
std::string sourcePath(const std::string& relative)
{
    std::string path = std::string("Z:") + SUBLIRA_SOURCE_DIR + "/" + relative;
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

// Carriage return counts as blank here because the source is read in binary mode, where getline
// leaves it at the end of each CRLF line.
std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\r");
    // A text of blanks alone must return here, since substr with npos as its start throws.
    if (first == std::string::npos) return {};
    // The last argument is a length, hence the + 1: for " ab\r" first is 1 and the last kept index
    // 2, giving 2 characters.
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The source's paragraphs (UTF-8): the title, each question, each answer
// paragraph with its lines joined by one space.
std::vector<std::string> sourceParagraphs(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> paragraphs;
    std::string line;
    // True while the last paragraph may still take the next plain line.
    bool open = false;
    while (std::getline(in, line)) {
        // A comment line leaves `open` alone, so one in the middle of an answer does not split the
        // paragraph.
        if (line.rfind("#", 0) == 0) continue;
        if (line.rfind("title:", 0) == 0 || line.rfind("Q:", 0) == 0 || line.rfind("A:", 0) == 0) {
            // Only the marker's own colon is cut: "Q: Why: this?" becomes "Why: this?".
            paragraphs.push_back(trimmed(line.substr(line.find(':') + 1)));
            // A title or an answer may run on over the following lines, but a question is one
            // line, so plain text right after it starts a new paragraph.
            open = line[0] != 'Q';
        } else if (trimmed(line).empty()) {
            open = false;
        } else if (open) {
            // `open` becomes true only after a push, so back() has an element. "A: one" followed
            // by "two" becomes "one two".
            paragraphs.back() += " " + trimmed(line);
        } else {
            paragraphs.push_back(trimmed(line));
            open = true;
        }
    }
    return paragraphs;
}

std::string utf8(const std::wstring& text)
{
    if (text.empty()) return {};
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &out[0], size, nullptr, nullptr);
    return out;
}

// The whole text of an edit control in another process, one entry a paragraph.
std::vector<std::string> shownParagraphs(HWND edit)
{
    DWORD_PTR length = 0;
    // The system copies text for WM_GETTEXTLENGTH and WM_GETTEXT between processes, so a local
    // buffer will do here, unlike for the format message below. The timeout keeps a hung editor
    // from blocking the test.
    SendMessageTimeoutW(edit, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length);
    // One more than the length, because the size given to WM_GETTEXT includes the terminating
    // null.
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(edit, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0]), SMTO_ABORTIFHUNG, 2000,
                        &copied);
    // `copied` leaves out the null, so this drops it together with any unused tail.
    text.resize(copied);
    std::vector<std::string> paragraphs;
    std::wistringstream lines(text);
    std::wstring line;
    // Splitting at the carriage return and dropping a leading line feed handles both "\r" and
    // "\r\n" endings: "a\r\nb" splits into "a" and "\nb", which becomes "b".
    while (std::getline(lines, line, L'\r')) {
        if (!line.empty() && line[0] == L'\n') line.erase(0, 1);
        if (!line.empty()) paragraphs.push_back(utf8(line));
    }
    return paragraphs;
}

// Whether the word processor lays the paragraph at the caret (the first, just
// after opening) from the right; the format block lives in its process.
bool firstParagraphRunsRightToLeft(HWND edit)
{
    // VM_OPERATION is needed to allocate and free in the other process, write to hand over cbSize,
    // and read to fetch the answer.
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processOf(edit));
    if (!process) return false;
    PARAFORMAT2 format{};
    // This has to be set before the block is copied across, since the control tells PARAFORMAT2
    // from the shorter PARAFORMAT by cbSize.
    format.cbSize = sizeof format;
    // EM_GETPARAFORMAT lies above WM_USER, so the system passes its pointer on unchanged; the
    // address must be valid in the editor's process.
    void* remote = VirtualAllocEx(process, nullptr, sizeof format, MEM_COMMIT, PAGE_READWRITE);
    bool rightToLeft = false;
    if (remote && WriteProcessMemory(process, remote, &format, sizeof format, nullptr)) {
        DWORD_PTR ignored = 0;
        SendMessageTimeoutW(edit, EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(remote), SMTO_ABORTIFHUNG, 2000,
                            &ignored);
        // The mask bit says that the direction was reported at all, the effect bit that it is
        // right to left; both are required.
        if (ReadProcessMemory(process, remote, &format, sizeof format, nullptr))
            rightToLeft = (format.dwMask & PFM_RTLPARA) && (format.wEffects & PFE_RTLPARA);
    }
    // MEM_RELEASE demands a size of 0, and the handle must still be open for it.
    if (remote) VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    return rightToLeft;
}

// Carries the wanted text into matchClassPart and the window out. classPart must be lower case,
// because the callback lowers the class name before it compares; found stays null without a match.
struct ChildSearch {
    const char* classPart;
    HWND found;
};

// Returning TRUE continues the enumeration and FALSE ends it, so the first match wins. A class
// such as "RichEdit20W" matches "richedit".
BOOL CALLBACK matchClassPart(HWND window, LPARAM parameter)
{
    auto* search = reinterpret_cast<ChildSearch*>(parameter);
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    CharLowerA(name);
    if (std::string(name).find(search->classPart) == std::string::npos) return TRUE;
    search->found = window;
    return FALSE;
}

// The test prefix has no program for .doc files, as a system without an
// office suite may not: Sublira falls back on the system's word processor.
class FaqDocumentTest : public ProgramTest, public ::testing::WithParamInterface<LanguageFaq> {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        RegDeleteKeyA(HKEY_CLASSES_ROOT, ".doc");
    }
};

TEST_P(FaqDocumentTest, WordProcessorShowsTheTranslatedDocument)
{
    const LanguageFaq& row = GetParam();
    const std::vector<std::string> expected =
        sourceParagraphs(sourcePath(std::string("resources/documents/") + row.source));
    ASSERT_GT(expected.size(), 20u) << "the source " << row.source << " was not read";
    ASSERT_TRUE(fileExists(productFolder() + "\\" + row.document));
    setProductValue("LANGUAGE", productFolder() + "\\languages\\" + row.languageFile);

    auto program = start();
    HWND frame = waitForFrame(*program);
    ASSERT_NE(frame, nullptr);
    postCommand(frame, IDM_FAQ);
    HWND editor = waitForWindowNaming(row.document, program->id());
    ASSERT_NE(editor, nullptr) << "the FAQ item opened no window on " << row.document;
    ChildSearch search{"richedit", nullptr};
    std::vector<std::string> shown;
    waitUntil([&] {
        EnumChildWindows(editor, matchClassPart, reinterpret_cast<LPARAM>(&search));
        shown = search.found ? shownParagraphs(search.found) : std::vector<std::string>{};
        return shown.size() >= expected.size();
    });
    ASSERT_NE(search.found, nullptr) << "the word processor has no rich-text control";
    EXPECT_EQ(shown, expected) << row.document;

    EXPECT_EQ(firstParagraphRunsRightToLeft(search.found), row.rightToLeft) << row.document;
    holdForScreenshot();
    endProcessOf(editor);
    closeAndExpectCleanExit(*program, frame);
}

INSTANTIATE_TEST_SUITE_P(EveryTranslation, FaqDocumentTest, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<LanguageFaq>& info) {
                             // "faq_estonian.txt" has 16 characters; from index 4, 16 - 8 = 8
                             // characters give "estonian".
                             std::string name = info.param.source;
                             return name.substr(4, name.size() - 8);
                         });

}  // namespace
