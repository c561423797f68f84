// Every format read into the standard file and written back in its own
// format gives the source again: the same records, and for the header
// formats the source's own header (SSA also each event's own fields).
#include <algorithm>

#include "formats/format_handlers.h"
#include "formats/format_table.h"
#include "tests/unit/test_support.h"

namespace {

struct RoundTripCase {
    SubtitleFormat format;
    const char* fixture;
    // Lines expected in the standard file, where a record takes one line however many lines of
    // text it has.
    int records;
};

std::ostream& operator<<(std::ostream& out, const RoundTripCase& c)
{
    return out << c.fixture;
}

std::string fixturePath(const char* name)
{
    return std::string(SUBLIRA_SOURCE_DIR) + "/tests/fixtures/" + name;
}

class RoundTripTest : public SubliraTest, public ::testing::WithParamInterface<RoundTripCase> {};

// Counts LF bytes, so CR LF counts once and a last line without a line end is not counted.
int lineCount(const std::string& bytes)
{
    return static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n'));
}

}  // namespace

TEST_P(RoundTripTest, WritingWhatWasReadGivesTheSourceBack)
{
    const RoundTripCase& c = GetParam();
    const std::string source = readFile(fixturePath(c.fixture));
    // Stops at a missing or empty fixture; otherwise an empty result could equal an empty source
    // and pass.
    ASSERT_FALSE(source.empty()) << "missing fixture " << c.fixture;
    // The same handler reads and then writes, so anything it keeps from the source, such as a
    // header, is still at hand for the second step.
    std::unique_ptr<FormatHandler> handler = findFormat(c.format)->make();
    const AppState& state = appState();

    ASSERT_EQ(handler->read(fixturePath(c.fixture), state.standardFile1), 0);
    // Checked before writing, so that a record lost or split by the reader is told apart from a
    // fault in the writer.
    EXPECT_EQ(lineCount(readFile(state.standardFile1)), c.records);
    handler->write(state.standardFile1, state.outputPath, 0, 0, 0);

    // Byte for byte, line ends included. The check after it adds that the reader had nothing to
    // report.
    EXPECT_EQ(readFile(state.outputPath), source);
    EXPECT_TRUE(fake.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Formats, RoundTripTest,
                         ::testing::Values(RoundTripCase{Clock2, "roundtrip_clock2_three_records.txt", 3},
                                           RoundTripCase{Clock1, "roundtrip_clock1_three_records.txt", 3},
                                           RoundTripCase{MicroDvd, "roundtrip_microdvd_missing_end.sub", 3},
                                           RoundTripCase{Mpl2, "roundtrip_mpl2_missing_end.txt", 3},
                                           RoundTripCase{Srt, "roundtrip_srt_two_line_records.srt", 3},
                                           RoundTripCase{SubViewer1, "roundtrip_subviewer1_own_header.sub", 3},
                                           RoundTripCase{SubViewer2, "roundtrip_subviewer2_own_header.sub", 3},
                                           RoundTripCase{Ssa, "roundtrip_ssa_kept_events.ssa", 3}));
