/*
 * Follows the SSA output settings through their forms: the stored _SSA_CONVERT__ values, the
 * settings structure, the list of texts, and the header written from them. Loading and storing go
 * through the fake's settings, so a test can plant a value or look at what was stored. The header
 * tests pass a handler to writeSsaHeader and read the file named by appState().headerFile, with
 * the handler's headerCaptured telling whether there is a header to use.
 */
#include "formats/ssa_header.h"

#include "core/config_store.h"
#include "core/language_texts.h"
#include "tests/unit/test_support.h"

namespace {

// A handler whose reading and writing do nothing, since these tests need it only for its
// headerCaptured flag.
class HeaderTarget : public FormatHandler {
public:
    HeaderTarget() : FormatHandler(Ssa) {}
    void write(const std::string&, const std::string&, int, int, int) override {}
    int read(const std::string&, const std::string&) override { return 0; }
};

using SsaSettingsTest = SubliraTest;

// The order is fixed: font name, font size, outline, shadow, PlayResY, bottom margin, border
// style. settingsFromTexts reads by position, so index 1 is the size and index 2 the outline.
const SsaSettingTexts kDefaultTexts = {"Times New Roman CE", "28", "3", "0", "304", "10", "1"};

}  // namespace

TEST_F(SsaSettingsTest, NothingStoredGivesTheDefaults)
{
    EXPECT_EQ(storedSettingTexts(), kDefaultTexts);
}

TEST_F(SsaSettingsTest, FontNameShorterThanThreeCharactersMeansNoSetting)
{
    // The font name decides for the whole set: while it is shorter than three characters, the
    // stored size of 40 is ignored as well.
    for (const char* font : {"", "A", "Ab"}) {
        fake.values["_SSA_CONVERT__FONT_NAME"] = font;
        fake.values["_SSA_CONVERT__FONT_SIZE"] = "40";
        EXPECT_EQ(storedSettingTexts(), kDefaultTexts) << font;
    }
    // Three characters are enough. The size left in the settings by the loop now counts, so 40
    // comes back.
    fake.values["_SSA_CONVERT__FONT_NAME"] = "Abc";
    EXPECT_EQ(loadSsaSettings().fontName, "Abc");
    EXPECT_EQ(loadSsaSettings().fontSize, 40);
}

TEST_F(SsaSettingsTest, StoredSettingsComeBackUnderTheirNames)
{
    // Each number is different, so two values stored under each other's names would show up.
    SsaOutputSettings settings;
    settings.fontName = "Arial";
    settings.fontSize = 32;
    settings.outline = 2;
    settings.shadow = 4;
    settings.playResY = 480;
    settings.bottomMargin = 25;
    settings.borderStyle = 3;
    storeSsaSettings(settings);

    EXPECT_EQ(configGet("_SSA_CONVERT__FONT_NAME"), "Arial");
    EXPECT_EQ(configGet("_SSA_CONVERT__FONT_SIZE"), "32");
    EXPECT_EQ(configGet("_SSA_CONVERT__OUTLINE"), "2");
    EXPECT_EQ(configGet("_SSA_CONVERT__SHADOW"), "4");
    EXPECT_EQ(configGet("_SSA_CONVERT__PLAYERRESY"), "480");
    EXPECT_EQ(configGet("_SSA_CONVERT__BOTTOM_MARG"), "25");
    EXPECT_EQ(configGet("_SSA_CONVERT__BORDER"), "3");
    EXPECT_EQ(settingTexts(loadSsaSettings()), settingTexts(settings));
}

TEST_F(SsaSettingsTest, TextsThatAreNoNumbersReadAsZero)
{
    SsaSettingTexts texts = kDefaultTexts;
    // An empty text gives 0, while "12px" gives 12 because the leading digits are read and the
    // rest is ignored.
    texts[1] = "";
    texts[2] = "12px";
    const SsaOutputSettings settings = settingsFromTexts(texts);
    EXPECT_EQ(settings.fontSize, 0);
    EXPECT_EQ(settings.outline, 12);
}

TEST_F(SsaSettingsTest, HeaderCarriesTheUsersValuesInBothStyles)
{
    SsaOutputSettings settings;
    settings.fontSize = 32;
    settings.outline = 2;
    HeaderTarget target;
    ASSERT_TRUE(writeSsaHeader(settings, target));

    EXPECT_EQ(target.headerCaptured, 1);
    // The size 32 and outline 2 set above appear in both styles and the other columns hold
    // defaults. The two style lines differ only in the name and the Italic column. Line ends are
    // part of the comparison.
    EXPECT_EQ(readFile(appState().headerFile),
              "[Script info]\r\nPlayResY: 304\r\n\r\n"
              "[V4 Styles]\r\nFormat: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, TertiaryColour, "
              "BackColour, Bold, Italic, BorderStyle, Outline, Shadow, Alignment, MarginL, MarginR, MarginV, "
              "AlphaLevel, Encoding\r\n"
              "Style: NORMAL,Times New Roman CE,32,16777215,65535,65535,0,1,0,1,2,0,2,30,30,10,0,238\r\n"
              "Style: ITALIC,Times New Roman CE,32,16777215,65535,65535,0,1,1,1,2,0,2,30,30,10,0,238\r\n"
              "\r\n[Events]\r\nFormat: Marked, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, "
              "Text\r\n");
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(SsaSettingsTest, FieldsGoIntoTheirStyleColumns)
{
    SsaOutputSettings settings;
    settings.fontName = "";
    settings.playResY = 576;
    settings.borderStyle = 3;
    settings.outline = 4;
    settings.shadow = 5;
    settings.bottomMargin = 60;
    // An empty font name leaves its column empty but keeps the comma, so the later columns do not
    // shift. Border style, outline and shadow are 3, 4 and 5 to show that none is swapped.
    EXPECT_EQ(ssaStyleLine("NORMAL", 0, settings),
              "Style: NORMAL,,28,16777215,65535,65535,0,1,0,3,4,5,2,30,30,60,0,238\r\n");
    // The compared part is 32 bytes long: two lines of 15 bytes with their line ends, then the
    // empty line's 2.
    EXPECT_EQ(ssaScriptInfoAndStylesHead(576).substr(0, 32), "[Script info]\r\nPlayResY: 576\r\n\r\n");
}

TEST_F(SsaSettingsTest, OverlongFontNameIsCutButEachStyleKeepsItsLine)
{
    SsaOutputSettings settings;
    settings.fontName = std::string(1200, 'F');
    HeaderTarget target;
    ASSERT_TRUE(writeSsaHeader(settings, target));
    const std::string header = readFile(appState().headerFile);
    const std::size_t normal = header.find("Style: NORMAL,");
    const std::size_t italic = header.find("\r\nStyle: ITALIC,");
    ASSERT_NE(normal, std::string::npos);
    ASSERT_NE(italic, std::string::npos);
    // The second search begins at the line end before the ITALIC line, so adding 2 gives that
    // line's first byte. The difference is the length of the NORMAL line with its line end, which
    // must survive the cut or both styles would run together.
    EXPECT_EQ(italic + 2 - normal, kTextBufferSize - 1);
}

TEST_F(SsaSettingsTest, HeaderFileThatCannotBeCreatedClearsTheCapture)
{
    // The folder "missing" does not exist, so the header file cannot be created.
    appState().headerFile = path("missing/header.tmp");
    HeaderTarget target;
    // Set beforehand, so the test sees the failure clear a flag left from an earlier header.
    target.headerCaptured = 1;
    EXPECT_FALSE(writeSsaHeader(SsaOutputSettings(), target));
    EXPECT_EQ(target.headerCaptured, 0);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, text(46));
    EXPECT_EQ(fake.messages[0].caption, text(44));
    EXPECT_EQ(fake.messages[0].icon, Icon::Error);
    EXPECT_EQ(fake.messages[0].owner, nullptr);
}
