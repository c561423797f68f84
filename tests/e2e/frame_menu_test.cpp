// The frame's menu as the frame menu probe builds it from the installed
// English language file, and its command groups in each state of the work.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "tests/e2e/program_fixture.h"

using namespace e2e;

namespace {

struct MenuItem {
    unsigned id = 0;
    std::string flags;
    std::string text;
    bool exists = false;
};

// stage -> position ("0", "0.16", ...) -> item
using MenuDump = std::map<std::string, std::map<std::string, MenuItem>>;

MenuDump readDump(const std::string& path)
{
    MenuDump dump;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t space = line.find(' ');
        std::istringstream fields(line.substr(space + 1));
        std::string position, id, flags, text;
        std::getline(fields, position, '|');
        std::getline(fields, id, '|');
        std::getline(fields, flags, '|');
        std::getline(fields, text);
        dump[line.substr(0, space)][position] = {static_cast<unsigned>(std::stoul(id)), flags,
                                                 text, true};
    }
    return dump;
}

struct ExpectedItem {
    const char* position;
    unsigned id;
    const char* flags;
    const char* text;
};

// The menu as built, every item of the three menus.
const ExpectedItem kBuiltMenu[] = {
    {"0", 0, "popup", "&File"},
    {"0.0", 40001, "", "&Open... \tCtr+O"},
    {"0.1", 40002, "grayed", "&Save \tCtr+S"},
    {"0.2", 40003, "grayed", "Save &As... \tCtr+A"},
    {"0.3", 0, "separator", ""},
    {"0.4", 40006, "grayed", "&Move time... \tCtr+T"},
    {"0.5", 40009, "grayed", "&Convert..."},
    {"0.6", 40010, "grayed", "&Repair..."},
    {"0.7", 40013, "grayed", "S&ynchronize..."},
    {"0.8", 40036, "", "Add stamp-line to output file..."},
    {"0.9", 0, "separator", ""},
    {"0.10", 40019, "grayed", "&Join two files..."},
    {"0.11", 40020, "grayed", "S&plit file..."},
    {"0.12", 0, "separator", ""},
    {"0.13", 40021, "", "&AVI file information..."},
    {"0.14", 40023, "", "Subtitle file &information..."},
    {"0.15", 0, "separator", ""},
    {"0.16", 0, "popup", "Last four directories:"},
    {"0.17", 0, "separator", ""},
    {"0.18", 40005, "", "E&xit"},
    {"1", 0, "popup", "&Settings"},
    {"1.0", 40022, "", "&Configuration... \tCtr+C"},
    {"2", 0, "popup", "&Help"},
    {"2.0", 40007, "", "Check for &upgrade... \tCtr+U"},
    {"2.1", 0, "separator", ""},
    {"2.2", 40033, "", "Tip of the Day..."},
    {"2.3", 40034, "", "&Help file \tF1"},
    {"2.4", 40008, "", "&Readme"},
    {"2.5", 40024, "", "&FAQ (Frequently Asked Questions)"},
    {"2.6", 0, "separator", ""},
    {"2.7", 40025, "", "Discussion &FORUM \tCtr+F"},
    {"2.8", 0, "separator", ""},
    {"2.9", 40004, "", "&About..."},
    {"2.10", 40031, "", "&Credits..."},
    {"2.11", 0, "separator", ""},
    {"2.12", 40035, "bitmap", ""},
};

class FrameMenuTest : public ProgramTest {
protected:
    MenuDump probe()
    {
        const std::string out = temp() + "\\menu.txt";
        Process program(besideDriver("frame_menu_probe.exe"), {{"PROBE_ARG1", out}});
        DWORD code = 99;
        EXPECT_TRUE(program.waitForExit(code));
        EXPECT_EQ(code, 0u);
        return readDump(out);
    }

    static std::string grayedAt(const MenuDump& dump, const char* stage, const char* position)
    {
        const auto& items = dump.at(stage);
        const auto found = items.find(position);
        return found == items.end() ? "missing" : found->second.flags;
    }
};

}  // namespace

TEST_F(FrameMenuTest, IsBuiltFromTheLanguageTextsWithItsInitialStates)
{
    const MenuDump dump = probe();
    ASSERT_EQ(dump.count("built"), 1u);
    const auto& built = dump.at("built");
    for (const ExpectedItem& expected : kBuiltMenu) {
        SCOPED_TRACE(expected.position);
        const auto found = built.find(expected.position);
        ASSERT_NE(found, built.end());
        EXPECT_EQ(found->second.id, expected.id);
        EXPECT_EQ(found->second.flags, expected.flags);
        EXPECT_EQ(found->second.text, expected.text);
    }
    EXPECT_EQ(built.size(), std::size(kBuiltMenu)) << "no other items; the recent folders start empty";
}

// What the menu allows in each state of the work: the source-side items
// (move time, convert, repair, synchronize, join, split), Save and Save As.
struct StateOfTheWork {
    const char* stage;
    bool sourceSide;
    bool save;
    bool saveAs;
};

const StateOfTheWork kStatesOfTheWork[] = {
    {"source-open", true, false, false},
    {"result-waiting", false, true, true},
    {"two-results", false, false, true},
    {"two-sources", false, false, false},
    {"result-without-source", false, true, true},
    {"command-running", true, false, false},
    {"nothing-open", false, false, false},
};

TEST_F(FrameMenuTest, TheSourceAndOutputGroupsFollowTheStateOfTheWork)
{
    const MenuDump dump = probe();
    const char* sourceSide[] = {"0.4", "0.5", "0.6", "0.7", "0.10", "0.11"};
    const auto grayedUnless = [](bool on) { return on ? "" : "grayed"; };
    for (const StateOfTheWork& work : kStatesOfTheWork) {
        SCOPED_TRACE(work.stage);
        ASSERT_EQ(dump.count(work.stage), 1u);
        for (const char* position : sourceSide)
            EXPECT_EQ(grayedAt(dump, work.stage, position), grayedUnless(work.sourceSide)) << position;
        EXPECT_EQ(grayedAt(dump, work.stage, "0.1"), grayedUnless(work.save)) << "Save";
        EXPECT_EQ(grayedAt(dump, work.stage, "0.2"), grayedUnless(work.saveAs)) << "Save As";
        // Commands outside both groups are always on.
        for (const char* position : {"0.0", "0.8", "0.13", "0.14", "0.18", "1.0"})
            EXPECT_EQ(grayedAt(dump, work.stage, position), "") << position;
    }
}
