/*
 * Checks how a path is cut to its folder and how the last four different folders are kept and
 * offered in a menu. rememberFolder cuts the path, stores the folder in LDIRCURRENT and, when it
 * is not yet listed, puts it at the front of LDIR1 to LDIR4. recentFolderItems builds the menu
 * from the same four values. The fixture's fake.values holds the settings, so a test can compare
 * them as a whole.
 */
#include "shell/file_commands/recent_folders.h"

#include "core/config_store.h"
#include "shell/frame/command_ids.h"
#include "tests/unit/test_support.h"

using RecentFoldersTest = SubliraTest;

TEST(FolderOf, KeepsThePathUpToItsLastBackslash)
{
    struct Case {
        const char* path;
        const char* folder;
    };
    // "C:\a\" has exactly 5 characters and is still searched, while "C:\a" with 4 gives an empty
    // folder.
    const Case cases[] = {
        {"C:\\films\\movie.srt", "C:\\films\\"},
        {"C:\\a\\b\\c.txt", "C:\\a\\b\\"},
        {"\\\\server\\share\\x.sub", "\\\\server\\share\\"},
        {"movie.srt", "m"},     // no backslash: the first character alone
        {"\\movie.srt", "\\"},  // the first character is not searched
        {"C:\\a", ""},          // shorter than 5 characters
        {"", ""},
        {"C:\\a\\", "C:\\a\\"},
    };
    for (const Case& c : cases) EXPECT_EQ(folderOf(c.path), c.folder) << c.path;
}

TEST(FolderOf, NoFolderIsLongerThanAPathBuffer)
{
    // The last backslash is at index 300, so the folder would have 301 characters. It is cut to
    // 259, which with the ending null fills the 260 of MAX_PATH.
    const std::string path = std::string(300, 'x') + "\\name.srt";
    EXPECT_EQ(folderOf(path).size(), 259u);
}

TEST_F(RecentFoldersTest, FourFoldersFillTheListNewestFirstAndAFifthPushesTheOldestOut)
{
    const char* folders[] = {"C:\\one\\", "C:\\two\\", "C:\\three\\", "C:\\four\\", "C:\\five\\"};
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(rememberFolder(std::string(folders[i]) + "a.srt"));
    EXPECT_EQ(configGet("LDIR1"), "C:\\four\\");
    EXPECT_EQ(configGet("LDIR2"), "C:\\three\\");
    EXPECT_EQ(configGet("LDIR3"), "C:\\two\\");
    EXPECT_EQ(configGet("LDIR4"), "C:\\one\\");

    EXPECT_TRUE(rememberFolder("C:\\five\\b.sub"));
    EXPECT_EQ(configGet("LDIR1"), "C:\\five\\");
    EXPECT_EQ(configGet("LDIR4"), "C:\\two\\");
    EXPECT_EQ(configGet("LDIRCURRENT"), "C:\\five\\");
}

TEST_F(RecentFoldersTest, AListedFolderChangesOnlyTheCurrentFolder)
{
    for (const char* path : {"C:\\one\\a.srt", "C:\\two\\a.srt", "C:\\three\\a.srt"}) rememberFolder(path);
    const auto before = fake.values;

    EXPECT_FALSE(rememberFolder("C:\\one\\other.srt"));
    EXPECT_EQ(configGet("LDIRCURRENT"), "C:\\one\\");
    auto after = fake.values;
    // The one value that may change is set back, so the comparison proves that the list kept its
    // order: a listed folder does not move to the front.
    after["LDIRCURRENT"] = before.at("LDIRCURRENT");
    EXPECT_EQ(after, before);

    // The comparison is exact: another spelling is another folder.
    EXPECT_TRUE(rememberFolder("c:\\ONE\\a.srt"));
    EXPECT_EQ(configGet("LDIR1"), "c:\\ONE\\");
}

TEST_F(RecentFoldersTest, MenuItemsListTheNonEmptyValuesWithATabAndTheirShortcut)
{
    configSet("LDIR1", "C:\\new\\");
    configSet("LDIR3", "D:\\old\\");
    // LDIR2 and LDIR4 are empty and left out, yet the third folder keeps Ctr+3: the shortcut
    // belongs to the slot, not to the place in the menu.
    const std::vector<RecentFolderItem> items = recentFolderItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].text, "C:\\new\\\tCtr+1");
    EXPECT_EQ(items[0].command, IDM_RECENT_FOLDER1);
    EXPECT_EQ(items[1].text, "D:\\old\\\tCtr+3");
    EXPECT_EQ(items[1].command, IDM_RECENT_FOLDER3);

    // The command numbers do not follow the slots (40029, 40027, 40030, 40028), so a slot cannot
    // be worked out by subtraction.
    EXPECT_STREQ(recentFolderValueName(40029), "LDIR1");
    EXPECT_STREQ(recentFolderValueName(40027), "LDIR2");
    EXPECT_STREQ(recentFolderValueName(40030), "LDIR3");
    EXPECT_STREQ(recentFolderValueName(40028), "LDIR4");
    EXPECT_EQ(recentFolderValueName(IDM_OPEN), nullptr);
}
