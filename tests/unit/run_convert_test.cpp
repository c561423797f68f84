// The convert command's sequence after its dialog: the factor is used by one
// write and is back at 1.0 however the run ends; the SSA settings become the
// header; the source's standard file stays for further commands.
#include "operations/work/commands.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "formats/format_handler.h"
#include "tests/unit/test_support.h"

namespace {

constexpr const char* kRecords = "0000015|0000040|Line one|Line two\r\n0000052|0000070|Second\r\n";

class RunConvertTest : public SubliraTest {
protected:
    void SetUp() override
    {
        SubliraTest::SetUp();
        // The work files keep the names the TEMP folder gives them: the
        // writer's set-up names them again.
        std::ofstream(appState().standardFile1, std::ios::binary) << kRecords;
    }
    void TearDown() override
    {
        conversionFactor = 1.0f;
        SubliraTest::TearDown();
    }
};

TEST_F(RunConvertTest, WritesTheTargetWithTheFactorAndLeavesItAtOne)
{
    runConvert(MicroDvd, 23.976f, SsaOutputSettings());
    EXPECT_EQ(appState().outputModified, 1);
    EXPECT_EQ(readFile(appState().outputPath), "{35}{95}Line one|Line two\r\n{124}{167}Second\r\n");
    EXPECT_EQ(conversionFactor, 1.0f);
    EXPECT_EQ(readFile(appState().standardFile1), kRecords) << "the source stays open";
    EXPECT_EQ(appState().convertWriter, nullptr);
}

TEST_F(RunConvertTest, AMissingStandardFileGivesNoResultAndTheFactorBackAtOne)
{
    std::remove(appState().standardFile1.c_str());
    runConvert(MicroDvd, 25.0f, SsaOutputSettings());
    EXPECT_EQ(appState().outputModified, 0);
    EXPECT_EQ(conversionFactor, 1.0f);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messageTexts()[0], "There was a problem during TEMP file creation!");
}

TEST_F(RunConvertTest, SsaSettingsAreStoredAndWrittenAsTheHeader)
{
    SsaOutputSettings settings;
    settings.fontSize = 32;
    settings.outline = 2;
    runConvert(Ssa, 1.0f, settings);
    EXPECT_EQ(appState().outputModified, 1);
    const std::string written = readFile(appState().outputPath);
    EXPECT_EQ(written.rfind("[Script info]\r\nPlayResY: 304\r\n", 0), 0u) << written;
    EXPECT_NE(written.find("Style: NORMAL,Times New Roman CE,32,16777215,65535,65535,0,1,0,1,2,0,2,30,30,10,0,238\r\n"),
              std::string::npos)
        << written;
    EXPECT_EQ(fake.values["_SSA_CONVERT__FONT_SIZE"], "32");
    EXPECT_EQ(fake.values["_SSA_CONVERT__OUTLINE"], "2");
}

TEST_F(RunConvertTest, AHeaderThatCannotBeWrittenFallsBackToTheBuiltInOne)
{
    // A folder where the header file should be: it cannot be created.
    std::filesystem::create_directory(appState().headerFile);
    SsaOutputSettings settings;
    settings.fontSize = 32;
    runConvert(Ssa, 1.0f, settings);
    ASSERT_FALSE(fake.messages.empty());
    EXPECT_EQ(fake.messageTexts()[0], "There was a problem during TEMP file creation!");
    EXPECT_EQ(appState().outputModified, 1);
    const std::string written = readFile(appState().outputPath);
    EXPECT_EQ(written.find(",32,"), std::string::npos) << "not the user's header: " << written;
    EXPECT_NE(written.find("[Events]"), std::string::npos) << written;
    EXPECT_EQ(conversionFactor, 1.0f);
}

}  // namespace
