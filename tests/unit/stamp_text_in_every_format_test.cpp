// A stamp text is one subtitle whatever it holds: in every format, a stamp
// whose lines look like time lines, records of another format, empty lines,
// too many lines or the record-reference mark, written and read back, gives
// exactly one subtitle more (or the first one merged) and leaves every other
// subtitle at its time with its text.
#include <memory>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "formats/format_handler.h"
#include "formats/standard_file.h"
#include "operations/work/commands.h"
#include "tests/unit/opened_subtitle_file.h"
#include "tests/unit/test_support.h"

namespace {

const char* const kStampTexts[] = {
    "Credit\n00:00:05,000 --> 00:00:06,000\nX",
    "Credit|00:00:05.00,00:00:06.00|X",
    "Credit\r\n[00:00:05]\r\nX",
    "Credit\n\n\nX",
    "1|2|3|4|5|6|7",
    "\x1E"
    "0\x1E"
    "Credit",
    "Credit\n{50}{60}X|[50][60]Y",
    "Credit\n00:00:05:X\n0:00:05:Y",
    "Credit\nDialogue: Marked=0,0:00:05.00,0:00:06.00,NORMAL,,0000,0000,0000,,X",
};

class StampTextTest : public SubliraTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The records of a subtitle file as its format's reader reads it (times
    // and texts; the file is read from a copy, the readers' work copy being
    // the output work file).
    std::vector<StandardLine> recordsOf(int format, const std::string& file)
    {
        const std::string copy = path("copy");
        EXPECT_TRUE(copyFileOver(file, copy));
        std::unique_ptr<FormatHandler> reader(createWriterHandler(format));
        const std::string standard = path("reread.tmp");
        EXPECT_EQ(reader->read(copy, standard), 0) << ::testing::PrintToString(fake.messageTexts());
        std::vector<StandardLine> records;
        File input(standard, "rb");
        RecordReader lines(input.get());
        for (StandardLine record; input && lines.next(record);) records.push_back(record);
        return records;
    }
};

void expectSameSubtitle(const StandardLine& written, const StandardLine& source)
{
    EXPECT_EQ(written.start, source.start);
    EXPECT_EQ(written.text, source.text);
}

}  // namespace

TEST_P(StampTextTest, AStampIsOneSubtitle)
{
    const std::string source = fixturePath(GetParam());
    OpenedSubtitleFile probe;
    ASSERT_TRUE(probe.open(source));
    const int format = appState().sourceFormat;
    const std::vector<StandardLine> before = recordsOf(format, source);
    ASSERT_GE(before.size(), 2u);

    for (const char* stamp : kStampTexts) {
        for (const bool atStart : {false, true}) {
            SCOPED_TRACE(std::string(atStart ? "at the start: " : "at the end: ") + stamp);
            OpenedSubtitleFile file;
            ASSERT_TRUE(file.open(source));
            runAddStampLines(atStart ? stamp : "", atStart ? "" : stamp);
            ASSERT_EQ(appState().outputModified, 1);
            const std::vector<StandardLine> after = recordsOf(format, appState().outputPath);
            if (!atStart) {
                ASSERT_EQ(after.size(), before.size() + 1);
                for (std::size_t i = 0; i < before.size(); ++i) expectSameSubtitle(after[i], before[i]);
                continue;
            }
            // Merged into the first subtitle, or a subtitle of its own before it.
            const std::size_t own = after.size() - before.size();
            ASSERT_LE(own, 1u);
            EXPECT_EQ(after[0].start, 0);
            for (std::size_t i = 1; i < before.size(); ++i) expectSameSubtitle(after[i + own], before[i]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, StampTextTest,
                         ::testing::Values("roundtrip_clock2_three_records.txt", "clock1_three_lines.txt",
                                           "roundtrip_microdvd_missing_end.sub", "roundtrip_mpl2_missing_end.txt",
                                           "roundtrip_srt_two_line_records.srt", "roundtrip_subviewer1_own_header.sub",
                                           "roundtrip_ssa_kept_events.ssa", "roundtrip_subviewer2_own_header.sub"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });
