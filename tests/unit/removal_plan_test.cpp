// The uninstaller's removal: its order, the log's marks from the true
// outcome of each deletion, the phases and the batch file.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/text_ids.h"
#include "core/texts_with_fallback.h"
#include "setup/install_plan.h"
#include "uninstall/removal_plan.h"

namespace {

// Deletions answered from a set of items that "exist"; a folder goes only
// when nothing below it is left. Every call is recorded in order.
class FakeMachine : public RemovalActions {
public:
    // Paths are stored in lower case and looked up the same way, because Windows file names ignore
    // case.
    std::set<std::string> items;
    bool productKey = true, uninstallEntry = true, shellFolders = true;
    // Holds the attempts, failed ones too, with paths spelled as they were passed in.
    std::vector<std::string> calls;

    bool deleteProductKey() override { return take(productKey, "key"); }
    bool deleteUninstallEntry() override { return take(uninstallEntry, "entry"); }
    bool deleteFile(const std::string& path) override
    {
        calls.push_back("file " + path);
        // erase returns how many entries went: 1 for a path that was there, 0 for one that was
        // not. That gives the log its true outcome.
        return items.erase(lower(path)) == 1;
    }
    bool removeEmptyFolder(const std::string& path) override
    {
        calls.push_back("folder " + path);
        // The closing backslash limits the search to what lies below the folder: without it
        // "c:\sub" would keep "c:\s" from being removed.
        const std::string prefix = lower(path) + "\\";
        for (const std::string& item : items)
            if (item.compare(0, prefix.size(), prefix) == 0) return false;
        // An empty folder goes only if it was there; one never added gives false, just as a full
        // one does.
        return items.erase(lower(path)) == 1;
    }
    bool readShellFolders(std::string& desktop, std::string& programs) override
    {
        // On failure both strings stay untouched, so the shortcut paths are then built on whatever
        // the caller put in them.
        if (!shellFolders) return false;
        desktop = "C:\\D";
        programs = "C:\\M";
        return true;
    }
    void add(const std::string& path) { items.insert(lower(path)); }

private:
    static std::string lower(std::string text)
    {
        // The cast to unsigned char matters: tolower is undefined for the negative values a char
        // above 127 may have.
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }
    // Answers whether the key was there and clears the flag, so a second deletion of the same key
    // would report failure.
    bool take(bool& flag, const char* name)
    {
        calls.push_back(name);
        const bool had = flag;
        flag = false;
        return had;
    }
};

// What the installer puts there: its 48 files, its folders, the help pages
// and all its shortcuts.
void installEverything(FakeMachine& machine, const std::string& folder)
{
    // Folder and path are joined without a separator, so a file's row must bring its own leading
    // backslash.
    for (const PayloadRow& row : kPayload) machine.add(folder + row.path);
    for (const PayloadRow& row : helpPagePayload()) machine.add(folder + row.path);
    machine.add(desktopShortcut(folder, "C:\\D").link);
    for (const std::string& menu : startMenuFolders("C:\\M")) machine.add(menu);
    for (const Shortcut& link : startMenuShortcuts(folder, "C:\\M")) machine.add(link.link);
}

int countEnding(const std::vector<std::string>& lines, const std::string& mark)
{
    int count = 0;
    for (const std::string& line : lines)
        if (line.size() >= mark.size() && line.compare(line.size() - mark.size(), mark.size(), mark) == 0) ++count;
    return count;
}

TEST(Removal, ACompleteInstallationIsRemovedWholeAndEveryLineSaysSo)
{
    FakeMachine machine;
    installEverything(machine, "C:\\S");
    const std::vector<std::string> lines = logLines(removeInstallation("C:\\S", machine));

    // A folder goes only once it is empty, so an empty set also proves that files are deleted
    // before their folders and inner folders before outer ones.
    EXPECT_TRUE(machine.items.empty());
    // The help system's two files were never installed: they are the only failures.
    EXPECT_EQ(countEnding(lines, " - NOT FOUND / FAILED"), 2);
    EXPECT_EQ(lines[0], "  Registry keys:");
    EXPECT_EQ(lines[1], "HKEY_LOCAL_MACHINE\\Software\\Korvane\\Sublira - REMOVED");
    EXPECT_EQ(lines[2],
              "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Sublira - REMOVED");
    EXPECT_EQ(lines[4], "  Removed files:");
    EXPECT_EQ(lines[5], "C:\\S\\Sublira.exe - REMOVED");
    EXPECT_EQ(lines[26], "C:\\S\\help.gid - NOT FOUND / FAILED");
    EXPECT_EQ(lines[54], "C:\\S\\languages\\FRENCH_language.lan - REMOVED");
    // The help pages follow the 50 files; their folder goes after the languages folder.
    const std::size_t pages = removedHelpPages().size();
    // Asserted because the indexes after it are offsets from this count; a list that came back
    // empty must not pass unnoticed.
    ASSERT_GT(pages, 15u);
    EXPECT_EQ(lines[55], "C:\\S\\help\\index.html - REMOVED");
    EXPECT_EQ(lines[55 + pages], "C:\\S\\languages - REMOVED");
    EXPECT_EQ(lines[56 + pages], "C:\\S\\help - REMOVED");
    EXPECT_EQ(lines[58 + pages], "  Removed dirs:");
    EXPECT_EQ(lines[59 + pages], "C:\\S - REMOVED");
    EXPECT_EQ(lines[61 + pages], "  Removed shortcuts:");
    EXPECT_EQ(lines[62 + pages], "C:\\D\\Sublira.lnk - REMOVED");
    EXPECT_EQ(lines[80 + pages], "C:\\M\\Sublira\\FAQs\\GYIK-Magyar.lnk - REMOVED");
    EXPECT_EQ(lines[82 + pages], "  Removed dirs:");
    EXPECT_EQ(lines[83 + pages], "C:\\M\\Sublira\\FAQs - REMOVED");
    EXPECT_EQ(lines[84 + pages], "C:\\M\\Sublira - REMOVED");
    EXPECT_EQ(lines.size(), 85u + pages);
    // The keys go first, the installed files next, in the list's order.
    EXPECT_EQ(machine.calls[0], "key");
    EXPECT_EQ(machine.calls[1], "entry");
    EXPECT_EQ(machine.calls[2], "file C:\\S\\Sublira.exe");
}

TEST(Removal, AFileTheUserAddedKeepsItsFolderAndTheFolderIsLoggedAsFailed)
{
    FakeMachine machine;
    installEverything(machine, "C:\\S");
    machine.add("C:\\S\\my notes.txt");
    // This file keeps FAQs, and FAQs in turn keeps the Sublira menu folder above it, so one added
    // file gives two failed lines.
    machine.add("C:\\M\\Sublira\\FAQs\\mine.lnk");
    const std::string log = removeInstallation("C:\\S", machine);

    // The line breaks on both sides make each search match a whole line, so a longer path with the
    // same ending cannot stand in for it.
    EXPECT_NE(log.find("\nC:\\S\\languages - REMOVED\n"), std::string::npos);
    EXPECT_NE(log.find("\nC:\\S - NOT FOUND / FAILED\n"), std::string::npos);
    EXPECT_NE(log.find("\nC:\\M\\Sublira\\FAQs - NOT FOUND / FAILED\n"), std::string::npos);
    EXPECT_NE(log.find("\nC:\\M\\Sublira - NOT FOUND / FAILED\n"), std::string::npos);
    // The whole remainder is compared: the two added files and the folders holding them, and
    // nothing else. The paths are in lower case, as the fake stores them.
    EXPECT_EQ(machine.items, (std::set<std::string>{"c:\\s", "c:\\s\\my notes.txt", "c:\\m\\sublira",
                                                    "c:\\m\\sublira\\faqs", "c:\\m\\sublira\\faqs\\mine.lnk"}));
}

TEST(Removal, KeysThatCannotBeDeletedAreLoggedAsFailed)
{
    FakeMachine machine;
    machine.productKey = false;
    machine.uninstallEntry = false;
    const std::vector<std::string> lines = logLines(removeInstallation("C:\\S", machine));
    EXPECT_EQ(lines[1], "HKEY_LOCAL_MACHINE\\Software\\Korvane\\Sublira - NOT FOUND / FAILED");
    EXPECT_EQ(lines[2],
              "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Sublira"
              " - NOT FOUND / FAILED");
}

TEST(Removal, WithoutTheShellFoldersNoShortcutIsTriedAndAllAreLoggedAsFailed)
{
    FakeMachine machine;
    machine.shellFolders = false;
    const std::vector<std::string> lines = logLines(removeInstallation("C:\\S", machine));
    // The calls include failed attempts, so this shows that no shortcut was tried at all, not
    // merely that none was found.
    for (const std::string& call : machine.calls) EXPECT_EQ(call.find(".lnk"), std::string::npos) << call;
    const std::size_t pages = removedHelpPages().size();
    // The desktop folder stayed empty, so only the part after it is left in the line.
    EXPECT_EQ(lines[62 + pages], "\\Sublira.lnk - NOT FOUND / FAILED");
    // Nothing was installed, so all but the two keys fail: 50 files, 2 folders inside the
    // installation, the installation folder itself, 19 shortcuts and 2 menu folders make 74, plus
    // one line for each help page.
    EXPECT_EQ(countEnding(lines, " - NOT FOUND / FAILED"), static_cast<int>(74 + pages));
}

TEST(Removal, TheListNamesEveryInstalledFileAndEveryShortcut)
{
    std::set<std::string> removed;
    for (const char* name : kRemovedFiles) {
        std::string lower = name;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        removed.insert(lower);
    }
    // The names go into a set in lower case, so 50 entries also mean 50 different files; a name
    // listed twice would lower the count.
    EXPECT_EQ(removed.size(), 50u);
    // Checked in one direction only: an installed file must be in the list, while the list may
    // name more, such as the help system's files that are never installed. A file added to
    // kPayload therefore needs its entry in kRemovedFiles.
    for (const PayloadRow& row : kPayload) {
        if (row.kind == PayloadKind::Folder) continue;
        std::string lower = row.path;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(removed.count(lower), 1u) << row.path;
    }
    EXPECT_EQ(removedShortcuts("D", "P").size(), 19u);

    std::vector<std::string> installedPages;
    for (const PayloadRow& row : helpPagePayload())
        if (row.kind != PayloadKind::Folder) installedPages.push_back(row.path);
    // Vectors are compared, so the help pages must agree in order as well as in name.
    EXPECT_EQ(installedPages, removedHelpPages());
}

TEST(UninstallPhase, OnlyAnNBeginsTheFirstPhase)
{
    // The first character decides, and only a small "n" counts: "No" and an empty value both lead
    // to the removal itself.
    EXPECT_EQ(phaseOf("no"), UninstallPhase::CopyToTemp);
    EXPECT_EQ(phaseOf("n"), UninstallPhase::CopyToTemp);
    EXPECT_EQ(phaseOf("yes"), UninstallPhase::Remove);
    EXPECT_EQ(phaseOf("No"), UninstallPhase::Remove);
    EXPECT_EQ(phaseOf(""), UninstallPhase::Remove);
}

TEST(SelfDeletingBatch, RepeatsUntilTheProgramIsGoneThenDeletesItself)
{
    // Windows does not delete a program that is still running, so the batch tries again until the
    // file is gone. Its own deletion is the last command, as nothing can be read from it
    // afterwards. The quotes keep paths with blanks whole.
    EXPECT_EQ(selfDeletingBatch("C:\\T\\__uninstall.exe", "C:\\T\\__uninstall.bat"),
              ":Repeat\r\ndel \"C:\\T\\__uninstall.exe\"\r\nif exist \"C:\\T\\__uninstall.exe\" goto Repeat\r\n"
              "del \"C:\\T\\__uninstall.bat\"");
}

// Folders a removal must refuse when the stored path names them. A folder below one may still be
// removed: "C:\Program Files" is refused, "C:\Program Files\Sublira" is not.
const ProtectedFolders kWineFolders = {"C:\\windows",
                                       {"C:\\windows\\system32", "C:\\users\\me", "C:\\users\\me\\Temp",
                                        "C:\\Program Files"}};
constexpr const char* kInstalled = "C:\\Program Files\\Sublira";
constexpr const char* kTemp = "C:\\users\\me\\Temp";

struct RemovalFolderCase {
    const char* storedPath;
    UninstallPhase phase;
    // The folder the running uninstaller was started from: the installation folder in the first
    // phase, normally TEMP in the second.
    const char* ownFolder;
    // Whether the stored folder holds this same uninstaller; another program's uninstall.exe there
    // does not count.
    bool holdsThisUninstaller;
    RemovalRefusal refusal;
    const char* folder;  // what is removed when nothing is refused
};

class RemovalFolderCheck : public testing::TestWithParam<RemovalFolderCase> {};

TEST_P(RemovalFolderCheck, RemovesOnlyTheFolderThisUninstallerWasInstalledIn)
{
    const RemovalFolderCase& c = GetParam();
    const RemovalFolder checked =
        checkRemovalFolder({c.storedPath, c.phase, c.ownFolder, c.holdsThisUninstaller}, kWineFolders);
    EXPECT_EQ(checked.refusal, c.refusal) << c.storedPath;
    // For a refused path the case's folder is only a filler, so it is not compared.
    if (c.refusal == RemovalRefusal::None) {
        EXPECT_EQ(checked.folder, c.folder);
    }
}

constexpr UninstallPhase kFirst = UninstallPhase::CopyToTemp;
constexpr UninstallPhase kSecond = UninstallPhase::Remove;

// Where several causes apply, the order of the checks shows: "C:\." also has the wrong start
// folder and no uninstaller, but FolderTaken is reported, and StartedElsewhere comes before
// FolderLacksThisUninstaller. The start folder counts only in the first phase, since the second
// runs from TEMP. A stored path is tidied first: "C:\x\..\Y" becomes "C:\Y" and a closing
// backslash goes, while the case of its letters is kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemovalFolderCheck,
    testing::Values(
        RemovalFolderCase{kInstalled, kFirst, kInstalled, true, RemovalRefusal::None, kInstalled},
        RemovalFolderCase{kInstalled, kSecond, kTemp, true, RemovalRefusal::None, kInstalled},
        // The installed copy started again before the copy in TEMP finished.
        RemovalFolderCase{kInstalled, kSecond, kInstalled, true, RemovalRefusal::None, kInstalled},
        RemovalFolderCase{"c:\\program files\\SUBLIRA\\", kFirst, kInstalled, true, RemovalRefusal::None,
                          "c:\\program files\\SUBLIRA"},
        // What an earlier setup stored for /D=C:\x\..\Y.
        RemovalFolderCase{"C:\\x\\..\\Y", kFirst, "C:\\Y", true, RemovalRefusal::None, "C:\\Y"},
        RemovalFolderCase{"C:\\x\\..\\Y", kSecond, kTemp, true, RemovalRefusal::None, "C:\\Y"},
        // Folders of the system and of the user are never removed, whatever they hold.
        RemovalFolderCase{"C:\\.", kFirst, kInstalled, false, RemovalRefusal::FolderTaken, ""},
        RemovalFolderCase{"C:\\", kSecond, kTemp, true, RemovalRefusal::FolderTaken, ""},
        RemovalFolderCase{"C:\\windows", kFirst, "C:\\windows", true, RemovalRefusal::FolderTaken, ""},
        RemovalFolderCase{"C:\\windows\\system32", kSecond, kTemp, true, RemovalRefusal::FolderTaken, ""},
        RemovalFolderCase{"C:\\users\\me", kSecond, kTemp, true, RemovalRefusal::FolderTaken, ""},
        RemovalFolderCase{"C:\\Program Files", kSecond, kTemp, true, RemovalRefusal::FolderTaken, ""},
        RemovalFolderCase{"", kSecond, kTemp, true, RemovalRefusal::FolderTaken, ""},
        RemovalFolderCase{"Sublira", kSecond, kTemp, true, RemovalRefusal::FolderTaken, ""},
        RemovalFolderCase{"\\\\server\\share", kSecond, kTemp, true, RemovalRefusal::FolderTaken, ""},
        // Another program's folder: the first phase runs from elsewhere, the second finds another uninstall.exe.
        RemovalFolderCase{"D:\\Games\\Other", kFirst, kInstalled, false, RemovalRefusal::StartedElsewhere, ""},
        RemovalFolderCase{"D:\\Games\\Other", kSecond, kTemp, false, RemovalRefusal::FolderLacksThisUninstaller, ""},
        // Run from its folder under another name, beside another program's uninstall.exe.
        RemovalFolderCase{"D:\\Games\\Other", kFirst, "D:\\Games\\Other", false,
                          RemovalRefusal::FolderLacksThisUninstaller, ""}));

TEST(RemovalRefusalMessage, NamesTheFolderTheCauseAndThatNothingWasRemoved)
{
    // No language file: the program's own English words.
    loadTextsIfReadable("", 1);
    // removalRefusalMessage takes the cause as an argument and does not work it out from these
    // facts, so one set serves all three messages.
    const RemovalFolderFacts facts{"C:\\windows", kFirst, kInstalled, false};
    const std::string taken = removalRefusalMessage(facts, RemovalRefusal::FolderTaken);
    EXPECT_EQ(taken,
              "The registry names this folder as Sublira's, but this uninstaller does not remove it:\n\n"
              "\"C:\\windows\"\n\n"
              "It is not a full path, or it is a drive or a folder that Windows or your own files live in.\n\n"
              "Nothing was removed: no file, no shortcut and no registry key.\n"
              "To remove Sublira, start uninstall.exe in its folder, or install Sublira again and then remove it.");
    // This message names a second folder, the one the uninstaller was started from, so the user
    // can see both.
    EXPECT_NE(removalRefusalMessage(facts, RemovalRefusal::StartedElsewhere)
                  .find("This uninstaller was started from another folder:\n\"C:\\Program Files\\Sublira\""),
              std::string::npos);
    EXPECT_NE(removalRefusalMessage(facts, RemovalRefusal::FolderLacksThisUninstaller)
                  .find("\n\nThe folder does not hold this uninstaller.\n\n"),
              std::string::npos);

    // With the language file in use: its words, the same folder named.
    ASSERT_TRUE(loadTextsIfReadable(std::string(SUBLIRA_SOURCE_DIR) + "/resources/languages/GERMAN_language.lan",
                                    kTextUninstallNothingRemoved));
    const std::string german = removalRefusalMessage(facts, RemovalRefusal::FolderTaken);
    // Position 0 means the message begins with these words. They are looked up by their ids, so a
    // new translation does not break the test.
    EXPECT_EQ(german.find(textOr(kTextUninstallFolderRefused, "") + "\n\n\"C:\\windows\"\n\n" +
                          textOr(kTextUninstallFolderTaken, "")),
              0u)
        << german;
    // No English sentence may be left among the German ones.
    EXPECT_EQ(german.find("The registry"), std::string::npos);
    // The loaded texts outlive the test, so the built-in English words are put back for the tests
    // that follow.
    loadTextsIfReadable("", 1);
}

// The English words the uninstaller falls back on are the English file's.
TEST(RemovalRefusalMessage, FallsBackOnTheEnglishFilesWords)
{
    const RemovalFolderFacts facts{"C:\\windows", kFirst, kInstalled, false};
    loadTextsIfReadable("", 1);
    const std::string fallback = removalRefusalMessage(facts, RemovalRefusal::StartedElsewhere);
    ASSERT_TRUE(loadTextsIfReadable(std::string(SUBLIRA_SOURCE_DIR) + "/resources/languages/ENGLISH_language.lan",
                                    kTextUninstallNothingRemoved));
    std::string english = removalRefusalMessage(facts, RemovalRefusal::StartedElsewhere);
    // The file's texts break lines with CR LF, the built-in ones with LF alone. Erasing the CR
    // leaves the position on the LF, and the search goes on from there: "a\r\nb" becomes "a\nb"
    // with the position still 1.
    for (std::size_t at = english.find("\r\n"); at != std::string::npos; at = english.find("\r\n", at))
        english.erase(at, 1);
    // The two sets of words are kept in separate places, so a change to one of these sentences
    // must be made in both.
    EXPECT_EQ(english, fallback);
    loadTextsIfReadable("", 1);
}

TEST(UninstallArguments, OnlyTheSilentSwitchIsKnown)
{
    EXPECT_FALSE(parseUninstallCommandLine("").silent);
    EXPECT_TRUE(parseUninstallCommandLine("/S").silent);
    // A small letter and blanks around the switch are accepted without an error.
    EXPECT_TRUE(parseUninstallCommandLine(" /s ").error.empty());
    // One unknown switch is an error even when a known one stands before it.
    EXPECT_FALSE(parseUninstallCommandLine("/S /X").error.empty());
    EXPECT_TRUE(parseUninstallCommandLine("\t\"/S\"").silent);
}

}  // namespace
