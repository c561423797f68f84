// sublira-cli stopped by a signal at many moments of its run, most of them
// near its end, while the result is being put in place: no run may leave a
// partial result beside its target, nor its work folder.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#ifndef SUBLIRA_CLI
#error "SUBLIRA_CLI names the sublira-cli executable under test"
#endif

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// 20,000 MPL2 records: a run long enough to be stopped anywhere, and a
// result of some 2 MB to copy.
void writeLargeMpl2(const fs::path& path)
{
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < 20000; ++i) {
        const int start = 10 + i * 16;
        out << "[" << start << "][" << start + 12 << "]Subtitle number " << i + 1
            << " of the film|and its second line\r\n";
    }
}

// Starts `convert source --to 5 -o target` with its work folder under
// `temp`; the child's output goes nowhere.
pid_t startConvert(const fs::path& source, const fs::path& target, const fs::path& temp)
{
    const pid_t child = fork();
    if (child != 0) return child;
    setenv("TMPDIR", temp.c_str(), 1);
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    execl(SUBLIRA_CLI, SUBLIRA_CLI, "convert", source.c_str(), "--to", "5", "-o", target.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
}

int waitFor(pid_t child)
{
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

}  // namespace

TEST(CliSignalsTest, NoInterruptedRunLeavesAPartialResultOrItsWorkFolder)
{
    const fs::path folder = fs::temp_directory_path() / "sublira_cli_signals_test";
    // The work folder on another file system than the result, where there
    // is one, so the result is copied into place rather than renamed.
    const fs::path temp = fs::is_directory("/dev/shm") ? fs::path("/dev/shm/sublira_cli_signals_test")
                                                       : folder / "temp";
    fs::remove_all(folder);
    fs::remove_all(temp);
    fs::create_directories(folder / "results");
    fs::create_directories(temp);
    const fs::path source = folder / "large.mpl2.txt";
    writeLargeMpl2(source);
    const fs::path target = folder / "results" / "large.srt";

    // One whole run: how long the run takes, and that it works at all.
    const Clock::time_point started = Clock::now();
    const int whole = waitFor(startConvert(source, target, temp));
    const auto runTime = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started);
    ASSERT_TRUE(WIFEXITED(whole) && WEXITSTATUS(whole) == 0);
    ASSERT_TRUE(fs::exists(target));

    std::mt19937 random(20240102);
    // Most stops fall in the last fifth of a run, where the result is put
    // in place; the rest anywhere.
    std::uniform_real_distribution<double> late(0.8, 1.1);
    std::uniform_real_distribution<double> anywhere(0.0, 1.0);
    const int signals[] = {SIGINT, SIGTERM, SIGHUP};
    constexpr int kRuns = 150;
    int stopped = 0;
    for (int run = 0; run < kRuns; ++run) {
        const pid_t child = startConvert(source, target, temp);
        const double share = run % 4 == 0 ? anywhere(random) : late(random);
        std::this_thread::sleep_for(std::chrono::microseconds(static_cast<long long>(runTime.count() * share)));
        kill(child, signals[run % 3]);
        const int status = waitFor(child);
        if (WIFSIGNALED(status)) ++stopped;
        else
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "run " << run;
    }
    // The stops must have met the runs, or nothing was shown.
    EXPECT_GT(stopped, kRuns / 4);

    for (const auto& entry : fs::directory_iterator(folder / "results"))
        EXPECT_EQ(entry.path().filename(), "large.srt") << "left behind: " << entry.path();
    for (const auto& entry : fs::directory_iterator(temp)) ADD_FAILURE() << "left behind: " << entry.path();
    fs::remove_all(folder);
    fs::remove_all(temp);
}
