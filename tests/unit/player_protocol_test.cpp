/*
 * Checks both directions of the exchange with the player: the line handed over, and the position
 * read back. Both go through named values, which the fake platform keeps in a map that the tests
 * fill and inspect directly. Handing over a line must come before waiting for an answer, because
 * it clears the previous one.
 */
#include "video/player_link/player_protocol.h"

#include <string>

#include "tests/unit/test_support.h"

namespace {

class PlayerProtocolTest : public SubliraTest {};

TEST_F(PlayerProtocolTest, HandingOverALineEmptiesWhatAnEarlierRunStored)
{
    fake.values[kPlayerTposValue] = "999";
    fake.values[kPlayerFrameValue] = "25";
    handLineToPlayer("Where is it?|Here.", false);
    EXPECT_EQ(fake.values[kPlayerLineValue], "Where is it?|Here.");
    EXPECT_TRUE(fake.unicodeValues[kPlayerLineValue]);
    // This passes whether the value was erased or stored empty, since looking up a missing key
    // yields an empty string.
    EXPECT_EQ(fake.values[kPlayerTposValue], "");
    EXPECT_EQ(fake.values[kPlayerFrameValue], "");
    EXPECT_FALSE(takePlayerAnswer(false).given);
    EXPECT_FALSE(takePlayerAnswer(true).given);
}

TEST_F(PlayerProtocolTest, TheLineGoesInUnicodeWhateverTheSourcesEncoding)
{
    // An ANSI line in the language's code page (the English one: 1252) and
    // a Unicode source's UTF-8 line arrive as the same letters.
    handLineToPlayer(
        "Gr\xFC\xDF"
        "e",
        false);
    // FC becomes C3 BC and DF becomes C3 9F; the plain letters stay single bytes.
    EXPECT_EQ(fake.values[kPlayerLineValue],
              "Gr\xC3\xBC\xC3\x9F"
              "e");
    handLineToPlayer(
        "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1|\xC5\x81\xC3\xB3"
        "d\xC5\xBA",
        true);
    EXPECT_EQ(fake.values[kPlayerLineValue],
              "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1|\xC5\x81\xC3\xB3"
              "d\xC5\xBA");
}

struct AnswerCase {
    const char* name;
    bool frameBased;
    const char* tpos;
    const char* frame;
    bool given;
    int value;
    const char* shown;
};

TEST_F(PlayerProtocolTest, TheAnswerIsReadInTheSourcesUnit)
{
    // A time-based source needs just the TPOS value, while a frame-based one needs both, even
    // though it returns the frame.
    const AnswerCase cases[] = {
        {"TPOS source", false, "12345", "308", true, 12345, "12345"},
        {"TPOS source without a frame", false, "12345", "", true, 12345, "12345"},
        {"shown as stored", false, " 0042", "", true, 42, " 0042"},
        {"nothing stored", false, "", "308", false, 0, ""},
        {"frame source", true, "12345", "308", true, 308, "308"},
        {"frame source without a TPOS value", true, "", "308", false, 0, ""},
        {"frame source without a frame", true, "12345", "", false, 0, ""},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        fake.values[kPlayerTposValue] = c.tpos;
        fake.values[kPlayerFrameValue] = c.frame;
        const PlayerAnswer answer = takePlayerAnswer(c.frameBased);
        EXPECT_EQ(answer.given, c.given);
        // Without an answer, the row's value and text are placeholders and are not compared.
        if (!c.given) continue;
        EXPECT_EQ(answer.value, c.value);
        EXPECT_EQ(answer.shownText, c.shown);
    }
}

TEST_F(PlayerProtocolTest, ThePlayerLivesInTheInstallationFolder)
{
    EXPECT_EQ(playerProgramPath("C:\\Program Files\\Sublira"), "C:\\Program Files\\Sublira\\Cinevue.exe");
}

}  // namespace
