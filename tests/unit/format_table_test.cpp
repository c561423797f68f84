/*
 * Checks that the handlers made for codes 1 to 8 carry the fields listed in the table here, and
 * that label, name and code look-ups agree with one another. The remaining tests cover codes
 * without a handler and what createHandler leaves in appState(). A read that works leaves "+" in
 * textBuffer and a filled first standard file; one that fails leaves "-" and no file.
 */
#include "formats/format_table.h"

#include <memory>

#include "formats/format_handlers.h"
#include "formats/standard_file.h"
#include "tests/unit/test_support.h"

namespace {

struct HandlerCase {
    int code;
    const char* label;
    int linesPerRecord;
    int frameBased;
    int hasEndTimes;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case is shown as "code 5" and
// not as a dump of bytes.
void PrintTo(const HandlerCase& c, std::ostream* out)
{
    *out << "code " << c.code;
}

class HandlerFields : public SubliraTest, public ::testing::WithParamInterface<HandlerCase> {};

TEST_P(HandlerFields, ComeFromTheTable)
{
    const HandlerCase& c = GetParam();
    // A marker that must survive: making a writer handler reads nothing, so textBuffer may not
    // turn into "+" or "-".
    appState().textBuffer = "untouched";
    std::unique_ptr<FormatHandler> handler(createWriterHandler(c.code));
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->code(), c.code);
    EXPECT_EQ(handler->linesPerRecord, c.linesPerRecord);
    EXPECT_EQ(handler->frameBased, c.frameBased);
    EXPECT_EQ(handler->hasEndTimes, c.hasEndTimes);
    EXPECT_EQ(handler->headerCaptured, 0);
    EXPECT_STREQ(formatLabel(c.code), c.label);
    EXPECT_EQ(formatCodeByName(formatName(c.code)), c.code);
    EXPECT_EQ(appState().textBuffer, "untouched");
}

const HandlerCase kHandlers[] = {
    {1, "00:00:00", 1, 0, 0},
    {2, "0:00:00", 1, 0, 0},
    {3, "{xxx}{xxx}    (mDVD)", 1, 1, 1},
    {4, "[xxx][xxx]    (MPL2)", 1, 0, 1},
    {5, "00:00:00 --> 00:00:00", 99, 0, 1},
    {6, "[00:00:00]  (SUB)", 99, 0, 1},
    {7, "Dialogue:   (SSA)", 99, 0, 1},
    {8, "hh:mm:ss.xx,hh ...", 99, 0, 1},
};

INSTANTIATE_TEST_SUITE_P(FormatTable, HandlerFields, ::testing::ValuesIn(kHandlers));

class FormatTableTest : public SubliraTest {};

TEST_F(FormatTableTest, UnknownCodesHaveNoHandler)
{
    EXPECT_EQ(createWriterHandler(0), nullptr);
    EXPECT_EQ(createWriterHandler(9), nullptr);
    EXPECT_EQ(createHandler(9, path("x")), nullptr);
    EXPECT_EQ(appState().textBuffer, "-");
    EXPECT_STREQ(formatLabel(0), "");
    EXPECT_EQ(formatCodeByName("srt"), Srt);
    EXPECT_EQ(formatCodeByName("vtt"), 0);
}

TEST_F(FormatTableTest, SsaHandlerStartsWithoutEvents)
{
    SsaHandler handler;
    EXPECT_TRUE(handler.eventExtras.empty());
}

TEST_F(FormatTableTest, CreateHandlerReadsIntoTheFirstStandardFile)
{
    const std::string source = writeFile("a.txt", "[15][9]x\r\n");
    std::unique_ptr<FormatHandler> handler(createHandler(Mpl2, source));
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(appState().textBuffer, "+");
    EXPECT_EQ(appState().standardFile1, workFilePath("\\_SL_TMP_STANDATD_FILE_1.tmp"));
    // Both numbers are padded to seven digits. The end 9 lies before the start 15 and still passes
    // through unchanged, so reading does not put times in order.
    EXPECT_EQ(readFile(appState().standardFile1), "0000015|0000009|x\r\n");
}

TEST_F(FormatTableTest, FailedReadLeavesMinusAndTheHandler)
{
    fake.answers = {Answer::No};
    std::unique_ptr<FormatHandler> handler(createHandler(Mpl2, writeFile("a.txt", "x200\r\n")));
    // The pointer is set even though the read failed, so a caller has to look at textBuffer to
    // learn the outcome.
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(appState().textBuffer, "-");
    EXPECT_FALSE(fileExists(appState().standardFile1));
}

}  // namespace
