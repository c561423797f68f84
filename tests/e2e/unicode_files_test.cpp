// UTF-8 and UTF-16 subtitle files in the program, under the English
// language (code page 1252, which holds neither the Polish nor the Greek
// letters): listed in their own letters, read back through the wide list
// messages; a shift saved over the source keeps the mark and the text byte
// for byte; a UTF-16 file with CR LF gets no line-end question; the
// information window names the encoding.
#include "operations/file_information/file_information_dialog_ids.h"
#include "operations/move_time/move_time_dialog_ids.h"
#include "operations/stamp_line/stamp_line_dialog_ids.h"
#include "operations/synchronize/synchronize_dialog_ids.h"
#include "tests/e2e/command_dialog_fixture.h"
#include "tests/e2e/command_dialog_support.h"

using namespace e2e;
using namespace documents;

namespace {

// These are the three bytes of the UTF-8 byte-order mark. It is kept out of the texts below so
// that each case can put it in front of both the input and the expected bytes, while utf16Le adds
// a mark of its own.
const std::string kUtf8Mark = "\xEF\xBB\xBF";
// Polish and Greek letters (UTF-8), CR LF line ends.
const std::string kText =
    "1\r\n00:00:01,000 --> 00:00:03,000\r\nZażółć gęślą jaźń\r\n\r\n"
    "2\r\n00:00:04,000 --> 00:00:06,000\r\nΚαλημέρα κόσμε\r\n\r\n"
    "3\r\n00:00:07,000 --> 00:00:09,500\r\nŁódź\r\nΕλλάδα\r\n\r\n";
// Has to follow kText in everything but the times: each start and end is 2 s later, as
// 00:00:09,500 becomes 00:00:11,500. The saved files are compared with it byte for byte.
const std::string kTextTwoSecondsLater =
    "1\r\n00:00:03,000 --> 00:00:05,000\r\nZażółć gęślą jaźń\r\n\r\n"
    "2\r\n00:00:06,000 --> 00:00:08,000\r\nΚαλημέρα κόσμε\r\n\r\n"
    "3\r\n00:00:09,000 --> 00:00:11,500\r\nŁódź\r\nΕλλάδα\r\n\r\n";

// Builds the whole file content, mark included, so callers pass text without one. wchar_t is a
// 16-bit little-endian unit on Windows, so the converted string's memory already has the file's
// byte order.
std::string utf16Le(const std::string& utf8)
{
    // The call without a buffer only measures. Given the exact size instead of -1, it counts no
    // terminating null, so none ends up in the file.
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), &wide[0], length);
    // Pointer and length are both needed: "1" is stored as 31 00, and a plain C string would end
    // at that first zero byte.
    return "\xFF\xFE" + std::string(reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(wchar_t));
}

// Types UTF-8 text into another process's control through the wide message.
void typeLetters(HWND dialog, int id, const std::string& utf8)
{
    // Here -1 includes the terminating null in the count, which WM_SETTEXT needs to find the end
    // of the text.
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, &wide[0], length);
    DWORD_PTR ignored = 0;
    // Windows itself carries the text of WM_SETTEXT over to the other process, so a pointer into
    // this one will do. The time limit of 5 s keeps a hung program from blocking the test run.
    SendMessageTimeoutW(GetDlgItem(dialog, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()), SMTO_ABORTIFHUNG,
                        5000, &ignored);
}

std::string withLfLineEnds(std::string text)
{
    // Erasing one character at the match drops the CR and leaves the LF, so "1\r\n00" becomes
    // "1\n00". Each pass removes one pair, which ends the loop.
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 1);
    return text;
}

class UnicodeFilesTest : public CommandDialogTest {
protected:
    static std::vector<std::string> letters(HWND documentWindow)
    {
        // Asks for UTF-8 so that the lines compare directly with the literals in the cases.
        return listBoxLines(GetDlgItem(documentWindow, 1), CP_UTF8);
    }

    // Needs an open source document and leaves the result unsaved in the output window it returns;
    // saveOverSource then writes it.
    HWND moveTwoSecondsLater()
    {
        HWND dialog = openCommandDialog(IDM_MOVE_TIME);
        EXPECT_NE(dialog, nullptr);
        // An ASSERT cannot be used in a function that returns a value, so a missing dialog is
        // reported above and handed on as null for the caller to assert.
        if (!dialog) return nullptr;
        scrollBar(dialog, IDC_MOVE_SECONDS_BAR, SB_THUMBPOSITION, 2);
        EXPECT_TRUE(pressButton(dialog, IDOK));
        closeFinishedProgressWindow();
        return waitForDocument(kOutputClass);
    }

    // A failed ASSERT in here leaves only this helper; the calling case goes on to its byte
    // comparison.
    void saveOverSource()
    {
        ASSERT_TRUE(pressControlShortcut(frame(), 'S'));
        MessageBoxSeen question = waitForMessageBox(processId(), "Overwrite ?");
        ASSERT_TRUE(question);
        ASSERT_TRUE(pressButton(question.window, IDYES));
        // Callers read the file straight afterwards, so this waits until the source and output
        // windows are both gone.
        EXPECT_TRUE(waitUntil([&] { return documentCount() == 0; }));
    }
};

}  // namespace

TEST_F(UnicodeFilesTest, Utf8FileIsListedInItsOwnLettersAndAShiftSavedKeepsItsMarkAndText)
{
    launch();
    const std::string path = caseFile("film.srt", kUtf8Mark + kText);
    HWND source = openSource(path);
    ASSERT_NE(source, nullptr);
    const std::vector<std::string> shown = letters(source);
    // Two subtitles of four lines (number, times, text, blank) and one of five, for its second
    // text line, make 13. The texts are therefore at 2, 6, 10 and 11.
    ASSERT_EQ(shown.size(), 13u);
    EXPECT_EQ(shown[0], "1") << "the mark is no letter of the first line";
    EXPECT_EQ(shown[2], "Zażółć gęślą jaźń");
    EXPECT_EQ(shown[6], "Καλημέρα κόσμε");
    EXPECT_EQ(shown[10], "Łódź");
    EXPECT_EQ(shown[11], "Ελλάδα");
    holdForScreenshot();

    HWND output = moveTwoSecondsLater();
    ASSERT_NE(output, nullptr);
    const std::vector<std::string> result = letters(output);
    ASSERT_EQ(result.size(), 13u);
    EXPECT_EQ(result[1], "00:00:03,000 --> 00:00:05,000");
    EXPECT_EQ(result[6], "Καλημέρα κόσμε");

    saveOverSource();
    EXPECT_EQ(fileBytes(path), kUtf8Mark + kTextTwoSecondsLater);
}

TEST_F(UnicodeFilesTest, Utf16FileWithCrLfGetsNoLineEndQuestionAndKeepsItsEncoding)
{
    launch();
    const std::string path = caseFile("film.srt", utf16Le(kText));
    // Opens the file through the dialog step by step, so that the case itself can look for a
    // question afterwards.
    chooseThroughDialog(IDM_OPEN, path);
    HWND source = waitForDocument(kSourceClass);
    ASSERT_NE(source, nullptr) << "the quick scan took the open over";
    // In UTF-16 a line end is 0D 00 0A 00, so a search for the byte pair 0D 0A would miss it and
    // take the file for one with wrong line ends. The full second gives a late question time to
    // appear.
    EXPECT_FALSE(waitForMessageBox(processId(), "WARNING !", 1000)) << "a question about line ends";
    const std::vector<std::string> shown = letters(source);
    ASSERT_EQ(shown.size(), 13u);
    EXPECT_EQ(shown[2], "Zażółć gęślą jaźń");
    EXPECT_EQ(shown[11], "Ελλάδα");

    ASSERT_NE(moveTwoSecondsLater(), nullptr);
    saveOverSource();
    EXPECT_EQ(fileBytes(path), utf16Le(kTextTwoSecondsLater));
}

TEST_F(UnicodeFilesTest, RepairedUtf8FileShowsNoMarkInItsFirstLineAndIsSavedWithIt)
{
    launch();
    // Bare LF line ends are what make the file need a repair; the mark stays in front of them.
    const std::string path = caseFile("film.srt", kUtf8Mark + withLfLineEnds(kText));
    HWND output = openRepairedResult(path);
    ASSERT_NE(output, nullptr);
    const std::vector<std::string> shown = letters(output);
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[0], "1");
    EXPECT_EQ(shown[2], "Zażółć gęślą jaźń");
    saveOverSource();
    // The repair puts back each CR that withLfLineEnds took out, so the expected bytes are the
    // untouched kText behind a single mark.
    EXPECT_EQ(fileBytes(path), kUtf8Mark + kText);
}

TEST_F(UnicodeFilesTest, InformationNamesTheEncodingAndSynchronizeListsTheLetters)
{
    launch();
    ASSERT_NE(openSource(caseFile("film.srt", utf16Le(kText))), nullptr);
    HWND information = openCommandDialog(IDM_SUBTITLE_INFORMATION);
    ASSERT_NE(information, nullptr);
    clickListLine(GetDlgItem(information, IDC_INFO_FILES), 0);
    // The details are filled in after the click on the file's line, so the encoding is polled
    // before the other fields are read once.
    EXPECT_TRUE(waitUntil([&] {
        return controlText(information, IDC_INFO_ENCODING) == "UTF-16 LE with a byte-order mark";
    })) << controlText(information, IDC_INFO_ENCODING);
    EXPECT_EQ(controlText(information, IDC_INFO_ENCODING_LABEL), "Text encoding:");
    EXPECT_EQ(controlText(information, IDC_INFO_COUNT), "3");
    holdForScreenshot();
    ASSERT_TRUE(pressButton(information, IDOK));

    HWND synchronize = openCommandDialog(IDM_SYNCHRONIZE);
    ASSERT_NE(synchronize, nullptr);
    const std::vector<std::string> first = listBoxLines(GetDlgItem(synchronize, IDC_SYNC_FIRST_LIST), CP_UTF8);
    const std::vector<std::string> second = listBoxLines(GetDlgItem(synchronize, IDC_SYNC_SECOND_LIST), CP_UTF8);
    EXPECT_EQ(first, std::vector<std::string>{"Zażółć gęślą jaźń"});
    // The first list has only the opening subtitle and the second has the rest. A subtitle of two
    // lines takes one list line, with "|" in place of the line break.
    EXPECT_EQ(second, (std::vector<std::string>{"Καλημέρα κόσμε", "Łódź|Ελλάδα"}));
    holdForScreenshot();
    ASSERT_TRUE(pressButton(synchronize, IDCANCEL));
}

TEST_F(UnicodeFilesTest, StampLineTypedForAUtf16FileKeepsEveryLetterInUtf16)
{
    launch();
    const std::string path = caseFile("film.srt", utf16Le(kText));
    ASSERT_NE(openSource(path), nullptr);
    HWND dialog = openCommandDialog(IDM_ADD_STAMP_LINE);
    ASSERT_NE(dialog, nullptr);
    clickControl(dialog, IDC_STAMP_AT_END);
    typeLetters(dialog, IDC_STAMP_END_TEXT, "Napisy: Łukasz, Ελένη");
    holdForScreenshot();
    clickControl(dialog, IDC_STAMP_ADD_NOW);
    ASSERT_TRUE(waitUntilGone(dialog));
    HWND output = waitForDocument(kOutputClass);
    ASSERT_NE(output, nullptr);
    const std::vector<std::string> shown = letters(output);
    ASSERT_GE(shown.size(), 3u);
    // The list ends with the blank line that closes the new subtitle, so its text is the last line
    // but one.
    EXPECT_EQ(shown[shown.size() - 2], "Napisy: Łukasz, Ελένη");
    saveOverSource();
    // Shown for the reading time of its 21 letters (not of its 29 bytes in UTF-8).
    EXPECT_EQ(fileBytes(path), utf16Le(kText + "4\r\n00:00:10,500 --> 00:00:12,300\r\nNapisy: Łukasz, Ελένη\r\n\r\n"));
}

TEST_F(UnicodeFilesTest, StoredAutomaticStampLineIsAddedToAUtf8FileInUtf8)
{
    // Stored in the language's code page (1252): "Grüße" as two bytes.
    setProductValue("STOPKA_AUTO", "1");
    setProductValue("STOPKA_SELECTION", "2");
    // The literal is split because a hex escape takes in every hex digit after it: "\xDFe" would
    // be read as the single value DFE, too large for a char.
    setProductValue("STOPKA_KONIEC",
                    "Gr\xFC\xDF"
                    "e");
    launch();
    const std::string path = caseFile("film.srt", kUtf8Mark + kText);
    ASSERT_NE(openSource(path), nullptr);
    ASSERT_NE(moveTwoSecondsLater(), nullptr);
    saveOverSource();
    // The stamp is placed after the shifted text: the last subtitle now ends at 11,500, so it
    // starts at 12,500. Its two code page bytes FC and DF must come out as two-byte UTF-8 letters.
    EXPECT_EQ(fileBytes(path),
              kUtf8Mark + kTextTwoSecondsLater + "4\r\n00:00:12,500 --> 00:00:13,500\r\nGrüße\r\n\r\n");
}

TEST_F(UnicodeFilesTest, JoiningAnAnsiFileAndAUtf8FileIsRefusedNamingBoth)
{
    launch();
    ASSERT_NE(openSource(caseFile("first.srt", kSrtFile)), nullptr);
    chooseThroughDialog(IDM_JOIN, caseFile("second.srt", kUtf8Mark + kText));
    MessageBoxSeen refusal = waitForMessageBox(processId(), "ERROR !");
    ASSERT_TRUE(refusal);
    // The whole text is compared, which also fixes the order: the file already open is the first,
    // the one chosen for joining the second.
    EXPECT_EQ(refusal.body,
              "The two files are in different encodings: the first in ANSI, code page 1252, the second in "
              "UTF-8 with a byte-order mark. Save the second one in the first one's encoding in a text "
              "editor, then join them.");
    ASSERT_TRUE(pressButton(refusal.window, IDOK));
    // The frame has to answer before the absence is checked; otherwise a null could just mean that
    // a second window had not appeared yet.
    ASSERT_TRUE(roundTrip(frame()));
    EXPECT_EQ(document(kSource2Class), nullptr) << "no second source to join";
}
