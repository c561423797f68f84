// The end-to-end driver: GoogleTest cases that run the Windows programs.
#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    const testing::UnitTest& run = *testing::UnitTest::GetInstance();
    std::printf("e2e: %d passed, %d failed\n", run.successful_test_count(), run.failed_test_count());
    std::fflush(stdout);
    return result;
}
