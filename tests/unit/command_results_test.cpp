// What the commands leave as their result: the automatic stamp-line goes
// into the result only, so the source's standardFile1 stays as it was read;
// and a result carries what its sources and its command had to leave out,
// which a Save over the source asks about.
#include "operations/work/commands.h"

#include <functional>
#include <string>
#include <vector>

#include "core/language_texts.h"
#include "core/text_ids.h"
#include "operations/work/fix_line_ends.h"
#include "operations/work/join_split.h"
#include "tests/unit/copying_handler.h"
#include "tests/unit/standard_records.h"
#include "tests/unit/test_support.h"

namespace {

class CommandResultTest : public SubliraTest {
protected:
    void SetUp() override
    {
        SubliraTest::SetUp();
        appState().sourceReader = &handler;
        appState().sourceFormat = Mpl2;
    }
    void TearDown() override
    {
        appState().sourceReader = nullptr;
        SubliraTest::TearDown();
    }
    void source(const std::vector<Rec>& records) { writeFile(appState().standardFile1, records); }
    void writeFile(const std::string& path, const std::vector<Rec>& records) const
    {
        File file(path, "wb");
        file.write(standardBytes(records));
    }
    void autoStamp(const char* selection)
    {
        fake.values["STOPKA_AUTO"] = "1";
        fake.values["STOPKA_SELECTION"] = selection;
        fake.values["STOPKA_POCZATEK"] = "Credit";
        fake.values["STOPKA_KONIEC"] = "The end";
    }
    std::string result() const { return readFile(appState().outputPath); }

    CopyingHandler handler{Mpl2};
};

struct StampCase {
    const char* name;
    std::function<void()> command;
    std::string expected;  // the result in outputPath
};

TEST_F(CommandResultTest, AutomaticStampGoesIntoTheResultAndLeavesTheSourceAsItWasRead)
{
    autoStamp("3");
    const std::vector<Rec> records = {{100, 130, "A"}, {200, 230, "B"}};
    const std::vector<StampCase> cases = {
        // Stamped before the move, the beginning line at 0 was moved before 0
        // and dropped under the question.
        {"moved earlier", [] { runMoveTime(-50); },
         standardBytes({{0, 0, "Credit"}, {50, 80, "A"}, {150, 180, "B"}, {190, 0, "The end"}})},
        {"moved later", [] { runMoveTime(50); },
         standardBytes({{0, 0, "Credit"}, {150, 180, "A"}, {250, 280, "B"}, {290, 0, "The end"}})},
        {"synchronized", [] { runSynchronize(100, 50, 150, 200); },
         standardBytes({{0, 0, "Credit"}, {50, 80, "A"}, {150, 180, "B"}, {190, 0, "The end"}})},
        {"converted", [] { runConvert(MicroDvd, 25.0f, SsaOutputSettings()); },
         "{0}{}Credit\r\n{250}{325}A\r\n{500}{575}B\r\n{600}{}The end\r\n"},
    };
    for (const StampCase& c : cases) {
        SCOPED_TRACE(c.name);
        fake.messages.clear();
        source(records);
        c.command();
        EXPECT_EQ(appState().outputModified, 1);
        EXPECT_EQ(result(), c.expected);
        EXPECT_TRUE(fake.messages.empty()) << fake.messages[0].text;
        EXPECT_EQ(readFile(appState().standardFile1), standardBytes(records)) << "the source was stamped";
    }
}

TEST_F(CommandResultTest, AResultCarriesWhatItsSourcesLackAndWhatItsCommandCut)
{
    const std::string linesCut = "Lines after line 20000 were not read: a file is read up to that many lines.";
    const std::string recordsCut = textWith(kTextRecordsPastLimit, {"20000"});
    source({{10, 20, "A"}, {30, 40, "B"}});

    appState().sourceCut = linesCut;
    runMoveTime(5);
    EXPECT_EQ(appState().outputCut, linesCut) << "a shortened source gives a shortened result";

    appState().sourceCut.clear();
    runMoveTime(5);
    EXPECT_EQ(appState().outputCut, "") << "a whole source gives a whole result";

    // The join's second file was cut when it was read.
    appState().source2Cut = linesCut;
    writeFile(appState().standardFile2, {{10, 20, "C"}});
    joinFiles(100);
    EXPECT_EQ(appState().outputCut, linesCut);
    appState().source2Cut.clear();

    // The move takes 20,000 records; the rest is a cut shown at once.
    std::vector<Rec> many;
    for (int i = 0; i < 20001; ++i) many.push_back({i, 0, "x"});
    source(many);
    fake.messages.clear();
    runMoveTime(1);
    EXPECT_EQ(appState().outputModified, 1);
    EXPECT_EQ(appState().outputCut, recordsCut);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, recordsCut);
    EXPECT_EQ(fake.messages[0].icon, Icon::Warning);

    // The sort and the lengthening repair hold 10,000.
    fake.messages.clear();
    runSortByStart();
    EXPECT_EQ(appState().outputCut, textWith(kTextRecordsPastLimit, {"10000"}));

    // The line-end repair reads the source file itself, whole.
    appState().sourceCut = linesCut;
    fixLineEnds(SubliraTest::writeFile("film.txt", "[1][2]a\n"));
    EXPECT_EQ(appState().outputCut, "");
}

}  // namespace
