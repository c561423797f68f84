// core/text_ids.h names every language text the programs ask for: one name a
// number, named nowhere else, and each a line the English file holds.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>

#ifndef SUBLIRA_SOURCE_DIR
#define SUBLIRA_SOURCE_DIR "."
#endif

namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = SUBLIRA_SOURCE_DIR;

std::string readBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every `constexpr int kTextName = number;` of a source text, name -> number.
std::multimap<std::string, int> textConstants(const std::string& source)
{
    static const std::regex constant(R"(constexpr\s+int\s+(kText\w+)\s*=\s*(\d+)\s*;)");
    std::multimap<std::string, int> found;
    for (std::sregex_iterator it(source.begin(), source.end(), constant), end; it != end; ++it)
        found.emplace((*it)[1], std::stoi((*it)[2]));
    return found;
}

TEST(TextIds, EachTextHasOneNameInOneHome)
{
    const std::multimap<std::string, int> names = textConstants(readBytes(kSourceDir / "core" / "text_ids.h"));
    ASSERT_GT(names.size(), 200u);
    std::map<int, std::string> byNumber;
    for (const auto& [name, number] : names) {
        EXPECT_EQ(names.count(name), 1u) << name;
        const auto [it, added] = byNumber.emplace(number, name);
        EXPECT_TRUE(added) << "text " << number << " is named both " << it->second << " and " << name;
    }
    // No program keeps text numbers of its own beside them.
    for (const char* folder : {"cli", "core", "formats", "operations", "player", "setup", "shell", "ui", "uninstall",
                               "upgrade", "video", "win32"}) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kSourceDir / folder)) {
            if (entry.path().filename() == "text_ids.h") continue;
            const std::string extension = entry.path().extension().string();
            if (extension != ".h" && extension != ".cpp") continue;
            for (const auto& [name, number] : textConstants(readBytes(entry.path())))
                ADD_FAILURE() << entry.path() << " names text " << number << " " << name;
        }
    }
}

// A name on a spare (empty) line would show nothing. The one empty text with
// a name is the first of a range: the format of code 0, which has no name.
TEST(TextIds, EachNamedTextIsALineOfTheEnglishFile)
{
    const std::string english = readBytes(kSourceDir / "resources" / "languages" / "ENGLISH_language.lan");
    ASSERT_FALSE(english.empty());
    for (const auto& [name, number] : textConstants(readBytes(kSourceDir / "core" / "text_ids.h"))) {
        if (name == "kTextInfoUnknownFormat") continue;
        char prefix[8];
        std::snprintf(prefix, sizeof prefix, "%04d:", number);
        const std::size_t at = english.find(std::string("\n") + prefix);
        ASSERT_NE(at, std::string::npos) << name;
        const std::size_t textStart = at + 6;
        EXPECT_NE(english.compare(textStart, 2, "\r\n"), 0) << name << ": line " << prefix << " is empty";
    }
}

}  // namespace
