// The installer's plan: languages, payload order, folder rules, registry
// values, shortcuts and the unattended command line.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/language_texts.h"
#include "core/text_ids.h"
#include "setup/install_plan.h"

namespace {

// A set drops repeats, so two languages of the 27 that shared a state, button, resource, flag or
// file name would leave that set short of 27. A clash matters because other code finds a language
// by these values: the payload test below looks up the row by lanResource alone.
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
    // 27 different whole numbers with 1 as the smallest and 27 as the largest leave no gap, so
    // each state from 1 to 27 belongs to one language. A new language has to change all the
    // figures here together.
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
    // Goes from the language table to the payload, not the other way round: a language without a
    // row would be offered but its file never written, and one with two rows would be written
    // twice. Rows of another kind are passed over even if their number matches.
    for (const InstallLanguage& language : kInstallLanguages) {
        int rows = 0;
        for (const PayloadRow& row : kPayload) {
            if (row.kind != PayloadKind::Lan || row.resource != language.lanResource) continue;
            ++rows;
            // The file system ignores case ("Jezyk_POLSKI.lan" is written as "jezyk_POLSKI.lan").
            std::string written = row.path, named = std::string("\\languages\\") + language.fileName;
            // std::tolower is undefined for negative values other than EOF, and a plain char above
            // 127 may be negative, hence the step through unsigned char.
            for (char& c : written) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            for (char& c : named) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            EXPECT_EQ(written, named) << language.fileName;
        }
        EXPECT_EQ(rows, 1) << language.fileName;
    }
}

// One stored situation and the language the page should start with. selectedLan is the text as
// stored, so malformed numbers can be tried too.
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
        // Stops this case on a null pointer, which the next line would otherwise dereference.
        ASSERT_NE(language, nullptr);
        EXPECT_EQ(language->state, c.expectedState);
    }
}

// Without the key the stored "25" is ignored and state 1 is chosen; an empty text and "0" also
// give state 1. A text that is there but names no language selects nothing instead of falling
// back: "28" is one past the last state, "2x" has a trailing letter, and "99999999999" does not
// fit a 32-bit int.
INSTANTIATE_TEST_SUITE_P(Cases, Preselection,
                         testing::Values(PreselectCase{false, "25", 1}, PreselectCase{true, "", 1},
                                         PreselectCase{true, "0", 1}, PreselectCase{true, "1", 1},
                                         PreselectCase{true, "2", 2}, PreselectCase{true, "25", 25},
                                         PreselectCase{true, "27", 27}, PreselectCase{true, "28", 0},
                                         PreselectCase{true, "-3", 0}, PreselectCase{true, "2x", 0},
                                         PreselectCase{true, "99999999999", 0}));

// Rows are pinned by index because their order is part of the plan: a row inserted in the middle
// shifts all those after it and fails here. The folder rows 0 and 1 stand before the first
// language file at row 2, so the folder exists by the time something is written into it.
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
    // 27 language files and 21 other files make 48; in a table of fifty that leaves two rows for
    // folders.
    int lan = 0, exe = 0;
    std::set<int> resources;
    for (int i = 0; i < kPayloadCount; ++i) {
        if (i > 0) {
            // Equal neighbours are allowed, so several small files may share one percentage; only
            // a step backwards fails.
            EXPECT_GE(kPayload[i].progress, kPayload[i - 1].progress) << i;
        }
        if (kPayload[i].kind == PayloadKind::Lan) ++lan;
        if (kPayload[i].kind == PayloadKind::Exe) ++exe;
        if (kPayload[i].kind != PayloadKind::Folder) {
            // insert reports false in second when the number was already there, so the message
            // names the row that repeats a resource. Folder rows are left out because they carry
            // no file contents.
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
    // An empty list would make the element accesses below undefined, so the test ends here in that
    // case.
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].kind, PayloadKind::Folder);
    EXPECT_STREQ(rows[0].path, "\\help");
    EXPECT_STREQ(rows[1].path, "\\help\\index.html");
    // Filled from the disk, so the help pages must have been built before this test runs:
    // directory_iterator throws when the folder is missing.
    std::set<std::string> written;
    for (const auto& page : std::filesystem::directory_iterator(std::filesystem::path(SUBLIRA_BINARY_DIR) / "help"))
        written.insert("\\help\\" + page.path().filename().string());
    std::set<std::string> carried;
    std::set<int> resources;
    // Starts with the numbers of the fixed payload, so a page is refused when it repeats one of
    // those as well as when it repeats another page's.
    for (const PayloadRow& row : kPayload) resources.insert(row.resource);
    // Row 0 is the folder itself, so the pages start at 1.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].kind, PayloadKind::Exe) << rows[i].path;
        // The fixed rows already end at 100, so a page with a lower figure would make the progress
        // fall back.
        EXPECT_EQ(rows[i].progress, 100) << rows[i].path;
        EXPECT_TRUE(resources.insert(rows[i].resource).second) << rows[i].path;
        carried.insert(rows[i].path);
    }
    // Comparing whole sets catches both directions: a page on disk that no row carries, and a row
    // whose page the build did not write.
    EXPECT_EQ(carried, written);
}

// The documents setup writes are the ones the document build wrote: the help
// file, its contents, the read-me and every FAQ document, none left behind.
TEST(Payload, DocumentsAreTheOnesTheBuildWrote)
{
    const std::filesystem::path built(SUBLIRA_BINARY_DIR);
    // These three names are fixed, while the .doc files are whatever lies in the build folder. A
    // new FAQ document therefore fails the comparison until it gets a payload row.
    std::set<std::string> written = {"help.hlp", "help.cnt", "readme.txt"};
    for (const auto& file : std::filesystem::directory_iterator(built))
        if (file.path().extension() == ".doc") written.insert(file.path().filename().string());
    std::set<std::string> carried;
    // Programs and documents share the kind Exe, so a document is told apart by having no ".exe"
    // in its path. substr(1) drops the leading backslash: "\readme.txt" becomes "readme.txt", the
    // form the disk scan gives.
    for (const PayloadRow& row : kPayload) {
        const std::string path = row.path;
        if (row.kind == PayloadKind::Exe && path.find(".exe") == std::string::npos) carried.insert(path.substr(1));
    }
    EXPECT_EQ(carried, written);
    // Needed for the three fixed names, which were put into the set without a look at the disk.
    for (const std::string& name : written) EXPECT_TRUE(std::filesystem::exists(built / name)) << name;
}

// The earlier installation's folder wins and is taken unchanged, without a second "\Sublira".
// Otherwise the first program folder that is not empty gets the name appended, and with neither
// known the path is C:\Program Files\Sublira.
TEST(InstallFolder, ProposalAndPickedFolders)
{
    EXPECT_EQ(proposedInstallFolder("", "D:\\Programs", "E:\\Other"), "D:\\Programs\\Sublira");
    EXPECT_EQ(proposedInstallFolder("", "", "E:\\Other"), "E:\\Other\\Sublira");
    EXPECT_EQ(proposedInstallFolder("", "", ""), "C:\\Program Files\\Sublira");
    EXPECT_EQ(proposedInstallFolder("F:\\Old\\Sublira", "D:\\Programs", ""), "F:\\Old\\Sublira");

    EXPECT_EQ(folderFromPicked("E:\\"), "E:\\Sublira");
    // A drive letter without a backslash gets none added. "E:Sublira" means a folder below the
    // current one on that drive, not below its root, and is the form for which plainFullPath
    // returns an empty text in the cases below.
    EXPECT_EQ(folderFromPicked("E:"), "E:Sublira");
    EXPECT_EQ(folderFromPicked("E:\\Apps"), "E:\\Apps\\Sublira");
}

// A path as typed or stored, beside the single spelling it is reduced to.
struct PlainPathCase {
    const char* given;
    const char* plain;  // "" when it is no full path
};

class PlainFullPath : public testing::TestWithParam<PlainPathCase> {};

TEST_P(PlainFullPath, IsTheFormSetupStoresAndTheUninstallerCompares)
{
    EXPECT_EQ(plainFullPath(GetParam().given), GetParam().plain) << GetParam().given;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlainFullPath,
    testing::Values(PlainPathCase{"C:\\Program Files\\Sublira", "C:\\Program Files\\Sublira"},
                    PlainPathCase{"C:\\x\\..\\Y", "C:\\Y"}, PlainPathCase{"C:\\.", "C:\\"},
                    PlainPathCase{"C:\\", "C:\\"}, PlainPathCase{"C:\\..\\..\\A", "C:\\A"},
                    PlainPathCase{"C:\\Program Files\\\\Sublira\\\\", "C:\\Program Files\\Sublira"},
                    PlainPathCase{"C:/A/./B//", "C:\\A\\B"}, PlainPathCase{"C:\\A\\Sub. .\\B .", "C:\\A\\Sub\\B"},
                    PlainPathCase{"\\\\server\\share\\x\\..\\S\\", "\\\\server\\share\\S"},
                    PlainPathCase{"\\\\server\\share\\..\\..", "\\\\server\\share"}, PlainPathCase{"", ""},
                    PlainPathCase{"Sublira", ""}, PlainPathCase{"\\Sublira", ""}, PlainPathCase{"C:Sublira", ""},
                    PlainPathCase{"C:\\a\\...\\b", ""}, PlainPathCase{"C:\\a<b", ""}, PlainPathCase{"C:\\a:b", ""},
                    PlainPathCase{"\\\\?\\C:\\x", ""}, PlainPathCase{"\\\\.\\PhysicalDrive0", ""},
                    PlainPathCase{"\\\\server", ""}, PlainPathCase{"\\\\server\\", ""}));

// A machine's folders as Wine lays them out.
ProtectedFolders wineFolders()
{
    // The first folder is closed with all that lies below it, while those in the list close
    // themselves and their parents but still accept a new folder inside. The empty and the
    // relative entry cannot be compared as full paths, and they must not get a good folder
    // refused.
    return {"C:\\windows",
            {"C:\\windows\\system32", "C:\\users\\me", "C:\\users\\me\\Temp", "C:\\users\\me\\Desktop",
             "C:\\Program Files", "", "relative"}};
}

// One typed folder with the verdict on it. Where the text is no full path, folder repeats it as
// given, so a message can still show it.
struct FolderCase {
    const char* given;
    InstallFolderProblem problem;
    const char* folder;  // what setup stores
};

class InstallFolderCheck : public testing::TestWithParam<FolderCase> {};

// The folder is compared for refused paths too, since it holds the reduced form in these cases:
// "C:\Program Files\x\.." is refused as "C:\Program Files".
TEST_P(InstallFolderCheck, RefusesWhatTheUninstallerWouldRefuse)
{
    const InstallFolder checked = checkInstallFolder(GetParam().given, wineFolders());
    EXPECT_EQ(checked.problem, GetParam().problem) << GetParam().given;
    EXPECT_EQ(checked.folder, GetParam().folder);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InstallFolderCheck,
    testing::Values(FolderCase{"C:\\Program Files\\Sublira", InstallFolderProblem::None, "C:\\Program Files\\Sublira"},
                    FolderCase{"C:\\x\\..\\Y", InstallFolderProblem::None, "C:\\Y"},
                    FolderCase{"C:\\Sublira\\", InstallFolderProblem::None, "C:\\Sublira"},
                    FolderCase{"\\\\server\\share\\Sublira", InstallFolderProblem::None, "\\\\server\\share\\Sublira"},
                    FolderCase{"C:\\users\\me\\Sublira", InstallFolderProblem::None, "C:\\users\\me\\Sublira"},
                    FolderCase{"C:\\users\\me\\Temp\\tests\\Sublira", InstallFolderProblem::None,
                               "C:\\users\\me\\Temp\\tests\\Sublira"},
                    FolderCase{"C:\\.", InstallFolderProblem::Taken, "C:\\"},
                    FolderCase{"D:\\", InstallFolderProblem::Taken, "D:\\"},
                    FolderCase{"\\\\server\\share", InstallFolderProblem::Taken, "\\\\server\\share"},
                    FolderCase{"C:\\windows", InstallFolderProblem::Taken, "C:\\windows"},
                    FolderCase{"C:\\WINDOWS\\system32", InstallFolderProblem::Taken, "C:\\WINDOWS\\system32"},
                    FolderCase{"C:\\windows\\Sublira", InstallFolderProblem::Taken, "C:\\windows\\Sublira"},
                    FolderCase{"C:\\users\\me", InstallFolderProblem::Taken, "C:\\users\\me"},
                    FolderCase{"C:\\users", InstallFolderProblem::Taken, "C:\\users"},
                    FolderCase{"C:\\users\\me\\Desktop\\", InstallFolderProblem::Taken, "C:\\users\\me\\Desktop"},
                    FolderCase{"C:\\Program Files\\x\\..", InstallFolderProblem::Taken, "C:\\Program Files"},
                    FolderCase{"", InstallFolderProblem::NotAFullPath, ""},
                    FolderCase{"relative\\Sublira", InstallFolderProblem::NotAFullPath, "relative\\Sublira"}));

TEST(InstallFolder, LeavesRoomForTheLongestFile)
{
    // "\languages\BRAZILIAN_PORTUGUESE_language.lan" is the longest name: 45 characters.
    const std::string longest = "\\languages\\BRAZILIAN_PORTUGUESE_language.lan";
    // The longest file may reach 259 characters with its folder. "C:\" takes 3 and the file's own
    // part 44, which leaves 212 letters: a folder of 215 characters.
    const std::string fits = "C:\\" + std::string(259 - longest.size() - 3, 'a');
    // With empty braces no folder is protected, so the length alone decides between these calls.
    EXPECT_EQ(checkInstallFolder(fits, {}).problem, InstallFolderProblem::None);
    EXPECT_EQ(checkInstallFolder(fits + "a", {}).problem, InstallFolderProblem::TooLong);
    // Measured in the form stored: a detour through ".." costs nothing.
    EXPECT_EQ(checkInstallFolder("C:\\x\\..\\" + fits.substr(3), {}).problem, InstallFolderProblem::None);
    // Far over the limit, so the answer does not depend on being close to it.
    EXPECT_EQ(checkInstallFolder("C:\\" + std::string(777, 'a'), {}).problem, InstallFolderProblem::TooLong);
}

// The files in the folder, by path, each holding the payload's bytes or other bytes.
class FakeFolder : public FolderProbe {
public:
    // Only paths entered here exist, and the lookup is exact, case included.
    std::map<std::string, bool> files;  // path -> holds the payload's bytes
    bool isFile(const std::string& path) override { return files.count(path) == 1; }
    // at throws for a path that was never entered, so code that asks about the contents before
    // isFile has said yes fails the test.
    bool holdsPayload(const std::string& path, const PayloadRow&) override { return files.at(path); }
};

// A file is reported only when three things hold: its name is one the payload writes, its bytes
// differ from the payload's, and the folder is not that of an installation. Each entry below
// breaks or meets one of these.
TEST(UsersFiles, OnlyAUsersOwnFileOfAPayloadNameInAFolderWithoutAnInstallationIsInTheWay)
{
    FakeFolder folder;
    folder.files["C:\\Mine\\readme.txt"] = false;  // the user's notes
    folder.files["C:\\Mine\\help.hlp"] = true;     // the same bytes setup writes
    folder.files["C:\\Mine\\languages\\GERMAN_language.lan"] = false;
    folder.files["C:\\Mine\\notes.txt"] = false;  // no payload name
    // The names come back relative to the folder and without a leading backslash, ready to be
    // shown in the question.
    EXPECT_EQ(usersFilesInTheWay("C:\\Mine", "", folder),
              (std::vector<std::string>{"languages\\GERMAN_language.lan", "readme.txt"}));

    // The earlier installation's own folder, however PATH spells it: its files are Sublira's.
    EXPECT_TRUE(usersFilesInTheWay("C:\\Mine", "c:\\MINE\\x\\..\\", folder).empty());
    // "C:\Mine2" merely begins with the same letters. A comparison by prefix would take it for the
    // same folder and overwrite the user's files without asking.
    EXPECT_FALSE(usersFilesInTheWay("C:\\Mine", "C:\\Mine2", folder).empty());
    // An installation whose key was lost: its program and uninstaller are there.
    folder.files["C:\\Mine\\Sublira.exe"] = false;
    // The program file alone does not prove an installation, so the files are still reported; only
    // together with uninstall.exe in the last step is the folder taken as Sublira's.
    EXPECT_FALSE(usersFilesInTheWay("C:\\Mine", "", folder).empty());
    folder.files["C:\\Mine\\uninstall.exe"] = false;
    EXPECT_TRUE(usersFilesInTheWay("C:\\Mine", "", folder).empty());
}

TEST(UsersFiles, TheQuestionAndTheRefusalNameTheFilesInTheLanguageFilesWords)
{
    // The texts are shared by the whole program, and the messages below are built from them, so
    // nothing further can be checked if the file does not load.
    ASSERT_TRUE(loadTextsFromFile(std::string(SUBLIRA_SOURCE_DIR) + "/resources/languages/GERMAN_language.lan"));
    const std::vector<std::string> files = {"readme.txt", "help.hlp"};
    const std::string question = usersFilesQuestion(files);
    // A position of 0 means the question opens with this text, not just that it contains it.
    EXPECT_EQ(question.find(text(kTextSetupUsersFiles)), 0u) << question;
    // Each file stands on its own line, indented by four spaces and in the order given.
    EXPECT_NE(question.find("\n    readme.txt\n    help.hlp\n"), std::string::npos) << question;
    EXPECT_NE(question.find(text(kTextSetupReplaceUsersFiles)), std::string::npos) << question;
    const std::string refusal = usersFilesRefusal("C:\\Mine", files);
    EXPECT_EQ(refusal.find(std::string(text(kTextSetupFolderRefused)) + " C:\\Mine\n"), 0u) << refusal;
    EXPECT_NE(refusal.find("    help.hlp"), std::string::npos) << refusal;

    // More names than the message lists: the rest shrink to a line with three dots, so a full
    // folder cannot push the buttons off the screen.
    std::vector<std::string> many(20, "x.txt");
    const std::string listed = usersFilesQuestion(many);
    EXPECT_NE(listed.find("\n    ..."), std::string::npos);
    const std::string refused = folderRefusalMessage("C:\\" + std::string(777, 'a'));
    // A long folder is cut after 300 characters: 3 for "C:\" and 297 letters, then the dots. The
    // next check proves that no 298th letter got through.
    EXPECT_NE(refused.find(std::string(297, 'a') + "...\n\n"), std::string::npos);
    EXPECT_EQ(refused.find(std::string(298, 'a')), std::string::npos);
    // Releases the German texts, which tests running later in the same process would otherwise
    // find loaded.
    freeTexts();
}

// The earlier installation's folder and language file, the folder now chosen, and the language
// file to store. An empty kept means that there is none to keep.
struct KeptLanguageCase {
    const char* earlierPath;
    const char* earlierLanguage;
    const char* folder;
    const char* kept;
};

class KeptLanguage : public testing::TestWithParam<KeptLanguageCase> {};

TEST_P(KeptLanguage, FollowsTheInstallationIntoItsFolder)
{
    const KeptLanguageCase& c = GetParam();
    EXPECT_EQ(keptLanguageFile(c.earlierPath, c.earlierLanguage, c.folder), c.kept);
}

// A language file inside the earlier folder moves along: "c:\old\LANGUAGES\Jezyk_POLSKI.lan" with
// the new folder D:\New becomes "D:\New\languages\Jezyk_POLSKI.lan". Case and detours in the
// stored folder do not matter. A file elsewhere keeps its path, as klingon.lan in D:\Mine does. An
// empty entry or a bare file name keeps nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeptLanguage,
    testing::Values(KeptLanguageCase{"C:\\S", "C:\\S\\languages\\GERMAN_language.lan", "C:\\S",
                                     "C:\\S\\languages\\GERMAN_language.lan"},
                    KeptLanguageCase{"C:\\Old", "c:\\old\\LANGUAGES\\Jezyk_POLSKI.lan", "D:\\New",
                                     "D:\\New\\languages\\Jezyk_POLSKI.lan"},
                    KeptLanguageCase{"C:\\x\\..\\S", "C:\\S\\languages\\DANISH_language.lan", "C:\\S",
                                     "C:\\S\\languages\\DANISH_language.lan"},
                    KeptLanguageCase{"C:\\S", "D:\\Mine\\klingon.lan", "C:\\T", "D:\\Mine\\klingon.lan"},
                    KeptLanguageCase{"C:\\S", "", "C:\\S", ""}, KeptLanguageCase{"C:\\S", "klingon.lan", "C:\\S", ""}));

// Turns the values into one line so that a single comparison checks names, contents, order and
// kind together. A # marks a number, as in "NoModify=1#;", so a number written as text would show.
std::string joined(const std::vector<RegistryValue>& values)
{
    std::string text;
    for (const RegistryValue& value : values) text += value.name + "=" + value.text + (value.isNumber ? "#" : "") + ";";
    return text;
}

TEST(ProductValues, NineValuesInOrderAndTheWindowOnlyForANewKey)
{
    const InstallLanguage& polish = *languageOfState(2);
    // The window keeps 50 units from each edge of the 1024 by 742 area: right is 1024 - 50 = 974
    // and bottom is 742 - 50 = 692.
    EXPECT_EQ(joined(productValues("C:\\P\\Sublira", polish, "", true, 1024, 742)),
              "UNINSTALL=no;VER=2.9;VERSION_TODISPLAY=2.9;PATH=C:\\P\\Sublira;"
              "WINDOW_LEFT=50;WINDOW_TOP=50;WINDOW_RIGHT=974;WINDOW_BOTTOM=692;"
              "LANGUAGE=C:\\P\\Sublira\\languages\\Jezyk_POLSKI.lan;HELP_FILE_PATH=C:\\P\\Sublira\\help.hlp;"
              "SELECTED_LAN=2;");
    // With an existing key the four WINDOW_ values are left out, so the position stored there is
    // not overwritten.
    EXPECT_EQ(joined(productValues("C:\\P\\Sublira", *languageOfState(25), "", false, 1024, 742)),
              "UNINSTALL=no;VER=2.9;VERSION_TODISPLAY=2.9;PATH=C:\\P\\Sublira;"
              "LANGUAGE=C:\\P\\Sublira\\languages\\DANISH_language.lan;HELP_FILE_PATH=C:\\P\\Sublira\\help.hlp;"
              "SELECTED_LAN=25;");
    // A reinstallation that keeps the language in use names its file and keeps the installer's number.
    EXPECT_EQ(joined(productValues("C:\\P\\Sublira", *languageOfState(25),
                                   "C:\\P\\Sublira\\languages\\GERMAN_language.lan", false, 1024, 742)),
              "UNINSTALL=no;VER=2.9;VERSION_TODISPLAY=2.9;PATH=C:\\P\\Sublira;"
              "LANGUAGE=C:\\P\\Sublira\\languages\\GERMAN_language.lan;HELP_FILE_PATH=C:\\P\\Sublira\\help.hlp;"
              "SELECTED_LAN=25;");
}

// UninstallString is run as a command line, so its path needs quotes because of the space in
// "Program Files". DisplayIcon and InstallLocation are plain paths and carry none.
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

    // The parent comes before its subfolder, so creating them in list order works.
    const std::vector<std::string> folders = startMenuFolders("C:\\M");
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_EQ(folders[0], "C:\\M\\Sublira");
    EXPECT_EQ(folders[1], "C:\\M\\Sublira\\FAQs");

    const std::vector<Shortcut> links = startMenuShortcuts("C:\\S", "C:\\M");
    // Ends the test on a wrong count before the fixed positions below are read.
    ASSERT_EQ(links.size(), 18u);
    EXPECT_EQ(links[1].link, "C:\\M\\Sublira\\Uninstall.lnk");
    EXPECT_EQ(links[1].target, "C:\\S\\uninstall.exe");
    // The literal is split because a hex escape takes in all hex digits that follow: written in
    // one piece, the "a" of "ais" would become part of the character code.
    EXPECT_EQ(links[13].description,
              "FAQ - Fran\xe7"
              "ais");
    // Link and document may be named differently, so a target cannot be derived from its link's
    // name.
    EXPECT_EQ(links[14].link, "C:\\M\\Sublira\\FAQs\\FAQ-Romanian.lnk");
    EXPECT_EQ(links[14].target, "C:\\S\\FAQ-Romana.doc");
    // Looks up each target among the payload rows, placed under the same install folder. A
    // shortcut to a renamed or dropped file fails here instead of leaving a dead link in the menu.
    for (const Shortcut& link : links) {
        bool installed = false;
        for (const PayloadRow& row : kPayload)
            if (link.target == std::string("C:\\S") + row.path) installed = true;
        EXPECT_TRUE(installed) << link.target;
    }
}

// One command line and what should be read from it. A languageState of 0 and an empty folder mean
// that the option was not given.
struct CommandLineCase {
    const char* arguments;
    bool silent;
    int languageState;
    const char* folder;
    int errorText;          // 0: understood
    const char* errorWord;  // what the refusal names
};

class SetupArguments : public testing::TestWithParam<CommandLineCase> {};

TEST_P(SetupArguments, AreReadAsTheUnattendedOptions)
{
    const CommandLineCase& c = GetParam();
    const SetupCommandLine line = parseSetupCommandLine(c.arguments);
    EXPECT_EQ(line.errorText, c.errorText) << line.errorWord;
    EXPECT_EQ(line.errorWord, c.errorWord);
    // After a refusal only the error counts, so the other fields of such a case are not compared.
    if (c.errorText != 0) return;
    EXPECT_EQ(line.silent, c.silent);
    EXPECT_EQ(line.languageState, c.languageState);
    EXPECT_EQ(line.folder, c.folder);
}

// Options ignore case and surrounding spaces. An unquoted /D= may contain spaces, as "C:\My
// Programs\Sublira" shows, and quotes may stand around the folder or around the whole option.
// "/LANG=28" is past the last language, while "/LANG=" and "/D=" lack a value; each is refused
// with the option as typed, so the message can name it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetupArguments,
    testing::Values(
        CommandLineCase{"", false, 0, "", 0, ""}, CommandLineCase{"/S", true, 0, "", 0, ""},
        CommandLineCase{"  /s  ", true, 0, "", 0, ""}, CommandLineCase{"/S /LANG=2", true, 2, "", 0, ""},
        CommandLineCase{"/S /lang=27 /D=C:\\My Programs\\Sublira", true, 27, "C:\\My Programs\\Sublira", 0, ""},
        CommandLineCase{"/S /D=\"D:\\A B\"", true, 0, "D:\\A B", 0, ""},
        CommandLineCase{"/S \"/D=C:\\Program Files\\Sublira\"", true, 0, "C:\\Program Files\\Sublira", 0, ""},
        CommandLineCase{"\"/S\" \"/LANG=2\"", true, 2, "", 0, ""},
        CommandLineCase{"/S /LANG=28", false, 0, "", kTextSetupOptionRefused, "/LANG=28"},
        CommandLineCase{"/S /LANG=", false, 0, "", kTextSetupOptionRefused, "/LANG="},
        CommandLineCase{"/S /D=", false, 0, "", kTextSetupOptionRefused, "/D="},
        CommandLineCase{"/Q", false, 0, "", kTextSetupOptionRefused, "/Q"}));

// Before the language page setup speaks the earlier installation's language,
// else the system's, else English.
struct EarlyLanguageCase {
    bool keyExists;
    const char* selectedLan;
    // A Windows language identifier: the low ten bits give the language and the bits above them
    // the regional variety.
    unsigned systemLanguageId;
    int state;
};

class LanguageBeforeThePages : public testing::TestWithParam<EarlyLanguageCase> {};

TEST_P(LanguageBeforeThePages, FollowsTheEarlierInstallationThenTheSystem)
{
    const EarlyLanguageCase& c = GetParam();
    const InstallLanguage* language = languageBeforeThePages(c.keyExists, c.selectedLan, c.systemLanguageId);
    // Unlike preselectedLanguage, this must find a language for every case, because setup needs
    // texts before the user has chosen.
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(language->state, c.state);
}

// The language bits alone do not decide. 0x0416 and 0x0816 share them but lead to two Portuguese
// files, and 0x041a and 0x081a share them although only Croatian has a file. The stored "99",
// which would preselect nothing on the page, here passes the choice on to the system.
INSTANTIATE_TEST_SUITE_P(Cases, LanguageBeforeThePages,
                         testing::Values(EarlyLanguageCase{true, "13", 0x0415,
                                                           13},  // the earlier Greek over a Polish system
                                         EarlyLanguageCase{true, "1", 0x0415, 1},    // an earlier English too
                                         EarlyLanguageCase{true, "99", 0x0415, 2},   // a damaged state: the system's
                                         EarlyLanguageCase{false, "13", 0x0415, 2},  // no key: SELECTED_LAN is not read
                                         EarlyLanguageCase{false, "", 0x0416, 11},   // Portuguese of Brazil
                                         EarlyLanguageCase{false, "", 0x0816, 16},   // Portuguese of Portugal
                                         EarlyLanguageCase{false, "", 0x041a, 10},   // Croatian
                                         EarlyLanguageCase{false, "", 0x081a, 1},   // Serbian (Latin): no file, English
                                         EarlyLanguageCase{false, "", 0x0c0a, 6},   // Spanish of Spain, modern sort
                                         EarlyLanguageCase{false, "", 0x0403, 18},  // Catalan
                                         EarlyLanguageCase{false, "", 0x0456, 22},  // Galician
                                         EarlyLanguageCase{false, "", 0x0414, 26},  // Norwegian Bokmal
                                         EarlyLanguageCase{false, "", 0x0411, 1}));  // Japanese: English

}  // namespace
