// The installer's plan: languages, payload order, folder rules, registry
// values, shortcuts and the unattended command line.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "setup/install_plan.h"

namespace {

TEST(InstallLanguages, StatesButtonsResourcesAndFilesAreEachUnique)
{
    std::set<int> states, buttons, resources, flags;
    std::set<std::string> files;
    for (const InstallLanguage& language : kInstallLanguages) {
        states.insert(language.state);
        buttons.insert(language.buttonId);
        resources.insert(language.lanResource);
        flags.insert(language.flagBitmap);
        files.insert(language.fileName);
        EXPECT_GE(language.flagBitmap, 130);
        EXPECT_LE(language.flagBitmap, 186);
    }
    EXPECT_EQ(states.size(), 27u);
    EXPECT_EQ(*states.begin(), 1);
    EXPECT_EQ(*states.rbegin(), 27);
    EXPECT_EQ(buttons.size(), 27u);
    EXPECT_EQ(resources.size(), 27u);
    EXPECT_EQ(flags.size(), 27u);
    EXPECT_EQ(files.size(), 27u);
}

TEST(InstallLanguages, EveryLanguageFileIsWrittenByOnePayloadRowOfItsResource)
{
    for (const InstallLanguage& language : kInstallLanguages) {
        int rows = 0;
        for (const PayloadRow& row : kPayload) {
            if (row.kind != PayloadKind::Lan || row.resource != language.lanResource) continue;
            ++rows;
            // The file system ignores case ("Jezyk_POLSKI.lan" is written as "jezyk_POLSKI.lan").
            std::string written = row.path, named = std::string("\\languages\\") + language.fileName;
            for (char& c : written) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            for (char& c : named) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            EXPECT_EQ(written, named) << language.fileName;
        }
        EXPECT_EQ(rows, 1) << language.fileName;
    }
}

struct PreselectCase {
    bool keyExists;
    const char* selectedLan;
    int expectedState;  // 0: nothing selected
};

class Preselection : public testing::TestWithParam<PreselectCase> {};

TEST_P(Preselection, FollowsTheStoredState)
{
    const PreselectCase& c = GetParam();
    const InstallLanguage* language = preselectedLanguage(c.keyExists, c.selectedLan);
    if (c.expectedState == 0) {
        EXPECT_EQ(language, nullptr);
    } else {
        ASSERT_NE(language, nullptr);
        EXPECT_EQ(language->state, c.expectedState);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Preselection,
                         testing::Values(PreselectCase{false, "25", 1}, PreselectCase{true, "", 1},
                                         PreselectCase{true, "0", 1}, PreselectCase{true, "1", 1},
                                         PreselectCase{true, "2", 2}, PreselectCase{true, "25", 25},
                                         PreselectCase{true, "27", 27}, PreselectCase{true, "28", 0},
                                         PreselectCase{true, "-3", 0}, PreselectCase{true, "2x", 0},
                                         PreselectCase{true, "99999999999", 0}));

TEST(Payload, FiftyRowsInTheirOrderWithRisingProgressEndingAtAHundred)
{
    EXPECT_EQ(kPayload[0].kind, PayloadKind::Folder);
    EXPECT_STREQ(kPayload[0].path, "");
    EXPECT_STREQ(kPayload[1].path, "\\languages");
    EXPECT_STREQ(kPayload[2].path, "\\languages\\ITALIAN_language.lan");
    EXPECT_STREQ(kPayload[29].path, "\\Sublira.exe");
    EXPECT_EQ(kPayload[29].resource, 125);
    EXPECT_STREQ(kPayload[32].path, "\\uninstall.exe");
    EXPECT_EQ(kPayload[32].resource, 133);
    EXPECT_STREQ(kPayload[49].path, "\\FAQ-Polski.doc");
    EXPECT_EQ(kPayload[49].progress, 100);
    int lan = 0, exe = 0;
    std::set<int> resources;
    for (int i = 0; i < kPayloadCount; ++i) {
        if (i > 0) {
            EXPECT_GE(kPayload[i].progress, kPayload[i - 1].progress) << i;
        }
        if (kPayload[i].kind == PayloadKind::Lan) ++lan;
        if (kPayload[i].kind == PayloadKind::Exe) ++exe;
        if (kPayload[i].kind != PayloadKind::Folder) {
            EXPECT_TRUE(resources.insert(kPayload[i].resource).second) << i;
        }
    }
    EXPECT_EQ(lan, 27);
    EXPECT_EQ(exe, 21);
}

// The help pages the build wrote, every one of them, each its own resource.
TEST(Payload, HelpPagesFollowInTheirFolderOneRowAPageTheBuildWrote)
{
    const std::vector<PayloadRow>& rows = helpPagePayload();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].kind, PayloadKind::Folder);
    EXPECT_STREQ(rows[0].path, "\\help");
    EXPECT_STREQ(rows[1].path, "\\help\\index.html");
    std::set<std::string> written;
    for (const auto& page : std::filesystem::directory_iterator(std::filesystem::path(SUBLIRA_BINARY_DIR) / "help"))
        written.insert("\\help\\" + page.path().filename().string());
    std::set<std::string> carried;
    std::set<int> resources;
    for (const PayloadRow& row : kPayload) resources.insert(row.resource);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].kind, PayloadKind::Exe) << rows[i].path;
        EXPECT_EQ(rows[i].progress, 100) << rows[i].path;
        EXPECT_TRUE(resources.insert(rows[i].resource).second) << rows[i].path;
        carried.insert(rows[i].path);
    }
    EXPECT_EQ(carried, written);
}

TEST(InstallFolder, ProposalAndPickedFolders)
{
    EXPECT_EQ(proposedInstallFolder("", "D:\\Programs", "E:\\Other"), "D:\\Programs\\Sublira");
    EXPECT_EQ(proposedInstallFolder("", "", "E:\\Other"), "E:\\Other\\Sublira");
    EXPECT_EQ(proposedInstallFolder("", "", ""), "C:\\Program Files\\Sublira");
    EXPECT_EQ(proposedInstallFolder("F:\\Old\\Sublira", "D:\\Programs", ""), "F:\\Old\\Sublira");

    EXPECT_EQ(folderFromPicked("E:\\"), "E:\\Sublira");
    EXPECT_EQ(folderFromPicked("E:"), "E:Sublira");
    EXPECT_EQ(folderFromPicked("E:\\Apps"), "E:\\Apps\\Sublira");
}

TEST(InstallFolder, UsableOnlyAsAFullPathThatLeavesRoomForTheLongestFile)
{
    EXPECT_TRUE(installFolderIsUsable("C:\\Program Files\\Sublira"));
    EXPECT_TRUE(installFolderIsUsable("\\\\server\\share\\Sublira"));
    EXPECT_FALSE(installFolderIsUsable(""));
    EXPECT_FALSE(installFolderIsUsable("Sublira"));
    EXPECT_FALSE(installFolderIsUsable("C:\\Sublira\\"));
    EXPECT_FALSE(installFolderIsUsable("C:\\" + std::string(777, 'a')));
    // "\languages\BRAZILIAN_PORTUGUESE_language.lan" is the longest name: 45 characters.
    const std::string longest = "\\languages\\BRAZILIAN_PORTUGUESE_language.lan";
    EXPECT_TRUE(installFolderIsUsable("C:\\" + std::string(259 - longest.size() - 3, 'a')));
    EXPECT_FALSE(installFolderIsUsable("C:\\" + std::string(260 - longest.size() - 3, 'a')));
}

std::string joined(const std::vector<RegistryValue>& values)
{
    std::string text;
    for (const RegistryValue& value : values) text += value.name + "=" + value.text + (value.isNumber ? "#" : "") + ";";
    return text;
}

TEST(ProductValues, NineValuesInOrderAndTheWindowOnlyForANewKey)
{
    const InstallLanguage& polish = *languageOfState(2);
    EXPECT_EQ(joined(productValues("C:\\P\\Sublira", polish, true, 1024, 742)),
              "UNINSTALL=no;VER=2.9;VERSION_TODISPLAY=2.9;PATH=C:\\P\\Sublira;"
              "WINDOW_LEFT=50;WINDOW_TOP=50;WINDOW_RIGHT=974;WINDOW_BOTTOM=692;"
              "LANGUAGE=C:\\P\\Sublira\\languages\\Jezyk_POLSKI.lan;HELP_FILE_PATH=C:\\P\\Sublira\\help.hlp;"
              "SELECTED_LAN=2;");
    EXPECT_EQ(joined(productValues("C:\\P\\Sublira", *languageOfState(25), false, 1024, 742)),
              "UNINSTALL=no;VER=2.9;VERSION_TODISPLAY=2.9;PATH=C:\\P\\Sublira;"
              "LANGUAGE=C:\\P\\Sublira\\languages\\DANISH_language.lan;HELP_FILE_PATH=C:\\P\\Sublira\\help.hlp;"
              "SELECTED_LAN=25;");
}

TEST(UninstallEntry, QuotesTheProgramAndCarriesTheListsValues)
{
    EXPECT_EQ(joined(uninstallEntryValues("C:\\Program Files\\Sublira")),
              "DisplayName=Sublira v2.9     (STANDARD);UninstallString=\"C:\\Program Files\\Sublira\\uninstall.exe\";"
              "DisplayIcon=C:\\Program Files\\Sublira\\Sublira.exe;DisplayVersion=2.9;Publisher=Korvane;"
              "InstallLocation=C:\\Program Files\\Sublira;NoModify=1#;NoRepair=1#;");
}

TEST(Shortcuts, DesktopAndEighteenStartMenuLinksEachToAnInstalledFile)
{
    const Shortcut desktop = desktopShortcut("C:\\S", "C:\\D");
    EXPECT_EQ(desktop.link, "C:\\D\\Sublira.lnk");
    EXPECT_EQ(desktop.target, "C:\\S\\Sublira.exe");
    EXPECT_EQ(desktop.description, "Sublira by Pavo Brenholt");

    const std::vector<std::string> folders = startMenuFolders("C:\\M");
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_EQ(folders[0], "C:\\M\\Sublira");
    EXPECT_EQ(folders[1], "C:\\M\\Sublira\\FAQs");

    const std::vector<Shortcut> links = startMenuShortcuts("C:\\S", "C:\\M");
    ASSERT_EQ(links.size(), 18u);
    EXPECT_EQ(links[1].link, "C:\\M\\Sublira\\Uninstall.lnk");
    EXPECT_EQ(links[1].target, "C:\\S\\uninstall.exe");
    EXPECT_EQ(links[13].description, "FAQ - Fran\xe7" "ais");
    EXPECT_EQ(links[14].link, "C:\\M\\Sublira\\FAQs\\FAQ-Romanian.lnk");
    EXPECT_EQ(links[14].target, "C:\\S\\FAQ-Romana.doc");
    for (const Shortcut& link : links) {
        bool installed = false;
        for (const PayloadRow& row : kPayload)
            if (link.target == std::string("C:\\S") + row.path) installed = true;
        EXPECT_TRUE(installed) << link.target;
    }
}

struct CommandLineCase {
    const char* arguments;
    bool silent;
    int languageState;
    const char* folder;
    bool error;
};

class SetupArguments : public testing::TestWithParam<CommandLineCase> {};

TEST_P(SetupArguments, AreReadAsTheUnattendedOptions)
{
    const CommandLineCase& c = GetParam();
    const SetupCommandLine line = parseSetupCommandLine(c.arguments);
    EXPECT_EQ(!line.error.empty(), c.error) << line.error;
    if (c.error) return;
    EXPECT_EQ(line.silent, c.silent);
    EXPECT_EQ(line.languageState, c.languageState);
    EXPECT_EQ(line.folder, c.folder);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SetupArguments,
    testing::Values(CommandLineCase{"", false, 0, "", false}, CommandLineCase{"/S", true, 0, "", false},
                    CommandLineCase{"  /s  ", true, 0, "", false},
                    CommandLineCase{"/S /LANG=2", true, 2, "", false},
                    CommandLineCase{"/S /lang=27 /D=C:\\My Programs\\Sublira", true, 27, "C:\\My Programs\\Sublira", false},
                    CommandLineCase{"/S /D=\"D:\\A B\"", true, 0, "D:\\A B", false},
                    CommandLineCase{"/S \"/D=C:\\Program Files\\Sublira\"", true, 0, "C:\\Program Files\\Sublira", false},
                    CommandLineCase{"\"/S\" \"/LANG=2\"", true, 2, "", false},
                    CommandLineCase{"/S /LANG=28", false, 0, "", true},
                    CommandLineCase{"/S /LANG=", false, 0, "", true},
                    CommandLineCase{"/S /D=", false, 0, "", true},
                    CommandLineCase{"/Q", false, 0, "", true}));

}  // namespace
