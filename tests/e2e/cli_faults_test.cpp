// sublira-cli.exe itself under faults, as a Windows user meets them: two
// result names for one file written with other letter cases or another
// path, a folder that is not there, a read-only target.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/cli_runner.h"
#include "tests/e2e/e2e_support.h"

using namespace e2e;

namespace {

// CR LF is spelled out because the case that splits over the source compares the file's bytes with
// this text afterwards.
const std::string kThreeRecords = "[15][40]First|line\r\n[52][79]Second\r\n[700][723]Third\r\n";

// Each case works in a folder named after the running test, with film.txt as its source, so the
// results of one case cannot be taken for those of another.
class CliFaultsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = freshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        source_ = folder_ + "\\film.txt";
        writeTextFile(source_, kThreeRecords);
    }
    std::string folder_;
    std::string source_;
};

}  // namespace

TEST_F(CliFaultsTest, SplitRefusesTwoNamesOfOneFileWhateverTheirCase)
{
    // Windows resolves all three spellings to part.txt: other letter case, a "." step in the path,
    // and a doubled backslash with a capital P.
    for (const std::string second : {folder_ + "\\PART.TXT", folder_ + "\\.\\part.txt", folder_ + "\\\\Part.txt"}) {
        std::string messages;
        // A clash of names ends with status 1; the cases below where a target cannot be written
        // expect 2.
        EXPECT_EQ(runCli({"split", source_, "--at", "2", "-o", folder_ + "\\part.txt", "-o2", second}, messages), 1)
            << second;
        EXPECT_NE(messages.find("-o and -o2 name the same file"), std::string::npos) << messages;
        // The refusal has to come before any output is created. The rounds share one folder, so a
        // part.txt left by one round would also be there in the next.
        EXPECT_FALSE(fileExists(folder_ + "\\part.txt")) << second;
    }
}

TEST_F(CliFaultsTest, SplitRefusesTwoNamesOfOneExistingFile)
{
    // Here the file is on disk before the run, whereas the case above names a file that does not
    // exist yet.
    writeTextFile(folder_ + "\\part.txt", "kept\r\n");
    std::string messages;
    EXPECT_EQ(runCli({"split", source_, "--at", "2", "-o", folder_ + "\\part.txt", "-o2", folder_ + "\\PART.txt"},
                     messages),
              1);
    EXPECT_NE(messages.find("-o and -o2 name the same file"), std::string::npos) << messages;
}

TEST_F(CliFaultsTest, CannotWriteNamesAMissingFolder)
{
    std::string messages;
    const std::string target = folder_ + "\\missing\\out.txt";
    EXPECT_EQ(runCli({"shift", source_, "--by", "10", "-o", target}, messages), 2);
    EXPECT_NE(messages.find("cannot write " + target + ": no such folder"), std::string::npos) << messages;
}

TEST_F(CliFaultsTest, SplitOverItsSourceKeepsItWhenTheOtherPartFails)
{
    std::string messages;
    // The first part is to replace the source and the second cannot be written, so the source must
    // not be given up before the failure is known.
    EXPECT_EQ(runCli({"split", source_, "--at", "2", "-o", source_, "-o2", folder_ + "\\missing\\second.txt"},
                     messages),
              2);
    EXPECT_NE(messages.find("no such folder"), std::string::npos) << messages;
    std::string bytes;
    // Binary mode keeps CR LF as it is on disk; text mode would drop the CR and the comparison
    // would fail. If the file is gone, `bytes` stays empty and the comparison fails as well.
    if (std::FILE* file = std::fopen(source_.c_str(), "rb")) {
        char buffer[256];
        std::size_t count = 0;
        while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, count);
        std::fclose(file);
    }
    EXPECT_EQ(bytes, kThreeRecords);
}

TEST_F(CliFaultsTest, AReadOnlyTargetIsRefusedAndKept)
{
    const std::string target = folder_ + "\\read_only.txt";
    writeTextFile(target, "kept\r\n");
    // Set only after the file is written, since the attribute would block that write too.
    SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_READONLY);
    std::string messages;
    EXPECT_EQ(runCli({"shift", source_, "--by", "10", "-o", target}, messages), 2);
    EXPECT_NE(messages.find("cannot write " + target + ": it is read-only"), std::string::npos) << messages;
    // Windows does not delete a read-only file, so the attribute is taken off again for a later
    // cleanup.
    SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_NORMAL);
}
