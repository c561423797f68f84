// The end-to-end driver: GoogleTest cases that run the Windows programs.
// `e2e_driver.exe --write-installer-values` only writes the product key as
// the installer does (tools/lay_out_product.sh uses it) and exits;
// `--write-installer-values-if-missing` does so only when there is no key
// yet, as a reinstallation keeps the values the program stored.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "tests/e2e/e2e_support.h"

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--write-installer-values") == 0) {
        e2e::writeInstallerValues();
        return e2e::productKeyExists() ? 0 : 1;
    }
    if (argc == 2 && std::strcmp(argv[1], "--write-installer-values-if-missing") == 0) {
        if (!e2e::productKeyExists()) e2e::writeInstallerValues();
        return e2e::productKeyExists() ? 0 : 1;
    }
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    const testing::UnitTest& run = *testing::UnitTest::GetInstance();
    std::printf("e2e: %d passed, %d failed\n", run.successful_test_count(), run.failed_test_count());
    std::fflush(stdout);
    return result;
}
