// The one splitting of a command line into words, which setup, the
// uninstaller and the upgrade checker read their options with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/command_words.h"

namespace {

// The words as "text@begin", a quoted one in quotes.
std::vector<std::string> shown(const std::string& line)
{
    std::vector<std::string> out;
    for (const CommandWord& word : commandWords(line))
        out.push_back((word.quoted ? "\"" + word.text + "\"" : word.text) + "@" + std::to_string(word.begin));
    return out;
}

TEST(CommandWords, SplitAtBlanksAndKeepQuotedBlanks)
{
    const struct {
        const char* line;
        std::vector<std::string> words;
    } cases[] = {
        {"", {}},
        {" \t ", {}},
        {"/S", {"/S@0"}},
        {"  /S\t/LANG=2 ", {"/S@2", "/LANG=2@5"}},
        {"\"/D=C:\\Program Files\\Sublira\" /S", {"\"/D=C:\\Program Files\\Sublira\"@0", "/S@30"}},
        {"/D=\"D:\\A B\"", {"/D=\"D:\\A@0", "B\"@9"}},  // a quote inside a word is no quote
        {"\"\"x", {"\"\"@0", "x@2"}},                   // the closing quote ends the word
        {"\"open to the end", {"\"open to the end\"@0"}},
    };
    for (const auto& c : cases) EXPECT_EQ(shown(c.line), c.words) << c.line;
}

TEST(CommandWords, TheArgumentsFollowTheProgramsName)
{
    EXPECT_EQ(afterProgramName("\"C:\\Program Files\\Sublira\\setup.exe\" /S /D=C:\\x"), " /S /D=C:\\x");
    EXPECT_EQ(afterProgramName("setup.exe\t/S"), "\t/S");
    EXPECT_EQ(afterProgramName("uninstall.exe"), "");
    EXPECT_EQ(afterProgramName("\"C:\\a b\\unclosed.exe /S"), "");
    EXPECT_EQ(afterProgramName(""), "");
}

}  // namespace
