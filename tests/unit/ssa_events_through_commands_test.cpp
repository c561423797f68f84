// Every command that moves, reorders, adds or drops records keeps each SSA
// record with its own event: its Marked value, style, name, margins, effect
// and text follow its times, a record a command adds gets the NORMAL style
// and its own text, and a file in which no record moves is written back
// byte for byte. Each case opens a fixture as the open command does, runs
// the sequence the dialogs and sublira-cli share, and reads the SSA file the
// writer made.
#include <functional>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/config_store.h"
#include "formats/format_handler.h"
#include "operations/work/commands.h"
#include "operations/work/join_split.h"
#include "tests/unit/opened_subtitle_file.h"
#include "tests/unit/test_support.h"

namespace {

struct SsaCommandCase {
    const char* name;
    const char* fixture;
    std::function<void(OpenedSubtitleFile&)> command;
    // The events of the result, after the source's header; for a split, the
    // second part's events follow in `secondPart`.
    std::vector<std::string> events;
    std::vector<std::string> secondPart = {};
};

std::ostream& operator<<(std::ostream& out, const SsaCommandCase& c)
{
    return out << c.name;
}

// The bytes before the first event: the header the reader captured.
std::string headerOf(const std::string& bytes)
{
    return bytes.substr(0, bytes.find("Dialogue:"));
}

std::string joined(const std::vector<std::string>& events)
{
    std::string bytes;
    for (const std::string& event : events) bytes += event + "\r\n";
    return bytes;
}

class SsaCommandTest : public SubliraTest, public ::testing::WithParamInterface<SsaCommandCase> {};

// The fixtures' events as they stand in the files.
const std::string kOutOfOrder0 = "Dialogue: Marked=1,0:00:05.00,0:00:07.00,Sign,Anna,0010,0020,0030,,Second\\Nin time";
const std::string kOutOfOrder1 = "Dialogue: Marked=0,0:00:03.00,0:00:04.50,Default,Ben,0000,0000,0000,,First in time";
const std::string kOutOfOrder2 =
    "Dialogue: Marked=0,0:00:09.00,0:00:11.00,Default,,0000,0000,0000,Karaoke,Third in time";
const std::string kFromOne0 = "Dialogue: Marked=1,0:00:01.00,0:00:03.00,Sign,Anna,0010,0020,0030,,One\\Nsecond";
const std::string kFromOne1 = "Dialogue: Marked=0,0:00:05.00,0:00:07.00,Default,Ben,0000,0000,0000,,Five seconds";
const std::string kFromOne2 = "Dialogue: Marked=0,0:00:09.00,0:00:11.00,Default,,0000,0000,0000,Karaoke,Nine seconds";
const std::string kShortLast = "Dialogue: Marked=0,0:00:09.00,0:00:11.00,Default,,0000,0000,0000,Karaoke,Last one";

}  // namespace

TEST_P(SsaCommandTest, EveryRecordKeepsItsOwnEvent)
{
    const SsaCommandCase& c = GetParam();
    const std::string source = fixturePath(c.fixture);
    OpenedSubtitleFile file;
    ASSERT_TRUE(file.open(source));
    c.command(file);

    AppState& state = appState();
    ASSERT_EQ(state.outputModified, 1) << ::testing::PrintToString(fake.messageTexts());
    const std::string header = headerOf(readFile(source));
    EXPECT_EQ(readFile(state.outputPath), header + joined(c.events));
    if (!c.secondPart.empty()) {
        ASSERT_EQ(state.output2Modified, 1);
        EXPECT_EQ(readFile(state.output2Path), header + joined(c.secondPart));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, SsaCommandTest,
    ::testing::Values(
        SsaCommandCase{"SortMovesWholeEvents",
                       "ssa_styled_events_out_of_order.ssa",
                       [](OpenedSubtitleFile&) { runSortByStart(); },
                       {kOutOfOrder1, kOutOfOrder0, kOutOfOrder2}},
        // A stamp of its own, before a first event that starts late.
        SsaCommandCase{"StampOfItsOwnAtTheBeginning",
                       "ssa_styled_events_out_of_order.ssa",
                       [](OpenedSubtitleFile&) { runAddStampLines("Credit", ""); },
                       {"Dialogue: Marked=0,0:00:00.00,0:00:01.10,NORMAL,00,0000,0000,0000,,Credit", kOutOfOrder0,
                        kOutOfOrder1, kOutOfOrder2}},
        // Merged with the first event, the stamp makes a new subtitle.
        SsaCommandCase{"StampMergedIntoTheFirstEvent",
                       "ssa_styled_events_from_one_second.ssa",
                       [](OpenedSubtitleFile&) { runAddStampLines("Credit", ""); },
                       {"Dialogue: Marked=0,0:00:00.00,0:00:03.00,NORMAL,00,0000,0000,0000,,Credit\\nOne \\nsecond",
                        kFromOne1, kFromOne2}},
        SsaCommandCase{"StampAtTheEnd",
                       "ssa_styled_events_from_one_second.ssa",
                       [](OpenedSubtitleFile&) { runAddStampLines("", "Thanks"); },
                       {kFromOne0, kFromOne1, kFromOne2,
                        "Dialogue: Marked=0,0:00:12.00,0:00:13.10,NORMAL,00,0000,0000,0000,,Thanks"}},
        SsaCommandCase{"ShiftThatDropsTheFirstEvent",
                       "ssa_styled_events_from_one_second.ssa",
                       [](OpenedSubtitleFile&) { runMoveTime(-15); },
                       {"Dialogue: Marked=0,0:00:03.50,0:00:05.50,Default,Ben,0000,0000,0000,,Five seconds",
                        "Dialogue: Marked=0,0:00:07.50,0:00:09.50,Default,,0000,0000,0000,Karaoke,Nine seconds"}},
        SsaCommandCase{"SynchronizeThatDropsTheFirstEvent",
                       "ssa_styled_events_from_one_second.ssa",
                       [](OpenedSubtitleFile&) { runSynchronize(50, 10, 90, 90); },
                       {"Dialogue: Marked=0,0:00:01.00,0:00:03.00,Default,Ben,0000,0000,0000,,Five seconds",
                        "Dialogue: Marked=0,0:00:09.00,0:00:11.00,Default,,0000,0000,0000,Karaoke,Nine seconds"}},
        // The first two are joined into a new subtitle; the third is lengthened
        // and keeps its event.
        SsaCommandCase{"LengthenWithJoining",
                       "ssa_short_events_to_join.ssa",
                       [](OpenedSubtitleFile&) { runLengthenShortLines(LengthenSettings(), true); },
                       {"Dialogue: Marked=0,0:00:01.00,0:00:01.50,NORMAL,00,0000,0000,0000,,Hi\\nYo",
                        "Dialogue: Marked=0,0:00:05.00,0:00:06.30,Default,Cleo,0000,0000,0000,,Short alone",
                        kShortLast}},
        // The second file's events keep theirs, and the first file's stay.
        SsaCommandCase{"JoinKeepsBothFilesEvents",
                       "ssa_styled_events_from_one_second.ssa",
                       [](OpenedSubtitleFile& file) {
                           ASSERT_TRUE(file.openSecond(fixturePath("ssa_second_file_of_a_join.ssa")));
                           joinFiles(joinReferenceTime());
                       },
                       {kFromOne0, kFromOne1, kFromOne2,
                        "Dialogue: Marked=0,0:00:11.00,0:00:13.00,Sign,Cleo,0005,0005,0005,,Second file\\Nfirst event",
                        "Dialogue: Marked=1,0:00:15.00,0:00:17.00,Default,Dan,0000,0000,0000,,Second file last event"}},
        SsaCommandCase{"SplitKeepsEachPartsEvents",
                       "ssa_styled_events_from_one_second.ssa",
                       [](OpenedSubtitleFile&) { splitFile(1, splitReferenceTime(1)); },
                       {kFromOne0},
                       {"Dialogue: Marked=0,0:00:04.00,0:00:06.00,Default,Ben,0000,0000,0000,,Five seconds",
                        "Dialogue: Marked=0,0:00:08.00,0:00:10.00,Default,,0000,0000,0000,Karaoke,Nine seconds"}},
        // The automatic stamp-line of a sort: the stamp is added after the
        // events have found their places.
        SsaCommandCase{"SortWithTheAutomaticStampAtTheBeginning",
                       "ssa_styled_events_out_of_order.ssa",
                       [](OpenedSubtitleFile&) {
                           configSet("STOPKA_AUTO", "1");
                           configSet("STOPKA_SELECTION", "1");
                           configSet("STOPKA_POCZATEK", "Credit");
                           runSortByStart();
                       },
                       {"Dialogue: Marked=0,0:00:00.00,0:00:01.10,NORMAL,00,0000,0000,0000,,Credit", kOutOfOrder1,
                        kOutOfOrder0, kOutOfOrder2}}),
    [](const ::testing::TestParamInfo<SsaCommandCase>& info) { return std::string(info.param.name); });

class SsaUnchangedTest : public SubliraTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SsaUnchangedTest, AShiftByNothingWritesTheFileBackByteForByte)
{
    const std::string source = fixturePath(GetParam());
    OpenedSubtitleFile file;
    ASSERT_TRUE(file.open(source));
    runMoveTime(0);
    ASSERT_EQ(appState().outputModified, 1);
    EXPECT_EQ(readFile(appState().outputPath), readFile(source));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SsaUnchangedTest,
                         ::testing::Values("ssa_styled_events_out_of_order.ssa",
                                           "ssa_styled_events_from_one_second.ssa", "ssa_second_file_of_a_join.ssa",
                                           "ssa_short_events_to_join.ssa", "ssa_two_events.ssa"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (c == '.') c = '_';
                             return name;
                         });

TEST_F(SubliraTest, SsaRecordsConvertedToAnotherFormatCarryNoReference)
{
    OpenedSubtitleFile file;
    ASSERT_TRUE(file.open(fixturePath("ssa_styled_events_from_one_second.ssa")));
    runConvert(Srt, 1.0f, SsaOutputSettings());
    ASSERT_EQ(appState().outputModified, 1);
    EXPECT_EQ(readFile(appState().outputPath),
              "1\r\n00:00:01,000 --> 00:00:03,000\r\nOne \r\nsecond\r\n\r\n"
              "2\r\n00:00:05,000 --> 00:00:07,000\r\nFive seconds\r\n\r\n"
              "3\r\n00:00:09,000 --> 00:00:11,000\r\nNine seconds\r\n\r\n");
}
