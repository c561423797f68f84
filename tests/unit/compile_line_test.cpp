#include "shell/compile_line.h"

#include <gtest/gtest.h>

// The line names the version's release, not the moment of the build.
TEST(CompileLine, NamesTheReleaseDateAndTime)
{
    EXPECT_EQ(compileLine(), "[ This version was compiled: Sep 12 2003 - 21:45:50 ]");
}
