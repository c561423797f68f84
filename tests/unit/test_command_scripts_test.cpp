// The test command's own parts: tools/e2e_split.py, which deals the
// end-to-end cases out to the shards, and tools/e2e_report.sh, which reads
// the shards' logs and must never let a failed or unfinished shard pass.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The scripts are run from the source tree, so the build must define SUBLIRA_SOURCE_DIR for this
// file.
const fs::path kSource = SUBLIRA_SOURCE_DIR;

struct ScriptRun {
    // Stays -1 when the shell could not be started or did not exit normally, so it matches no real
    // exit status.
    int status = -1;
    std::string output;  // standard output and error together
};

// Runs a command line through popen and waits for its end, collecting all it prints. A failing
// command is not an error here; the caller judges the status.
ScriptRun runShell(const std::string& command)
{
    ScriptRun run;
    // The parentheses make the redirection cover the whole command line; without them it would
    // apply only to the last command of a list.
    FILE* pipe = popen(("(" + command + ") 2>&1").c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> block{};
    // Reading goes on to the end of the output before pclose, so a script that prints more than
    // the pipe holds is not left blocked.
    std::size_t got;
    while ((got = std::fread(block.data(), 1, block.size(), pipe)) > 0) run.output.append(block.data(), got);
    const int raw = pclose(pipe);
    // The raw value packs the exit status together with other facts; a command ended by a signal
    // has no exit status and gives -1.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// Single quotes keep spaces and dollar signs in a path from being read by the shell. The path
// itself must hold no single quote, which would end the quoting.
std::string quoted(const fs::path& path)
{
    return "'" + path.string() + "'";
}

// Gives each test a folder of its own, where the scripts find their input and leave their output.
// The helpers build the same file names that the scripts expect, so split must run before
// shardCases, and the logs must be written before report.
class TestCommandScripts : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders.
        work_ = fs::temp_directory_path() / ("test_command_scripts_" + std::to_string(::getpid()) + "_" +
                                             testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are used again, so a folder left by an interrupted run may have the same
        // name.
        fs::remove_all(work_);
        fs::create_directories(work_);
    }
    void TearDown() override { fs::remove_all(work_); }

    fs::path write(const std::string& name, const std::string& text)
    {
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before a script is started.
        std::ofstream(work_ / name, std::ios::binary) << text;
        return work_ / name;
    }

    // Writes the listing and the times files, then asks for the given number of shards. The last
    // fixed argument is a prefix: shard 1's filter ends up in shard-1.flags, where shardCases
    // reads it.
    ScriptRun split(int shards, const std::string& listing, const std::vector<std::string>& times = {})
    {
        std::string command = "python3 " + quoted(kSource / "tools/e2e_split.py") + " split " + std::to_string(shards) +
                              " " + quoted(write("cases.log", listing)) + " " + quoted(work_ / "shard-");
        // The order of the files matters, since a later file's time replaces an earlier one's.
        for (std::size_t i = 0; i < times.size(); ++i)
            command += " " + quoted(write("times" + std::to_string(i) + ".txt", times[i]));
        return runShell(command);
    }

    // The names in shard N's filter.
    std::vector<std::string> shardCases(int shard)
    {
        std::ifstream flags(work_ / ("shard-" + std::to_string(shard) + ".flags"));
        std::string line;
        std::getline(flags, line);
        const std::string prefix = "--gtest_filter=";
        // EXPECT is used because ASSERT cannot return from a function that has a value to give
        // back.
        EXPECT_EQ(line.compare(0, prefix.size(), prefix), 0) << line;
        std::vector<std::string> names;
        std::stringstream list(line.substr(prefix.size()));
        // Google Test separates the names of a filter with colons.
        for (std::string name; std::getline(list, name, ':');) names.push_back(name);
        return names;
    }

    // Reports the shards (name and exit status) as the test command does,
    // then prints the totals it added up; `kind` "check" reports further checks.
    ScriptRun report(const std::vector<std::pair<std::string, int>>& shards, const std::string& kind = "shard")
    {
        // The script is sourced, not run, so that its functions and counters live in the same
        // shell as the final echo. The folder is set before the first report, which looks for its
        // logs there.
        std::string command = "source " + quoted(kSource / "tools/e2e_report.sh") +
                              "; SUBLIRA_JOBS_DIR=" + quoted(work_);
        for (const auto& [name, status] : shards)
            command += "; e2e_report_" + kind + " " + name + " " + std::to_string(status);
        // Broken shards are kept in an array, printed here on one line with spaces between the
        // names.
        command += "; echo \"totals $E2E_CASES $E2E_PASSED $E2E_FAILED $E2E_SKIPPED broken=${E2E_BROKEN[*]}\"";
        // The commands go into a file run by bash because popen's shell need not know arrays, and
        // would replace the E2E variables too early. The exit status is that of the echo, so 0
        // does not mean that the shards passed; the totals tell that.
        return runShell("bash " + quoted(write("report.sh", command)));
    }

    fs::path work_;
};

// What the driver prints for --gtest_list_tests, with a parameterised and a
// typed suite.
const char* const kListing =
    "InstallerTest.\n"
    "  FreshInstall\n"
    "  PolishChosen\n"
    "Servers/UpgradeBadServerTest.\n"
    "  EndsWithinItsBound/Slow  # GetParam() = 24-byte object <01-00>\n"
    "  EndsWithinItsBound/Silent  # GetParam() = 24-byte object <02-00>\n"
    "Typed/0.  # TypeParam = int\n"
    "  Works\n"
    "PlayerTest.\n"
    "  TheLongWait\n"
    "  KeepAlives\n";

TEST_F(TestCommandScripts, SplitPutsEveryCaseInExactlyOneShardAndSpreadsTheLongest)
{
    // The three longest cases take 30, 29 and 28 seconds and must land in different shards. The
    // two Servers cases have no time at all and must still be dealt out.
    const ScriptRun run = split(3, kListing,
                                {"PlayerTest.TheLongWait 30\nPlayerTest.KeepAlives 29\nInstallerTest.FreshInstall 28\n"
                                 "InstallerTest.PolishChosen 1\nTyped/0.Works 1\n"});
    ASSERT_EQ(run.status, 0) << run.output;
    // A multiset keeps duplicates, so a case put in two shards shows up as well as one left out.
    std::multiset<std::string> seen;
    for (int shard = 1; shard <= 3; ++shard) {
        int longOnes = 0;
        for (const std::string& name : shardCases(shard)) {
            seen.insert(name);
            if (name == "PlayerTest.TheLongWait" || name == "PlayerTest.KeepAlives" ||
                name == "InstallerTest.FreshInstall")
                ++longOnes;
        }
        EXPECT_EQ(longOnes, 1) << "shard " << shard;
    }
    // The names are suite and case joined, without the remarks after # in the listing.
    const std::multiset<std::string> listed = {"InstallerTest.FreshInstall",
                                               "InstallerTest.PolishChosen",
                                               "Servers/UpgradeBadServerTest.EndsWithinItsBound/Slow",
                                               "Servers/UpgradeBadServerTest.EndsWithinItsBound/Silent",
                                               "Typed/0.Works",
                                               "PlayerTest.TheLongWait",
                                               "PlayerTest.KeepAlives"};
    EXPECT_EQ(seen, listed);
}

TEST_F(TestCommandScripts, SplitTakesTheLaterTimesFileAndTheMedianForACaseNoneKnows)
{
    // The later file's 2 and 4 seconds win over the earlier 100; the five
    // cases neither knows count 3 seconds each, the median of 2 and 4.
    const ScriptRun run =
        split(1, kListing,
              {"PlayerTest.TheLongWait 100\n# a comment\n", "PlayerTest.TheLongWait 2\nPlayerTest.KeepAlives 4\n"});
    ASSERT_EQ(run.status, 0) << run.output;
    // 2 + 4 + 5 * 3 = 21 seconds for the 7 cases. The remark line in the first file must not
    // disturb the reading.
    EXPECT_NE(run.output.find("shard-1: 7 cases, about 21 s"), std::string::npos) << run.output;
}

TEST_F(TestCommandScripts, SplitWithMoreShardsThanCasesGivesTheRestAFilterThatRunsNothing)
{
    ASSERT_EQ(split(3, "A.\n  One\n").status, 0);
    EXPECT_EQ(shardCases(1), std::vector<std::string>{"A.One"});
    // Each shard still gets its flags file, with a name that no listed case has.
    EXPECT_EQ(shardCases(2), std::vector<std::string>{"NoCase.NoCase"});
    EXPECT_EQ(shardCases(3), std::vector<std::string>{"NoCase.NoCase"});
}

TEST_F(TestCommandScripts, SplitRefusesAnEmptyListingAndANameAFilterCannotHold)
{
    // An empty listing must fail here, or a run without cases could look like a success.
    const ScriptRun empty = split(2, "");
    EXPECT_NE(empty.status, 0);
    EXPECT_NE(empty.output.find("listed no cases"), std::string::npos) << empty.output;
    // The first '-' of a filter starts the cases it leaves out.
    const ScriptRun dash = split(2, "A.\n  One\nB.\n  Two-Three\n");
    EXPECT_NE(dash.status, 0);
    // The message must name the case, so that it can be found and renamed.
    EXPECT_NE(dash.output.find("B.Two-Three"), std::string::npos) << dash.output;
}

TEST_F(TestCommandScripts, TimesComeFromEveryResultLineElseFromTheEarlierRunAndOnlyForListedCases)
{
    // A.One has a new time that replaces 9.0, A.Four has only its earlier time, and A.Gone is no
    // longer listed and must disappear.
    const fs::path listing = write("cases.log", "A.\n  One\n  Two\n  Four\nB.\n  Three/x\n");
    const fs::path earlier = write("earlier.txt", "A.One 9.0\nA.Four 4.0\nA.Gone 7.0\n");
    const fs::path log = write("shard-1.log",
                               "[ RUN      ] A.One\n[       OK ] A.One (1500 ms)\nALSA lib pcm.c: noise\n"
                               "[ RUN      ] A.Two\n[  FAILED  ] A.Two (250 ms)\n"
                               "[ RUN      ] B.Three/x\n[  SKIPPED ] B.Three/x (0 ms)\n"
                               "[----------] 3 tests from A (1750 ms total)\n");
    // No shard-2.log was written, so this also checks that a missing log is passed over.
    const ScriptRun run = runShell("python3 " + quoted(kSource / "tools/e2e_split.py") + " times " + quoted(listing) +
                                   " " + quoted(earlier) + " " + quoted(log) + " " + quoted(work_ / "shard-2.log"));
    ASSERT_EQ(run.status, 0) << run.output;
    // Failed and skipped cases count like passed ones: 250 ms is printed as 0.2 and the skipped
    // case as 0.0. The line for the whole suite adds nothing, and the result is sorted by name.
    EXPECT_EQ(run.output, "A.Four 4.0\nA.One 1.5\nA.Two 0.2\nB.Three/x 0.0\n");
}

TEST_F(TestCommandScripts, AFailedCaseIsPrintedWithItsOutputAndTheShardsAddUp)
{
    // A.BadAndLonger begins with the failed case's name, so a search by prefix would print its
    // lines too. The ALSA line stands inside the failed case's output and must be left out.
    write("shard-1.log",
          "Note: Google Test filter = A.Good:A.Bad\n"
          "[ RUN      ] A.Good\n[       OK ] A.Good (10 ms)\n"
          "[ RUN      ] A.Bad\nALSA lib conf.c:5180: noise\n"
          "tests/e2e/a_test.cpp:12: Failure\nExpected: the folder is gone\n"
          "[  FAILED  ] A.Bad (20 ms)\n"
          "[ RUN      ] A.BadAndLonger\n[       OK ] A.BadAndLonger (5 ms)\n"
          "\ne2e summary: 3 cases, 2 passed, 1 failed, 0 skipped, 0.1 s\n  failed: A.Bad\n");
    write("shard-2.log",
          "[ RUN      ] B.One\n[       OK ] B.One (10 ms)\n"
          "\ne2e summary: 2 cases, 1 passed, 0 failed, 1 skipped, 0.1 s\n  skipped: B.Two: no film here\n");
    const ScriptRun run = report({{"shard-1", 1}, {"shard-2", 0}});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("-- FAILED A.Bad"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("tests/e2e/a_test.cpp:12: Failure"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Expected: the folder is gone"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("ALSA lib"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[ RUN      ] A.Good"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("A.BadAndLonger"), std::string::npos) << run.output;
    // The summaries add up to 3 + 2 = 5 cases and 2 + 1 = 3 passed. Shard 1 is not listed as
    // broken despite its exit status of 1, because its summary accounts for the failure.
    EXPECT_NE(run.output.find("totals 5 3 1 1 broken=\n"), std::string::npos) << run.output;
}

TEST_F(TestCommandScripts, AShardWithoutItsSummaryDidNotFinishAndNamesTheCaseThatWasRunning)
{
    write("shard-1.log", "[ RUN      ] A.Good\n[       OK ] A.Good (10 ms)\n[ RUN      ] A.Hangs\nstill waiting\n");
    const ScriptRun run = report({{"shard-1", 124}});
    EXPECT_NE(run.output.find("shard-1 did not finish (exit status 124)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("still waiting"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("the case running then: A.Hangs"), std::string::npos) << run.output;
    // A.Good passed, but without a summary none of the shard's cases are counted.
    EXPECT_NE(run.output.find("totals 0 0 0 0 broken=shard-1\n"), std::string::npos) << run.output;
}

TEST_F(TestCommandScripts, AShardWhoseCasesPassedButThatEndedBadlyFailsAndAMissingLogToo)
{
    write("shard-1.log",
          "[ RUN      ] A.One\n[       OK ] A.One (10 ms)\n\ne2e summary: 1 cases, 1 passed, 0 failed, "
          "0 skipped, 0.0 s\nwine: Unhandled page fault\n");
    // Shard 2 has no log at all, which must be reported like an unfinished shard.
    const ScriptRun run = report({{"shard-1", 3}, {"shard-2", 255}});
    EXPECT_NE(run.output.find("shard-1 ended with exit status 3 after its summary"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("wine: Unhandled page fault"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("shard-2 did not finish (exit status 255)"), std::string::npos) << run.output;
    // The case that passed in shard 1 is still counted, yet the shard is listed as broken, so the
    // counts alone do not give the verdict.
    EXPECT_NE(run.output.find("totals 1 1 0 0 broken=shard-1 shard-2\n"), std::string::npos) << run.output;
}

// A further Wine check's verdict is its exit status alone.
TEST_F(TestCommandScripts, AFurtherCheckFailsByItsExitStatusWithTheEndOfItsLog)
{
    write("cli-compare.log", "comparing 12 files\nfilm.srt: the outputs differ at byte 40\n");
    // This line begins like a shard's summary but must not be read as one, so the totals below
    // stay at 0.
    write("ffmpeg.log", "e2e summary: nothing to read here\n");
    const ScriptRun run = report({{"cli-compare", 1}, {"ffmpeg", 0}}, "check");
    EXPECT_NE(run.output.find("cli-compare FAILED (exit status 1)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("film.srt: the outputs differ at byte 40"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("ffmpeg: passed"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("totals 0 0 0 0 broken=cli-compare\n"), std::string::npos) << run.output;
}

}  // namespace
