#include "shell/frame/compile_line.h"

#include <gtest/gtest.h>

#include <regex>

// The line names the moment this program was built, in the compiler's form
// ("Dec 20 2026" and "23:41:07").
TEST(CompileLine, NamesTheBuildsDateAndTime)
{
    const std::regex form(R"(\[ This version was compiled: [A-Z][a-z]{2} [ 0-9][0-9] [0-9]{4} - )"
                          R"([0-9]{2}:[0-9]{2}:[0-9]{2} \])");
    EXPECT_TRUE(std::regex_match(compileLine(), form)) << compileLine();
    EXPECT_EQ(compileLine().find("Sep 12 2003"), std::string::npos);
}
