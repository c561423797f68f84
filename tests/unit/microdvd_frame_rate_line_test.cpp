// A MicroDVD file's first line "{1}{1}23.976" declares its frame rate, which
// a later convert uses: every command leaves it the first line of its result
// (a stamp, a sort and the second part of a split included), and a join keeps
// the first file's declaration, dropping the second's and saying so when the
// two differ. Each case opens a file as the open command does and runs the
// sequence the dialogs and sublira-cli share.
#include <functional>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "operations/work/commands.h"
#include "operations/work/join_split.h"
#include "tests/unit/opened_subtitle_file.h"
#include "tests/unit/test_support.h"

namespace {

// Marks a case whose command must leave no result. TheDeclarationStaysTheFirstLine compares it
// with the result by content, so no real expected result may be this text.
const char* const kNoResult = "(no result)";

// One opened file, one command and what must come out. An empty secondResult leaves output2Path
// unchecked, while an empty rateMessage is itself a check: no message about a frame-rate line may
// then appear.
struct RateLineCase {
    const char* name;
    std::string file;
    std::function<void(OpenedSubtitleFile&)> command;
    std::string result;             // outputPath, or kNoResult
    std::string secondResult = {};  // output2Path of a split
    std::string rateMessage = {};   // the message about the two declarations, if any
};

// Makes a failing case print as its name and not as a dump of its fields. It stands in the same
// namespace as RateLineCase so that GoogleTest finds it through the argument's type.
std::ostream& operator<<(std::ostream& out, const RateLineCase& c)
{
    return out << c.name;
}

class RateLineTest : public SubliraTest, public ::testing::WithParamInterface<RateLineCase> {};

const std::string kStampRepro = realWorldPath("repro3/n1_mdvd_rate_line_stamp.sub");
// The last subtitle as it stands in that file, for the cases whose command leaves it where it was.
const std::string kLastOfStampRepro = "{35250}{35320}...would be like no one ever|knew we were here.\r\n";

// Reads the second file before joining, because the join works on what openSecond has put into
// standardFile2. A failed ASSERT_TRUE leaves just this helper: the join is then not run, but the
// test body goes on to its checks.
void joinWith(OpenedSubtitleFile& file, const std::string& second)
{
    ASSERT_TRUE(file.openSecond(second));
    joinFiles(joinReferenceTime());
}

}  // namespace

// Opens the case's file, runs the command on the shared state and compares the files it wrote byte
// for byte. The OpenedSubtitleFile has to live through the command, since its handler is the
// sourceReader the state points to.
TEST_P(RateLineTest, TheDeclarationStaysTheFirstLine)
{
    const RateLineCase& c = GetParam();
    OpenedSubtitleFile file;
    ASSERT_TRUE(file.open(c.file)) << c.file;
    c.command(file);

    const AppState& state = appState();
    if (c.result == kNoResult) {
        EXPECT_EQ(state.outputModified, 0);
    } else {
        // Stops here when no result was made, and prints the messages shown, which usually tell
        // why the command gave up.
        ASSERT_EQ(state.outputModified, 1) << ::testing::PrintToString(fake.messageTexts());
        EXPECT_EQ(readFile(state.outputPath), c.result);
    }
    if (!c.secondResult.empty()) {
        EXPECT_EQ(readFile(state.output2Path), c.secondResult);
    }
    // Picks out the messages about the declaration by their wording, so that other messages of a
    // command do not disturb the comparison. Comparing whole lists also catches the same message
    // shown twice.
    std::vector<std::string> rateMessages;
    for (const std::string& message : fake.messageTexts()) {
        if (message.find("frame-rate line") != std::string::npos) rateMessages.push_back(message);
    }
    EXPECT_EQ(rateMessages,
              c.rateMessage.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.rateMessage});
}

// How the numbers arise: the split moves its second part back by 40, so 60 becomes 20 and 35250
// becomes 35210. A shift of -45 would put the subtitle at 40 before zero, so it goes, and 60
// becomes 15. Synchronize maps 60 to 30 and keeps 35250, so 40 becomes 30 - 20 * 35220 / 35190,
// about 9.98, expected as 9; the duration of 28 is kept, giving the end 37. The end stamp starts
// 25 frames, two seconds at 12.5, after the end at 35320.
INSTANTIATE_TEST_SUITE_P(
    Commands, RateLineTest,
    ::testing::Values(
        RateLineCase{"StampMergedIntoTheFirstSubtitleAfterTheRateLine", kStampRepro,
                     [](OpenedSubtitleFile&) { runAddStampLines("Credit", ""); },
                     "{1}{1}12.500\r\n{0}{68}Credit|Forever.\r\n{60}{125}To the Butcher!\r\n" + kLastOfStampRepro},
        RateLineCase{"StampOfItsOwnAfterTheRateLine", fixturePath("microdvd_frame_rate_line.sub"),
                     [](OpenedSubtitleFile&) { runAddStampLines("Credit", ""); },
                     "{1}{1}23.976\r\n{0}{}Credit\r\n{100}{150}Hello\r\n{2400}{2450}World\r\n"},
        RateLineCase{"StampAtTheEnd", kStampRepro, [](OpenedSubtitleFile&) { runAddStampLines("", "Thanks"); },
                     "{1}{1}12.500\r\n{40}{68}Forever.\r\n{60}{125}To the Butcher!\r\n" + kLastOfStampRepro +
                         "{35345}{}Thanks\r\n"},
        RateLineCase{"SortPutsFrameZeroAfterTheRateLine",
                     fixturePath("microdvd_rate_line_and_records_out_of_order.sub"),
                     [](OpenedSubtitleFile&) { runSortByStart(); },
                     "{1}{1}25\r\n{0}{48}At frame zero\r\n{100}{150}Later\r\n"},
        // Frame 0 after the rate line is in order: nothing to sort.
        RateLineCase{"SortFindsNothingOutOfOrder", realWorldPath("repro3/n2_mdvd_rate_line_sort.sub"),
                     [](OpenedSubtitleFile&) { runSortByStart(); }, kNoResult},
        RateLineCase{"JoinDropsTheSecondFilesEqualDeclaration", realWorldPath("repro3/n9_join_first.sub"),
                     [](OpenedSubtitleFile& file) { joinWith(file, realWorldPath("repro3/n9_join_second.sub")); },
                     "{1}{1}25\r\n{50}{100}A1\r\n{200}{250}A2\r\n{250}{300}B1\r\n{400}{450}B2\r\n"},
        RateLineCase{"JoinOfDifferentRatesKeepsTheFirstAndSaysSo", realWorldPath("repro3/n9_join_first.sub"),
                     [](OpenedSubtitleFile& file) { joinWith(file, fixturePath("microdvd_second_file_at_23_976.sub")); },
                     "{1}{1}25\r\n{50}{100}A1\r\n{200}{250}A2\r\n{224}{272}Second file\r\n", "",
                     "The two files declare different frame rates: the first 25, the second 23.976 frames per "
                     "second. The joined file keeps the first file's frame-rate line."},
        RateLineCase{"JoinOfASecondFileAloneDeclaringARateSaysSo", fixturePath("microdvd_three_records.sub"),
                     [](OpenedSubtitleFile& file) { joinWith(file, realWorldPath("repro3/n9_join_second.sub")); },
                     "{25}{100}Hello|World\r\n{250}{300}Second line\r\n{1000}{}No end time\r\n{1050}{1100}B1\r\n"
                     "{1200}{1250}B2\r\n",
                     "",
                     "The second file declares 25 frames per second, the first file no frame rate: the joined file "
                     "leaves the second file's frame-rate line out."},
        RateLineCase{"SplitGivesBothPartsTheRateLine", kStampRepro,
                     [](OpenedSubtitleFile&) { splitFile(2, splitReferenceTime(2)); },
                     "{1}{1}12.500\r\n{40}{68}Forever.\r\n",
                     "{1}{1}12.500\r\n{20}{85}To the Butcher!\r\n{35210}{35280}...would be like no one ever|knew we "
                     "were here.\r\n"},
        RateLineCase{"ShiftThatDropsTheFirstSubtitle", kStampRepro, [](OpenedSubtitleFile&) { runMoveTime(-45); },
                     "{1}{1}12.500\r\n{15}{80}To the Butcher!\r\n{35205}{35275}...would be like no one ever|knew we "
                     "were here.\r\n"},
        RateLineCase{"Synchronize", kStampRepro, [](OpenedSubtitleFile&) { runSynchronize(60, 30, 35250, 35250); },
                     "{1}{1}12.500\r\n{9}{37}Forever.\r\n{30}{95}To the Butcher!\r\n" + kLastOfStampRepro},
        RateLineCase{"LengthenWithJoining", kStampRepro,
                     [](OpenedSubtitleFile&) { runLengthenShortLines(LengthenSettings(), true); },
                     "{1}{1}12.500\r\n{40}{125}Forever.|To the Butcher!\r\n" + kLastOfStampRepro}),
    [](const ::testing::TestParamInfo<RateLineCase>& info) { return std::string(info.param.name); });
