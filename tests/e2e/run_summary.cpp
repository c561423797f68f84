/*
 * Prints a run's closing summary in place of the one GoogleTest's default printer would give.
 * replaceClosingSummary takes that printer out of the listener list and wraps it in a
 * SummaryPrinter, which passes on the events of the run as they come but keeps the end of an
 * iteration to itself. There it walks the suites once, sorts the cases that ran into failed and
 * skipped, and prints the totals followed by the names. The swap has to come before the tests run,
 * because GoogleTest does not allow listeners to be changed during a run.
 */
#include "tests/e2e/run_summary.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace e2e {

namespace {

std::string fullName(const testing::TestInfo& test)
{
    return std::string(test.test_suite_name()) + "." + test.name();
}

// The first line of the message GTEST_SKIP gave.
std::string skipReason(const testing::TestResult& result)
{
    for (int i = 0; i < result.total_part_count(); ++i) {
        const testing::TestPartResult& part = result.GetTestPartResult(i);
        if (!part.skipped()) continue;
        const std::string message = part.message();
        // Without a line break find gives npos, and substr then returns the whole message.
        return message.substr(0, message.find('\n'));
    }
    return std::string();
}

std::string shardNote()
{
    const char* total = std::getenv("GTEST_TOTAL_SHARDS");
    const char* index = std::getenv("GTEST_SHARD_INDEX");
    if (!total || !index) return std::string();
    // GoogleTest counts shard indexes from 0, so index 0 of 4 prints as " (shard 1 of 4)". The
    // leading space belongs here so that a run without shards leaves no gap before the colon.
    return " (shard " + std::to_string(std::atoi(index) + 1) + " of " + total + ")";
}

class SummaryPrinter : public testing::TestEventListener {
public:
    explicit SummaryPrinter(testing::TestEventListener* printer) : printer_(printer) {}

    void OnTestProgramStart(const testing::UnitTest& run) override { printer_->OnTestProgramStart(run); }
    void OnTestIterationStart(const testing::UnitTest& run, int iteration) override
    {
        printer_->OnTestIterationStart(run, iteration);
    }
    void OnEnvironmentsSetUpStart(const testing::UnitTest& run) override { printer_->OnEnvironmentsSetUpStart(run); }
    void OnEnvironmentsSetUpEnd(const testing::UnitTest& run) override { printer_->OnEnvironmentsSetUpEnd(run); }
    void OnTestSuiteStart(const testing::TestSuite& suite) override { printer_->OnTestSuiteStart(suite); }
    void OnTestStart(const testing::TestInfo& test) override { printer_->OnTestStart(test); }
    void OnTestPartResult(const testing::TestPartResult& result) override { printer_->OnTestPartResult(result); }
    void OnTestEnd(const testing::TestInfo& test) override { printer_->OnTestEnd(test); }
    void OnTestSuiteEnd(const testing::TestSuite& suite) override { printer_->OnTestSuiteEnd(suite); }
    void OnEnvironmentsTearDownStart(const testing::UnitTest& run) override
    {
        printer_->OnEnvironmentsTearDownStart(run);
    }
    void OnEnvironmentsTearDownEnd(const testing::UnitTest& run) override { printer_->OnEnvironmentsTearDownEnd(run); }
    void OnTestProgramEnd(const testing::UnitTest& run) override { printer_->OnTestProgramEnd(run); }

    void OnTestIterationEnd(const testing::UnitTest& run, int) override
    {
        std::vector<std::string> failed, skipped;
        for (int s = 0; s < run.total_test_suite_count(); ++s) {
            const testing::TestSuite& suite = *run.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t) {
                const testing::TestInfo& test = *suite.GetTestInfo(t);
                // Cases left out by the filter, disabled or given to another shard have no result
                // worth listing.
                if (!test.should_run()) continue;
                const testing::TestResult& result = *test.result();
                if (result.Failed())
                    failed.push_back(fullName(test));
                else if (result.Skipped())
                    skipped.push_back(fullName(test) + ": " + skipReason(result));
            }
        }
        // A failure outside every case (a global set-up or tear-down) fails the run too.
        if (run.ad_hoc_test_result().Failed()) failed.push_back("(outside the cases)");
        // elapsed_time is in milliseconds: 1500 prints as 1.5 s. A failure outside the cases is
        // named below but not counted here, so the line can say 0 failed above a failed entry.
        std::printf("\ne2e summary%s: %d cases, %d passed, %d failed, %d skipped, %.1f s\n", shardNote().c_str(),
                    run.test_to_run_count(), run.successful_test_count(), run.failed_test_count(),
                    run.skipped_test_count(), static_cast<double>(run.elapsed_time()) / 1000.0);
        for (const std::string& name : failed) std::printf("  failed: %s\n", name.c_str());
        for (const std::string& name : skipped) std::printf("  skipped: %s\n", name.c_str());
        std::fflush(stdout);
    }

private:
    std::unique_ptr<testing::TestEventListener> printer_;
};

}  // namespace

void replaceClosingSummary()
{
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    // Release hands ownership to the caller and clears the default printer, so a second call gets
    // null and leaves the list alone.
    testing::TestEventListener* printer = listeners.Release(listeners.default_result_printer());
    if (printer) listeners.Append(new SummaryPrinter(printer));
}

}  // namespace e2e
