// sublira-cli given an input no subtitle file can be: an endless device, a
// pipe that never ends, a huge file. It stops reading at once, names the
// file and writes nothing. Each run is held to 400 MB of written files, so a
// program that reads on stops there instead of filling the disk.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#ifndef SUBLIRA_CLI
#error "SUBLIRA_CLI names the sublira-cli executable under test"
#endif

namespace {

namespace fs = std::filesystem;

const std::string kRefusal =
    ": it is larger than any subtitle file can be (more than 119880000 bytes): nothing was read\n";

struct CliOutcome {
    int status = -1;
    std::string err;
};

class CliEndlessInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One folder a case and process: the cases run side by side.
        folder_ = fs::temp_directory_path() /
                  ("sublira_cli_endless_input_" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                   std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "temp");
    }
    void TearDown() override { fs::remove_all(folder_); }

    // `input` is the shell text before the program ("yes |") and `arguments`
    // what follows it.
    CliOutcome run(const std::string& input, const std::string& arguments)
    {
        const std::string err = (folder_ / "stderr").string();
        const std::string command = "ulimit -f 400000; TMPDIR='" + (folder_ / "temp").string() + "' " + input + " '" +
                                    SUBLIRA_CLI + "' " + arguments + " 2>'" + err + "' >/dev/null";
        const int raw = std::system(("bash -c \"" + command + "\"").c_str());
        CliOutcome result;
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::ifstream in(err);
        std::ostringstream text;
        text << in.rdbuf();
        result.err = text.str();
        return result;
    }
    std::string out() const { return (folder_ / "out.srt").string(); }
    bool leftNothing() const { return !fs::exists(out()) && fs::is_empty(folder_ / "temp"); }

    fs::path folder_;
};

}  // namespace

TEST_F(CliEndlessInputTest, AnEndlessDeviceIsRefusedByName)
{
    const CliOutcome result = run("", "convert /dev/zero --to 3 -o '" + out() + "'");
    EXPECT_EQ(result.status, 2) << result.err;
    EXPECT_EQ(result.err, "sublira-cli: zero" + kRefusal);
    EXPECT_TRUE(leftNothing());
}

TEST_F(CliEndlessInputTest, APipeThatNeverEndsIsRefused)
{
    const CliOutcome result =
        run("yes '00:00:01:A line that comes back for ever' |", "shift - --by 10 -o '" + out() + "'");
    EXPECT_EQ(result.status, 2) << result.err;
    EXPECT_EQ(result.err, "sublira-cli: standard input" + kRefusal);
    EXPECT_TRUE(leftNothing());
}

TEST_F(CliEndlessInputTest, AHugeFileIsRefusedUnread)
{
    // Sparse: 200 MB that take no room.
    const fs::path huge = folder_ / "huge.srt";
    std::ofstream(huge, std::ios::binary) << "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n\r\n";
    fs::resize_file(huge, 200000000);
    const CliOutcome result = run("", "fix-line-ends '" + huge.string() + "' -o '" + out() + "'");
    EXPECT_EQ(result.status, 2) << result.err;
    EXPECT_EQ(result.err, "sublira-cli: huge.srt" + kRefusal);
    EXPECT_TRUE(leftNothing());
}

TEST_F(CliEndlessInputTest, AFileJustWithinTheBoundIsRead)
{
    // 119,880,000 bytes (sparse) of an SRT file: read as far as the readers
    // go, never refused for its size.
    const fs::path large = folder_ / "large.srt";
    std::ofstream(large, std::ios::binary) << "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n\r\n";
    fs::resize_file(large, 119880000);
    const CliOutcome result = run("", "detect '" + large.string() + "'");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err.find("larger than any subtitle file"), std::string::npos) << result.err;
}
