// sublira-cli stopped by a signal many times: most runs at the moment the
// partial result appears beside its target (the folder is watched), the
// others anywhere in the run. No run may leave a partial result, nor its
// work folder.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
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

// 20,000 MPL2 records: a result of some 2 MB to put in place.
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

// Waits up to `timeout` for a file whose name holds ".sublira-part-" to
// appear in the watched folder; true when one did.
bool partialResultAppears(int watch, std::chrono::milliseconds timeout)
{
    const Clock::time_point until = Clock::now() + timeout;
    alignas(inotify_event) char events[4096];
    while (Clock::now() < until) {
        pollfd ready{watch, POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
        if (poll(&ready, 1, static_cast<int>(left.count()) + 1) <= 0) continue;
        const ssize_t got = read(watch, events, sizeof events);
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            if (event->len > 0 && std::string(event->name).find(".sublira-part-") != std::string::npos) return true;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return false;
}

void drain(int watch)
{
    char events[4096];
    while (read(watch, events, sizeof events) > 0) {
    }
}

}  // namespace

TEST(CliSignalsTest, NoInterruptedRunLeavesAPartialResultOrItsWorkFolder)
{
    // Named for the process: other test runs may go on beside this one.
    const std::string name = "sublira_cli_signals_test_" + std::to_string(getpid());
    const fs::path folder = fs::temp_directory_path() / name;
    // The work folder on another file system than the result, where there
    // is one, so the result is copied into place rather than renamed.
    const fs::path temp = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") / name : folder / "temp";
    fs::remove_all(folder);
    fs::remove_all(temp);
    fs::create_directories(folder / "results");
    fs::create_directories(temp);
    const fs::path source = folder / "large.mpl2.txt";
    writeLargeMpl2(source);
    const fs::path target = folder / "results" / "large.srt";

    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, (folder / "results").c_str(), IN_CREATE | IN_MOVED_TO), 0);

    // One whole run: how long a run takes, and that it works at all.
    const Clock::time_point started = Clock::now();
    pid_t child = startConvert(source, target, temp);
    int status = 0;
    waitpid(child, &status, 0);
    const auto runTime = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(fs::exists(target));

    std::mt19937 random(20240102);
    std::uniform_int_distribution<int> pause(0, 400);  // microseconds after the partial result appears
    std::uniform_real_distribution<double> anywhere(0.0, 1.0);
    const int signals[] = {SIGINT, SIGTERM, SIGHUP};
    constexpr int kRuns = 150;
    int stopped = 0;
    int stoppedAtThePartialResult = 0;
    for (int run = 0; run < kRuns; ++run) {
        drain(watch);
        child = startConvert(source, target, temp);
        bool atThePartialResult = false;
        if (run % 4 != 0) {
            atThePartialResult = partialResultAppears(watch, std::chrono::seconds(20));
            std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
        } else {
            std::this_thread::sleep_for(
                std::chrono::microseconds(static_cast<long long>(runTime.count() * anywhere(random))));
        }
        kill(child, signals[run % 3]);
        waitpid(child, &status, 0);
        if (WIFSIGNALED(status)) {
            ++stopped;
            if (atThePartialResult) ++stoppedAtThePartialResult;
        } else {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "run " << run;
        }
    }
    close(watch);
    // The stops must have met the moment that matters, or nothing was shown.
    EXPECT_GT(stoppedAtThePartialResult, kRuns / 2);

    for (const auto& entry : fs::directory_iterator(folder / "results"))
        EXPECT_EQ(entry.path().filename(), "large.srt") << "left behind: " << entry.path();
    for (const auto& entry : fs::directory_iterator(temp)) ADD_FAILURE() << "left behind: " << entry.path();
    std::printf("%d of %d runs stopped, %d of them while the partial result was there\n", stopped, kRuns,
                stoppedAtThePartialResult);
    fs::remove_all(folder);
    fs::remove_all(temp);
}
