// The end-to-end driver: GoogleTest cases that run the Windows programs.
// With GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX in the environment it runs
// one shard of the cases (tools/test.sh runs the shards side by side, each
// in a Wine prefix of its own); a run ends with one summary line.
#include <gtest/gtest.h>

#include "tests/e2e/run_summary.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    e2e::replaceClosingSummary();
    return RUN_ALL_TESTS();
}
