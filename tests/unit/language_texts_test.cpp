/*
 * Checks how texts are loaded from a language file's bytes, looked up by number, and what happens
 * when the file is missing or changed. Rules about the bytes go through loadTextsFromBytes and are
 * read back with text, loadedTextCount or textCodePage. The tests of the file itself set
 * languageFilePath first and then call loadTexts. The fake keeps the messages, beeps, dialogs and
 * stored values these calls leave behind.
 */
#include "core/language_texts.h"

#include <cstdio>

#include "core/language_setup.h"
#include "tests/unit/test_support.h"

class LanguageTextsTest : public SubliraTest {};

TEST_F(LanguageTextsTest, LookupRulesAndEscapes)
{
    // The doubled backslashes put a backslash and a letter into the file. A backslash with n comes
    // back as CR LF and one with t as a space and a tab, while the one before "slash" is no escape
    // and stays.
    loadTextsFromBytes(
        "0001:First\r\n0002:Two\\nlines\r\n0003:&Open...\\tCtr+O\r\n0004:\r\n"
        "0005:back\\slash\r\n");
    EXPECT_STREQ(text(1), "First");
    EXPECT_STREQ(text(2), "Two\r\nlines");
    EXPECT_STREQ(text(3), "&Open... \tCtr+O");
    EXPECT_STREQ(text(4), "");
    EXPECT_STREQ(text(5), "back\\slash");
    for (int id : {0, -1, 6, 1999, 2000, 5000}) EXPECT_STREQ(text(id), kMissingTextError) << id;
}

TEST_F(LanguageTextsTest, LineRulesOfTheFile)
{
    // LF alone loses the last character; a last line without CR LF is not loaded.
    loadTextsFromBytes("0001:Alpha\n0002:Beta\r\n0003:Gamma");
    EXPECT_STREQ(text(1), "Alph");
    EXPECT_STREQ(text(2), "Beta");
    EXPECT_EQ(loadedTextCount(), 2);
    EXPECT_STREQ(text(3), kMissingTextError);
}

TEST_F(LanguageTextsTest, ALineBrokenInTwoShiftsEveryLaterText)
{
    loadTextsFromBytes("0001:One\r\n0002:Tw\r\no\r\n0003:Three\r\n");
    EXPECT_STREQ(text(2), "Tw");
    EXPECT_STREQ(text(3), "");  // "o" has fewer than five characters
    EXPECT_STREQ(text(4), "Three");
}

// A line too long for the 999-byte line area is cut at its end and stays one
// line: the texts after it keep their numbers.
struct LongLine {
    std::size_t lineBytes;  // the whole line, "0001:" and CR LF included
    std::size_t textBytes;  // what text 1 keeps
};

class LongLanguageLineTest : public LanguageTextsTest, public ::testing::WithParamInterface<LongLine> {};

TEST_P(LongLanguageLineTest, IsCutAtItsEndAndKeepsTheLaterNumbers)
{
    // Five bytes go to "0001:" and two to CR LF, so a line of 999 bytes has a body of 992, which
    // is also all that a longer line keeps.
    const std::string body(GetParam().lineBytes - 5 - 2, 'x');
    loadTextsFromBytes("0001:" + body + "\r\n0002:Next\r\n0003:Third\r\n");
    EXPECT_EQ(std::string(text(1)), body.substr(0, GetParam().textBytes));
    EXPECT_STREQ(text(2), "Next");
    EXPECT_STREQ(text(3), "Third");
    EXPECT_EQ(loadedTextCount(), 3);
}

INSTANTIATE_TEST_SUITE_P(Lengths, LongLanguageLineTest,
                         ::testing::Values(LongLine{999, 992},   // the longest line that fits
                                           LongLine{1000, 992},  // one byte more: its CR is cut off
                                           LongLine{1200, 992}, LongLine{100 * 1024, 992}),
                         [](const ::testing::TestParamInfo<LongLine>& info) {
                             return "Of" + std::to_string(info.param.lineBytes) + "Bytes";
                         });

TEST_F(LanguageTextsTest, ALongLineWithoutLineEndAtTheEndIsNotLoaded)
{
    // Cutting a long line must not stand in for its line end: these 5005 bytes have no CR LF, so
    // text 2 stays unloaded.
    loadTextsFromBytes("0001:One\r\n0002:" + std::string(5000, 'x'));
    EXPECT_EQ(loadedTextCount(), 1);
    EXPECT_STREQ(text(2), kMissingTextError);
}

TEST_F(LanguageTextsTest, TwoResultAreasUsedInTurn)
{
    loadTextsFromBytes("0001:A\r\n0002:B\r\n0003:C\r\n");
    const char* first = text(1);
    const char* second = text(2);
    EXPECT_STREQ(first, "A");
    EXPECT_STREQ(second, "B");
    // The third call writes over the area the first one returned, so a caller may hold two results
    // at once and must copy one before asking for a third.
    text(3);
    EXPECT_STREQ(first, "C");
    EXPECT_STREQ(second, "B");
}

TEST_F(LanguageTextsTest, MissingFileBeepsElevenTimesThenAsksForAnother)
{
    appState().languageFilePath = path("gone.lan");
    const std::string replacement = writeFile("other.lan", "0001:x\r\n");
    // Even with a replacement picked the call ends in ProcessExit: the choice is stored and the
    // user is told to restart.
    fake.pickedFiles.push_back(replacement);
    EXPECT_THROW(loadTexts(), ProcessExit);
    EXPECT_EQ(fake.beeps, 11);
    EXPECT_EQ(fake.sleeps, std::vector<unsigned>(11, 200));
    ASSERT_EQ(fake.messages.size(), 2u);
    EXPECT_EQ(fake.messages[0].text.rfind("I can't find language file !", 0), 0u);
    EXPECT_EQ(fake.messages[0].caption, "Ready to select language ?");
    EXPECT_EQ(fake.messages[1].caption, "Restart program");
    // 260 bytes are stored whatever the length of the name, so only the leading part is compared.
    EXPECT_EQ(fake.values["LANGUAGE"].substr(0, replacement.size()), replacement);
    EXPECT_EQ(fake.storedBytes["LANGUAGE"], 260u);
}

TEST_F(LanguageTextsTest, ShortNameIsReportedAndCancelEndsTheProgram)
{
    // Three characters are too few for a file name here. No picked file is queued, so the dialog
    // counts as cancelled and nothing is stored.
    appState().languageFilePath = "x.l";
    EXPECT_THROW(loadTexts(), ProcessExit);
    const std::vector<std::string> texts = fake.messageTexts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Language file name is too short !\r\nPossible error in registry.");
    EXPECT_EQ(texts[2], "No language files were selected !\r\nReinstall program !");
    EXPECT_EQ(fake.values.count("LANGUAGE"), 0u);
}

TEST_F(LanguageTextsTest, ChangingLanguageStoresTheChoice)
{
    loadTextsFromBytes("");
    fake.pickedFiles.push_back("C:\\x\\POLSKI.lan");
    languageSetup(nullptr, LanguageSetupMode::ChangeLanguage);
    EXPECT_EQ(fake.values["LANGUAGE"].substr(0, 15), "C:\\x\\POLSKI.lan");
    ASSERT_EQ(fake.fileDialogs.size(), 1u);
    EXPECT_EQ(fake.fileDialogs[0].filters[0].second, "*.lan");
    languageSetup(nullptr, LanguageSetupMode::ChangeLanguage);  // cancelled
    EXPECT_EQ(fake.messages.size(), 4u);
}

// Line 0391 of a file with `mark` there and spare lines before it.
std::string fileWithMarkLine(const std::string& mark)
{
    std::string bytes;
    char number[8];
    for (int line = 1; line <= 391; ++line) {
        std::snprintf(number, sizeof number, "%04d:", line);
        bytes += number + (line == 391 ? mark : std::string("//spare line")) + "\r\n";
    }
    return bytes;
}

TEST_F(LanguageTextsTest, CodePageMarkOfLine391)
{
    const struct {
        const char* mark;
        unsigned codePage;
    } cases[] = {
        {"//code page 1250", 1250}, {"//code page 1255", 1255}, {"//code page 1257 (Baltic)", 1257},
        {"//spare line", 1252},     {"//code page ", 1252},     {"//code page x1250", 1252},
        {"code page 1250", 1252},   {"//code page 0", 1252},
    };
    // The spare-line case follows one that set 1257, so its 1252 also shows that a load does not
    // keep the code page of the file before.
    for (const auto& entry : cases) {
        loadTextsFromBytes(fileWithMarkLine(entry.mark));
        EXPECT_EQ(textCodePage(), entry.codePage) << entry.mark;
    }
    loadTextsFromBytes("0001:A file shorter than the mark's line\r\n");
    EXPECT_EQ(textCodePage(), 1252u);
}

TEST_F(LanguageTextsTest, LoadingTellsThePlatformTheFilesCodePage)
{
    appState().languageFilePath = writeFile("greek.lan", fileWithMarkLine("//code page 1253"));
    loadTexts();
    EXPECT_EQ(fake.codePageInUse, 1253u);
}
