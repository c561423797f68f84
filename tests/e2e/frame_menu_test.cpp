// The frame's menu as the frame menu probe builds it from the installed
// English language file, and its command groups in each state of the work.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "shell/frame/command_ids.h"
#include "tests/e2e/program_fixture.h"

using namespace e2e;

namespace {

// One item as the dump states it. The flags are a word such as "grayed", "popup", "separator" or
// "bitmap", and empty for a plain item that is switched on.
struct MenuItem {
    unsigned id = 0;
    std::string flags;
    std::string text;
    bool exists = false;
};

// stage -> position ("0", "0.16", ...) -> item
using MenuDump = std::map<std::string, std::map<std::string, MenuItem>>;

// Each line holds a stage, one space and then position|id|flags|text. The line "built
// 0.4|12|grayed|&Move" becomes dump["built"]["0.4"] with id 12. A file that cannot be opened gives
// an empty map, which the tests notice when they count the stage they need.
MenuDump readDump(const std::string& path)
{
    MenuDump dump;
    // Binary mode keeps a carriage return as part of the text, so lines must end in a bare newline
    // for the texts to compare equal.
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        // The first space ends the stage, so a stage name cannot contain one, while the menu text
        // behind it may.
        const std::size_t space = line.find(' ');
        std::istringstream fields(line.substr(space + 1));
        std::string position, id, flags, text;
        std::getline(fields, position, '|');
        std::getline(fields, id, '|');
        std::getline(fields, flags, '|');
        // The text comes last and is read to the end of the line, so a bar inside it does no harm.
        std::getline(fields, text);
        dump[line.substr(0, space)][position] = {static_cast<unsigned>(std::stoul(id)), flags, text, true};
    }
    return dump;
}

// One row to compare with a MenuItem. Positions count from zero and include the separators, so
// Join is "0.10" because the separator before it takes "0.9".
struct ExpectedItem {
    const char* position;
    unsigned id;
    const char* flags;
    const char* text;
};

// The menu as built, every item of the three menus.
const ExpectedItem kBuiltMenu[] = {
    {"0", 0, "popup", "&File"},
    {"0.0", IDM_OPEN, "", "&Open... \tCtr+O"},
    {"0.1", IDM_SAVE, "grayed", "&Save \tCtr+S"},
    {"0.2", IDM_SAVE_AS, "grayed", "Save &As... \tCtr+A"},
    {"0.3", 0, "separator", ""},
    {"0.4", IDM_MOVE_TIME, "grayed", "&Move time... \tCtr+T"},
    {"0.5", IDM_CONVERT, "grayed", "&Convert..."},
    {"0.6", IDM_REPAIR, "grayed", "&Repair..."},
    {"0.7", IDM_SYNCHRONIZE, "grayed", "S&ynchronize..."},
    {"0.8", IDM_ADD_STAMP_LINE, "", "Add stamp-line to output file..."},
    {"0.9", 0, "separator", ""},
    {"0.10", IDM_JOIN, "grayed", "&Join two files..."},
    {"0.11", IDM_SPLIT, "grayed", "S&plit file..."},
    {"0.12", 0, "separator", ""},
    {"0.13", IDM_AVI_INFORMATION, "", "&AVI file information..."},
    {"0.14", IDM_SUBTITLE_INFORMATION, "", "Subtitle file &information..."},
    {"0.15", 0, "separator", ""},
    {"0.16", 0, "popup", "Last four directories:"},
    {"0.17", 0, "separator", ""},
    {"0.18", IDM_EXIT, "", "E&xit"},
    {"1", 0, "popup", "&Settings"},
    {"1.0", IDM_CONFIGURATION, "", "&Configuration... \tCtr+C"},
    {"2", 0, "popup", "&Help"},
    {"2.0", IDM_CHECK_UPGRADE, "", "Check for &upgrade... \tCtr+U"},
    {"2.1", 0, "separator", ""},
    {"2.2", IDM_TIP_OF_THE_DAY, "", "Tip of the Day..."},
    {"2.3", IDM_HELP_FILE, "", "&Help file \tF1"},
    {"2.4", IDM_README, "", "&Readme"},
    {"2.5", IDM_FAQ, "", "&FAQ (Frequently Asked Questions)"},
    {"2.6", 0, "separator", ""},
    {"2.7", IDM_FORUM, "", "Discussion &FORUM \tCtr+F"},
    {"2.8", 0, "separator", ""},
    {"2.9", IDM_ABOUT, "", "&About..."},
    {"2.10", IDM_CREDITS, "", "&Credits..."},
    {"2.11", 0, "separator", ""},
    {"2.12", IDM_DONATE, "bitmap", ""},
};

class FrameMenuTest : public ProgramTest {
protected:
    MenuDump probe()
    {
        const std::string out = temp() + "\\menu.txt";
        Process program(besideDriver("frame_menu_probe.exe"), {{"PROBE_ARG1", out}});
        // A start value other than zero keeps a wait that failed from passing as a successful
        // exit. The checks are EXPECT because an ASSERT cannot be used in a function that returns
        // a value.
        DWORD code = 99;
        EXPECT_TRUE(program.waitForExit(code));
        EXPECT_EQ(code, 0u);
        return readDump(out);
    }

    // Returns all the flags of the item, not just whether it is grayed. An absent position gives
    // "missing", which equals neither "" nor "grayed", so a lost item fails either expectation.
    static std::string grayedAt(const MenuDump& dump, const char* stage, const char* position)
    {
        // at() throws for an unknown stage, so callers assert first that the stage is in the dump.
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
    // The loop proves that the listed items are there, and the equal count then rules out extra
    // ones.
    EXPECT_EQ(built.size(), std::size(kBuiltMenu)) << "no other items; the recent folders start empty";
}

// What the menu allows in each state of the work: the source-side items
// (move time, convert, repair, synchronize, join, split), Save and Save As.
struct StateOfTheWork {
    const char* stage;
    // In these three fields true means switched on and false means grayed.
    bool sourceSide;
    bool save;
    bool saveAs;
};

// With "result-waiting" the six source-side items are grayed while Save and Save As are on;
// "two-results" leaves only Save As of the two groups.
const StateOfTheWork kStatesOfTheWork[] = {
    {"source-open", true, false, false},          {"result-waiting", false, true, true},
    {"two-results", false, false, true},          {"two-sources", false, false, false},
    {"result-without-source", false, true, true}, {"command-running", true, false, false},
    {"nothing-open", false, false, false},
};

TEST_F(FrameMenuTest, TheSourceAndOutputGroupsFollowTheStateOfTheWork)
{
    const MenuDump dump = probe();
    // These positions are those of the built menu. "0.8" is left out because adding a stamp line
    // does not depend on an open source.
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
