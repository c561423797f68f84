// Each language shown in its own letters on a system whose own language is
// English: the menus, a message box, the status bar and a subtitle file's
// lines read back through the wide-character functions equal the language
// file's texts decoded in the code page its line 0391 names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "operations/join_split/join_split_dialog_ids.h"
#include "operations/move_time/move_time_dialog_ids.h"
#include "operations/synchronize/synchronize_dialog_ids.h"
#include "shell/frame/command_ids.h"
#include "tests/e2e/document_fixture.h"
#include "ui/small_dialogs/donation/donation_dialog_ids.h"

using namespace e2e;

namespace {

// One test parameter: a language file's name inside the installed languages folder, and the code
// page in which the test decodes that file's texts for comparison.
struct Language {
    const char* file;
    UINT codePage;
};

const Language kLanguages[] = {
    {"Jezyk_POLSKI.lan", 1250},    {"GREEK_language.lan", 1253},    {"HEBREW_language.lan", 1255},
    {"TURKSH_language.lan", 1254}, {"Latvieshu_LATVIAN.lan", 1257},
};

constexpr int kFileMenuText = 80;
constexpr int kSettingsMenuText = 81;
constexpr int kHelpMenuText = 82;
constexpr int kOpenItemText = 85;
constexpr int kExitQuestionText = 68;
constexpr int kExitQuestionCaption = 69;
// With kTipCount this spans texts 170 to 178, any of which may be on the status bar when the test
// looks.
constexpr int kFirstTipText = 170;
constexpr int kTipCount = 9;

// A language text as a window of a language that reads from the right shows
// it: each line, and each part of a menu text beside its shortcut, that holds
// a Hebrew letter embedded right to left (RLE ... PDF), so that its
// punctuation and Latin words stand where a Hebrew reader expects them.
std::string embeddedRightToLeft(const std::string& utf8)
{
    const std::string rle = "\xE2\x80\xAB";
    const std::string pdf = "\xE2\x80\xAC";
    std::string out;
    std::size_t start = 0;
    while (start <= utf8.size()) {
        const std::size_t end = std::min(utf8.find_first_of("\r\n\t", start), utf8.size());
        const std::string part = utf8.substr(start, end - start);
        // Hebrew letters are U+0590..U+05FF: D6 xx and D7 xx in UTF-8.
        const bool hebrew = part.find('\xD6') != std::string::npos || part.find('\xD7') != std::string::npos;
        out += hebrew ? rle + part + pdf : part;
        if (end == utf8.size()) break;
        out += utf8[end];
        start = end + 1;
    }
    return out;
}

std::string installedLanguageFile(const char* file)
{
    return productFolder() + "\\languages\\" + file;
}

// The menu bar the frame menu probe built: position -> text (UTF-8).
std::map<std::string, std::string> builtMenu(const std::string& dump)
{
    // A dump that cannot be opened gives an empty map instead of an error, so callers have to
    // check for entries or use at(), which throws on a missing position.
    std::map<std::string, std::string> texts;
    std::ifstream in(dump, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        // Other lines of the dump are passed over; the prefix is six characters long, which is
        // what substr(6) cuts off.
        if (line.rfind("built ", 0) != 0) continue;
        std::istringstream fields(line.substr(6));
        std::string position, id, flags, text;
        std::getline(fields, position, '|');
        std::getline(fields, id, '|');
        std::getline(fields, flags, '|');
        // Read to the end of the line without a delimiter, so a '|' inside the menu text stays
        // part of it. For "built 0.0|7|0|&Open" the key is "0.0" and the text "&Open".
        std::getline(fields, text);
        texts[position] = text;
    }
    return texts;
}

class LanguageDisplayTest : public DocumentTest, public ::testing::WithParamInterface<Language> {
protected:
    // The language is chosen here, before a test body starts any program, so the program or probe
    // finds the setting in place at its start. A missing language file is a fatal failure, and
    // GoogleTest then skips the test body.
    void SetUp() override
    {
        DocumentTest::SetUp();
        file_ = installedLanguageFile(GetParam().file);
        ASSERT_TRUE(fileExists(file_)) << file_;
        setProductValue("LANGUAGE", file_);
    }

    // The text as the language's windows show it.
    std::string languageText(int id) const
    {
        const std::string text = languageFileText(file_, id, GetParam().codePage);
        return GetParam().codePage == 1255 ? embeddedRightToLeft(text) : text;
    }

    // Full path of the language file under test. SetUp fills it, and languageText depends on it.
    std::string file_;
};

TEST_P(LanguageDisplayTest, MenusShowTheLanguagesOwnLetters)
{
    const std::string dump = temp() + "\\menu.txt";
    auto probe = start(besideDriver("frame_menu_probe.exe"), {{"PROBE_ARG1", dump}});
    // Waiting for the probe to end comes before reading the dump; otherwise the file could still
    // be incomplete.
    expectExitCode(*probe, 0);
    const std::map<std::string, std::string> menu = builtMenu(dump);
    // Stops here if the probe wrote no menu, since the at() calls below would throw
    // std::out_of_range.
    ASSERT_FALSE(menu.empty());
    EXPECT_EQ(menu.at("0"), languageText(kFileMenuText));
    EXPECT_EQ(menu.at("1"), languageText(kSettingsMenuText));
    EXPECT_EQ(menu.at("2"), languageText(kHelpMenuText));
    // Positions are nested with dots: "0.0" is the first item of the first menu.
    EXPECT_EQ(menu.at("0.0"), languageText(kOpenItemText));
    // Not a single letter lost on the way: no '?' stands in for one.
    EXPECT_EQ(menu.at("0").find('?'), std::string::npos) << menu.at("0");
}

// The Help menu's Donate picture carries the language's word, not the English one.
TEST_P(LanguageDisplayTest, DonatePictureDrawsTheLanguagesWord)
{
    constexpr int kDonateWordText = 592;
    const std::string dump = temp() + "\\menu.txt";
    std::string hex;
    for (unsigned char c : languageText(kDonateWordText)) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", c);
        hex += digits;
    }
    auto probe = start(besideDriver("frame_menu_probe.exe"),
                       {{"PROBE_ARG1", dump}, {"PROBE_ARG2", hex}, {"PROBE_ARG3", temp() + "\\donate.bmp"}});
    expectExitCode(*probe, 0);
    std::ifstream in(dump, std::ios::binary);
    std::string line, word, english;
    while (std::getline(in, line)) {
        if (line.rfind("donate word-picture ", 0) == 0) word = line.substr(20);
        if (line.rfind("donate english-picture ", 0) == 0) english = line.substr(23);
    }
    EXPECT_EQ(word, "same") << "the picture does not show " << languageText(kDonateWordText);
    EXPECT_EQ(english, "differs") << "the picture is the English one";
}

TEST_P(LanguageDisplayTest, StatusBarTipAndExitQuestionShowTheLanguagesOwnLetters)
{
    auto program = start(besideDriver("sublira_with_unsaved_result.exe"), {{"PROBE_ARG1", "first"}});
    HWND frame = waitForFrame(*program);
    ASSERT_NE(frame, nullptr);
    HWND bar = findChildOfClass(frame, "msctls_statusbar32");
    ASSERT_NE(bar, nullptr);

    std::string tip;
    // The lambda stores the text as it tests it, so tip holds the last text read. If the bar stays
    // empty for 12 seconds, tip is empty and the check below reports it.
    waitUntil([&] { return !(tip = wideStatusBarText(bar, 0)).empty(); }, 12000);
    bool isATip = false;
    // Which tip is shown is not fixed, so a match with any one of the nine texts is enough.
    for (int id = kFirstTipText; id < kFirstTipText + kTipCount; ++id) isATip |= tip == languageText(id);
    EXPECT_TRUE(isATip) << tip;

    // Posted, not sent: the question waits for an answer, and a sent message could keep this test
    // from reaching the code that gives it.
    PostMessageA(frame, WM_CLOSE, 0, 0);
    MessageBoxSeen question = waitForWideMessageBox(program->id(), languageText(kExitQuestionCaption));
    ASSERT_TRUE(question) << "no exit question captioned " << languageText(kExitQuestionCaption);
    EXPECT_EQ(question.body, languageText(kExitQuestionText));
    ASSERT_TRUE(pressButton(question.window, IDYES));
    expectExitCode(*program, 0);
}

TEST_P(LanguageDisplayTest, MoveTimeDialogShowsTheLanguagesOwnLetters)
{
    constexpr int kCaptionText = 19;
    constexpr int kLaterText = 15;
    constexpr int kEarlierText = 16;
    constexpr int kOkText = 20;
    constexpr int kCancelText = 21;
    launch();
    ASSERT_NE(openSource(fileIn("film", "film.srt", documents::kSrtFile)), nullptr);
    postCommand(frame(), IDM_MOVE_TIME);
    HWND dialog = nullptr;
    waitUntil([&] {
        for (HWND candidate : dialogs(processId()))
            if (wideWindowText(candidate) == languageText(kCaptionText)) dialog = candidate;
        return dialog != nullptr;
    });
    ASSERT_NE(dialog, nullptr) << "no dialog captioned " << languageText(kCaptionText);
    EXPECT_EQ(wideWindowText(GetDlgItem(dialog, IDC_MOVE_LATER)), languageText(kLaterText));
    EXPECT_EQ(wideWindowText(GetDlgItem(dialog, IDC_MOVE_EARLIER)), languageText(kEarlierText));
    // The template leaves the standard buttons blank: the language's own words.
    EXPECT_EQ(wideWindowText(GetDlgItem(dialog, IDOK)), languageText(kOkText));
    EXPECT_EQ(wideWindowText(GetDlgItem(dialog, IDCANCEL)), languageText(kCancelText));
    // The frame and the dialog are laid out from the right for the language that reads from the right alone.
    const bool fromTheRight = GetParam().codePage == 1255;
    EXPECT_EQ((GetWindowLongW(dialog, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0, fromTheRight);
    EXPECT_EQ((GetWindowLongW(frame(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0, fromTheRight);
    EXPECT_TRUE(pressButton(dialog, IDCANCEL));
}

// A time is written from the left in every language: in the split dialog,
// laid out from the right in Hebrew, the hours box still stands left of the
// minutes and the minutes left of the seconds, as the label above them reads.
TEST_P(LanguageDisplayTest, TimeBoxesStandInTheOrderATimeIsWritten)
{
    launch();
    HWND source = openSource(fileIn("split", "film.srt", documents::kSrtFile));
    ASSERT_NE(source, nullptr);
    HWND list = GetDlgItem(source, 1);
    ASSERT_TRUE(waitUntil([&] { return listBoxLines(list).size() > 4u; }));
    ASSERT_TRUE(clickListLine(list, 4));
    ASSERT_TRUE(roundTrip(frame()));
    postCommand(frame(), IDM_SPLIT);
    HWND dialog = nullptr;
    waitUntil([&] {
        for (HWND candidate : dialogs(processId()))
            if (GetDlgItem(candidate, IDC_JOIN_SPLIT_HOURS)) dialog = candidate;
        return dialog != nullptr;
    });
    ASSERT_NE(dialog, nullptr) << "no split dialog";
    RECT hours{}, minutes{}, seconds{};
    GetWindowRect(GetDlgItem(dialog, IDC_JOIN_SPLIT_HOURS), &hours);
    GetWindowRect(GetDlgItem(dialog, IDC_JOIN_SPLIT_MINUTES), &minutes);
    GetWindowRect(GetDlgItem(dialog, IDC_JOIN_SPLIT_SECONDS), &seconds);
    EXPECT_LT(hours.left, minutes.left);
    EXPECT_LT(minutes.left, seconds.left);
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(waitUntilGone(dialog));
}

// A dialog laid out from the right mirrors where its picture stands, not the
// picture: the donation button's words read as they are painted.
TEST_P(LanguageDisplayTest, DonationPictureIsDrawnAsPainted)
{
    launch();
    postCommand(frame(), IDM_DONATE);
    HWND dialog = nullptr;
    waitUntil([&] {
        for (HWND candidate : dialogs(processId()))
            if (GetDlgItem(candidate, IDC_DONATION_PICTURE)) dialog = candidate;
        return dialog != nullptr;
    });
    ASSERT_NE(dialog, nullptr) << "no donation dialog";
    EXPECT_EQ((GetWindowLongW(dialog, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0, GetParam().codePage == 1255);
    EXPECT_EQ(GetWindowLongW(GetDlgItem(dialog, IDC_DONATION_PICTURE), GWL_EXSTYLE) & WS_EX_LAYOUTRTL, 0);
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(waitUntilGone(dialog));
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageDisplayTest, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, which rules out the file names with their dots. Code page
                             // 1250 gives "cp1250".
                             return "cp" + std::to_string(info.param.codePage);
                         });

// A Windows-1250 subtitle file shown while Polish is chosen keeps its letters.
class PolishSubtitleTest : public DocumentTest {};

TEST_F(PolishSubtitleTest, SourceWindowShowsTheLettersOfTheLanguagesCodePage)
{
    // Set before launch() so that the program starts with Polish chosen.
    setProductValue("LANGUAGE", installedLanguageFile("Jezyk_POLSKI.lan"));
    // "zażółć gęślą jaźń" in Windows-1250.
    const std::string pangram = "za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9 ja\x9f\xf1";
    const std::string path =
        fileIn("polish", "film.srt", "1\r\n00:00:01,000 --> 00:00:02,000\r\n" + pangram + "\r\n\r\n");
    launch();
    HWND source = openSource(path);
    ASSERT_NE(source, nullptr);
    // The lines come back as UTF-8, so they are compared with the converted pangram, not with the
    // file's own bytes.
    const std::vector<std::string> shown = e2e::listBoxLines(GetDlgItem(source, 1), CP_UTF8);
    const std::string expected = utf8FromCodePage(pangram, 1250);
    // Checks the conversion helper against fixed bytes, for example 0xBF becoming C5 BC. Without
    // this, a wrong helper could hide or fake a display error.
    EXPECT_EQ(expected, "za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87 g\xc4\x99\xc5\x9bl\xc4\x85 ja\xc5\xba\xc5\x84");
    bool found = false;
    for (const std::string& line : shown) found |= line.find(expected) != std::string::npos;
    EXPECT_TRUE(found) << "the source window lost the letters";
    // The file itself is never re-encoded.
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(bytes.find(pangram), std::string::npos);
}

// The synchronize dialog lists the lines as the source window does.
TEST_F(PolishSubtitleTest, SynchronizeDialogListsTheLinesAsTheSourceWindowDoes)
{
    setProductValue("LANGUAGE", installedLanguageFile("Jezyk_POLSKI.lan"));
    const std::string first = "za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9";  // "zażółć gęślą"
    const std::string second =
        "ja\x9f\xf1 \xa3\xf3"
        "d\x9f";  // "jaźń Łódź"
    const std::string path = fileIn("polish_sync", "film.srt",
                                    "1\r\n00:00:01,000 --> 00:00:02,000\r\n" + first +
                                        "\r\n\r\n"
                                        "2\r\n00:00:03,000 --> 00:00:04,000\r\n" +
                                        second + "\r\n\r\n");
    launch();
    ASSERT_NE(openSource(path), nullptr);
    postCommand(frame(), IDM_SYNCHRONIZE);
    HWND dialog = nullptr;
    waitUntil([&] {
        for (HWND candidate : dialogs(processId()))
            if (GetDlgItem(candidate, IDC_SYNC_FIRST_LIST)) dialog = candidate;
        return dialog != nullptr;
    });
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(e2e::listBoxLines(GetDlgItem(dialog, IDC_SYNC_FIRST_LIST), CP_UTF8),
              std::vector<std::string>{utf8FromCodePage(first, 1250)});
    EXPECT_EQ(e2e::listBoxLines(GetDlgItem(dialog, IDC_SYNC_SECOND_LIST), CP_UTF8),
              std::vector<std::string>{utf8FromCodePage(second, 1250)});

    ASSERT_TRUE(pressButton(dialog, IDCANCEL));
}

}  // namespace

namespace {

// Language files a user may have broken: they still load, and every text
// there is shows as well as it can.
class BrokenLanguageFileTest : public ProgramTest {
protected:
    // The English file's first `lines` lines, text 80 and line 0391 replaced.
    std::string writeLanguageFile(int lines, const std::string& fileMenu, const std::string& mark)
    {
        std::ifstream in(englishLanguageFile(), std::ios::binary);
        std::string out, line;
        // Numbers count from 1, and the loop ends at the requested count or at the end of the
        // English file, whichever comes first. The binary read leaves each line's "\r" in place,
        // so the replaced lines add their own.
        for (int number = 1; number <= lines && std::getline(in, line); ++number) {
            if (number == 80) line = "0080:" + fileMenu + "\r";
            // Reached only when at least 391 lines are asked for; with 90 lines the mark is
            // ignored.
            if (number == 391) line = "0391:" + mark + "\r";
            out += line + "\n";
        }
        const std::string path = temp() + "\\broken.lan";
        writeTextFile(path, out);
        setProductValue("LANGUAGE", path);
        return path;
    }

    // Each call runs the probe anew with the language file chosen last, so writeLanguageFile has
    // to come first.
    std::map<std::string, std::string> menu()
    {
        const std::string dump = temp() + "\\menu.txt";
        auto probe = start(besideDriver("frame_menu_probe.exe"), {{"PROBE_ARG1", dump}});
        expectExitCode(*probe, 0);
        return builtMenu(dump);
    }
};

TEST_F(BrokenLanguageFileTest, ACodePageTheSystemLacksFallsBackToWestern)
{
    // 0xE9 is "é" in Windows-1252.
    writeLanguageFile(600, "&Fichi\xe9r", "//code page 9999");
    EXPECT_EQ(menu().at("0"), "&Fichi\xc3\xa9r");
}

TEST_F(BrokenLanguageFileTest, AShortFileShowsTheFixedErrorForTheTextsItLacks)
{
    // Ninety lines keep texts 80, 82 and 85 but cut off text 98, so one menu shows both real texts
    // and the error text.
    writeLanguageFile(90, "&File", "");
    const std::map<std::string, std::string> items = menu();
    EXPECT_EQ(items.at("0"), "&File");
    EXPECT_EQ(items.at("0.0"), "&Open... \tCtr+O");
    EXPECT_EQ(items.at("2"), "&Help");
    // Text 0098, the Help menu's first item, is past the file's end.
    EXPECT_EQ(items.at("2.0"), "Strange ERROR - langage file does NOT contain line that SL request !");
}

}  // namespace
