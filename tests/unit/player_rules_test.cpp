// Cinevue's portable rules: frames to tenths and clock text at the film's
// own rate, steps and quick jumps held inside the film, the exchange values
// written for Sublira, and the English words when no language file loads.
#include <gtest/gtest.h>

#include "core/language_texts.h"
#include "core/texts_with_fallback.h"
#include "player/avi_signature.h"
#include "player/film_position.h"
#include "player/player_texts.h"
#include "player/stepped_playback.h"
#include "player/sublira_exchange.h"
#include "tests/unit/test_support.h"

namespace {

constexpr FilmRate k25{25, 1};
constexpr FilmRate kNtsc{30000, 1001};
constexpr FilmRate kNoRate{0, 1};

struct FrameCase {
    FilmRate rate;
    long frame;
    long tpos;
    const char* clock;
};

class FrameToTimeTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FrameToTimeTest, GivesTposToTheNearestTenthAndTheClockRoundedDown)
{
    const FrameCase& c = GetParam();
    EXPECT_EQ(frameToTpos(c.frame, c.rate), c.tpos);
    EXPECT_EQ(clockText(c.frame, c.rate), c.clock);
}

INSTANTIATE_TEST_SUITE_P(
    Rates, FrameToTimeTest,
    ::testing::Values(FrameCase{k25, 0, 0, "00:00:00.0"}, FrameCase{k25, 250, 100, "00:00:10.0"},
                      FrameCase{k25, 1, 0, "00:00:00.0"},  // 0.04 s
                      FrameCase{k25, 2, 1, "00:00:00.0"},  // 0.08 s: nearest tenth is 1, the clock shows 0.0
                      FrameCase{k25, 90000, 36000, "01:00:00.0"}, FrameCase{kNtsc, 30, 10, "00:00:01.0"},  // 1.001 s
                      FrameCase{kNtsc, 1798, 600, "00:00:59.9"},  // 59.993 s: the clock never runs ahead
                      FrameCase{kNtsc, 107892, 36000, "00:59:59.9"}, FrameCase{kNoRate, 250, 0, "00:00:00.0"},
                      FrameCase{k25, -5, 0, "00:00:00.0"}));

TEST(FilmPositionTest, LongFilmsDoNotOverflow)
{
    // Ten hours at 1000 fps with scale 1000 (the product of frame and scale
    // passes 32 bits).
    const FilmRate rate{1000000, 1000};
    EXPECT_EQ(frameToTpos(36000000, rate), 360000);
    EXPECT_EQ(clockText(36000000, rate), "10:00:00.0");
}

struct JumpCase {
    long from;
    long tenths;
    long to;
};

class QuickJumpTest : public ::testing::TestWithParam<JumpCase> {};

TEST_P(QuickJumpTest, LandsOnTheFrameOfTheMomentAndStaysInsideTheFilm)
{
    const FilmShape film{k25, 300};  // frames 0 to 299
    EXPECT_EQ(jumpFrame(GetParam().from, GetParam().tenths, film), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(TwelveSecondFilm, QuickJumpTest,
                         ::testing::Values(JumpCase{0, 100, 250}, JumpCase{250, -10, 225}, JumpCase{250, 10, 275},
                                           JumpCase{250, 600, 299},  // past the end: the last frame
                                           JumpCase{10, -100, 0},    // before the start: the first frame
                                           JumpCase{251, -10, 226},
                                           JumpCase{999, -10, 274}));  // a frame past the end counts as the last

TEST(FilmPositionTest, NtscJumpsAndStepsStayOnWholeFrames)
{
    const FilmShape film{kNtsc, 100000};
    EXPECT_EQ(jumpFrame(0, 10, film), 30);  // 1 s is 29.97 frames
    EXPECT_EQ(jumpFrame(60, -10, film), 30);
    EXPECT_EQ(jumpFrame(0, 600, film), 1798);  // 59.94 frames a second
    EXPECT_EQ(clampFrame(-1, film), 0);
    EXPECT_EQ(clampFrame(100000, film), 99999);
    EXPECT_EQ(clampFrame(5, FilmShape{k25, 0}), 0);  // an empty film
    EXPECT_EQ(jumpFrame(40, 100, FilmShape{kNoRate, 50}), 40);
}

TEST(FilmPositionTest, MillisecondsAndFramesAgree)
{
    EXPECT_EQ(frameToMilliseconds(250, k25), 10000);
    EXPECT_EQ(millisecondsToFrame(10000, k25), 250);
    EXPECT_EQ(millisecondsToFrame(9999, k25), 249);
    EXPECT_EQ(millisecondsToFrame(1001, kNtsc), 30);
    EXPECT_EQ(millisecondsToFrame(-40, k25), 0);
}

TEST(FilmPositionTest, LabelsOfJumpsAndSpeeds)
{
    const char* expected[] = {"-1 min", "-10 s", "-1 s", "+1 s", "+10 s", "+1 min"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(quickJumpLabel(kQuickJumps[i]), expected[i]);
    EXPECT_EQ(quickJumpLabel(5), "+0.5 s");
    EXPECT_EQ(speedAt(kNormalSpeedIndex), 1000);
    EXPECT_EQ(speedAt(-3), kSpeeds[0]);
    EXPECT_EQ(speedAt(99), kSpeeds[kSpeedCount - 1]);
    EXPECT_EQ(speedLabel(500), "x 0.5");
    EXPECT_EQ(speedLabel(1000), "x 1");
    EXPECT_EQ(speedLabel(1500), "x 1.5");
}

using SubliraExchangeTest = SubliraTest;

TEST_F(SubliraExchangeTest, TheAnswerCarriesTenthsAndTheFrameAtTheFilmsRate)
{
    storeAnswer(250, k25);
    EXPECT_EQ(fake.values["_AVI_SYNCHRO_DATA_DCS"], "100");
    EXPECT_EQ(fake.values["_AVI_SYNCHRO_DATA_FRAME"], "250");
    storeAnswer(1798, kNtsc);
    EXPECT_EQ(fake.values["_AVI_SYNCHRO_DATA_DCS"], "600");
    EXPECT_EQ(fake.values["_AVI_SYNCHRO_DATA_FRAME"], "1798");
    // The values are the exact decimal texts, nothing padded after them.
    EXPECT_EQ(fake.storedBytes["_AVI_SYNCHRO_DATA_FRAME"], 4u);
}

TEST_F(SubliraExchangeTest, TheLineIsShownWithItsTextLinesOnLinesOfTheirOwn)
{
    fake.values["_AVI_SYNCHRO_DATA_"] = "Where are you going?|Home.\r\n";
    EXPECT_EQ(lineToFind(), "Where are you going?\r\nHome.");
    fake.values.erase("_AVI_SYNCHRO_DATA_");
    EXPECT_EQ(lineToFind(), "");
}

// A standard line holds up to 999 bytes, far more than a setting; the player
// gets all of it, whatever its length.
TEST_F(SubliraExchangeTest, AWholeLongLineReachesThePlayer)
{
    for (std::size_t length : {259u, 260u, 600u, 997u}) {
        const std::string line = std::string(length - 1, 'x') + "y";
        handLineToPlayer(line, false);
        EXPECT_EQ(lineToFind(), line) << length;
    }
    // Nothing longer than the standard file's line is handed over.
    handLineToPlayer(std::string(1200, 'z'), false);
    EXPECT_EQ(lineToFind(), std::string(kPlayerLineBytes - 1, 'z'));
    // A UTF-8 line is cut between two letters.
    std::string letters;
    for (int i = 0; i < 600; ++i) letters += "\xC5\xBC";
    handLineToPlayer(letters, true);
    EXPECT_EQ(lineToFind(), letters.substr(0, 998));
}

TEST_F(SubliraExchangeTest, TheLastFilmIsKeptUnderTheValueAviInformationUses)
{
    EXPECT_EQ(lastFilm(), "");
    rememberFilm("C:\\films\\counter.avi");
    EXPECT_EQ(fake.values["_AVI_SYNCHRO_LASTFILE_"], "C:\\films\\counter.avi");
    EXPECT_EQ(lastFilm(), "C:\\films\\counter.avi");
}

using PlayerTextsTest = SubliraTest;

TEST_F(PlayerTextsTest, LanguageFileWordsWhenItLoadsEnglishOtherwise)
{
    const std::string french = std::string(SUBLIRA_SOURCE_DIR) + "/resources/languages/FRENCH_language.lan";
    ASSERT_TRUE(loadPlayerTexts(french));
    EXPECT_NE(playerText(kTextSendPosition), "Send selected position to Sublira");
    EXPECT_FALSE(playerText(kTextSendPosition).empty());

    EXPECT_FALSE(loadPlayerTexts(path("missing.lan")));
    EXPECT_EQ(playerText(kTextSendPosition), "Send selected position to Sublira");
    EXPECT_EQ(playerText(kTextLineToFind), "Remember: we're seeking for that line:");

    // A file too short to be a language file is not taken.
    EXPECT_FALSE(loadPlayerTexts(writeFile("short.lan", "0001:One\r\n0002:Two\r\n")));
    EXPECT_EQ(playerText(kTextPlay), "Play");
    EXPECT_FALSE(loadPlayerTexts(""));
}

TEST_F(PlayerTextsTest, EveryEnglishWordMatchesTheEnglishFile)
{
    const int ids[] = {kTextPlayerCaption,
                       kTextControlPanel,
                       kTextLineToFind,
                       kTextCurrentPosition,
                       kTextSelectedPosition,
                       kTextLineIsPlaying,
                       kTextSpeed,
                       kTextQuickJump,
                       kTextSendPosition,
                       kTextPlay,
                       kTextPause,
                       kTextStop,
                       kTextOpenFilm,
                       kTextFrame,
                       kTextTime,
                       kTextErrorCaption,
                       kTextCannotOpenFile,
                       kTextNoFilmLoaded,
                       kTextFilmMissing,
                       kTextFilmHeld,
                       kTextFilmNotAvi,
                       kTextFilmDamaged,
                       kTextFilmNotAviOrDamaged,
                       kTextFilmNoVideo,
                       kTextFilmVideoUnreadable,
                       kTextFilmNoRate,
                       kTextFilmNoFrames,
                       kTextFilmNoDecoder,
                       kTextFilmNoVideoWindow,
                       kTextFilmDeviceRefuses,
                       kTextFilmFrameTooLarge,
                       kTextFilmFramesBeyondVideo,
                       kTextFilmPictureDamaged};
    ASSERT_FALSE(loadPlayerTexts(""));
    std::vector<std::string> builtIn;
    for (int id : ids) builtIn.push_back(playerText(id));
    ASSERT_TRUE(loadPlayerTexts(englishLanguageFile()));
    for (std::size_t i = 0; i < builtIn.size(); ++i) EXPECT_EQ(builtIn[i], playerText(ids[i])) << ids[i];
}

}  // namespace

namespace {

TEST(AviSignatureTest, OnlyARiffAviHeaderCounts)
{
    EXPECT_TRUE(
        hasAviSignature(std::string("RIFF\x10\x00\x00\x00"
                                    "AVI LIST",
                                    16)));
    EXPECT_FALSE(
        hasAviSignature(std::string("RIFF\x10\x00\x00\x00"
                                    "WAVEfmt ",
                                    16)));
    EXPECT_FALSE(
        hasAviSignature(std::string("RIFF\x10\x00\x00\x00"
                                    "AVIX",
                                    12)));
    EXPECT_FALSE(hasAviSignature("RIFF"));
    EXPECT_FALSE(hasAviSignature("1\r\n00:00:01,000 --> 00:00:02,000\r\n"));
    EXPECT_FALSE(hasAviSignature(""));
}

}  // namespace

namespace {

TEST(SteppedPlaybackTest, ShowsTheFrameDueAtTheChosenSpeedAndStopsAtTheEnd)
{
    const FilmShape film{k25, 300};
    SteppedPlayback half;
    half.start(250, 10000, 500);
    EXPECT_TRUE(half.running());
    EXPECT_EQ(half.frameAt(10000, film), 250);
    EXPECT_EQ(half.frameAt(11000, film), 262);  // half a second of film
    EXPECT_EQ(half.frameAt(9000, film), 250);   // a clock that went back holds the frame
    EXPECT_TRUE(half.running());
    EXPECT_EQ(half.frameAt(14000, film), 299);  // past the end: the last frame, and the end
    EXPECT_FALSE(half.running());

    SteppedPlayback fourTimes;
    fourTimes.start(0, 0, 4000);
    EXPECT_EQ(fourTimes.frameAt(1000, film), 100);
    fourTimes.stop();
    EXPECT_FALSE(fourTimes.running());
}

}  // namespace
