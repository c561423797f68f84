// uninstall.exe driven as a user: the two phases through UNINSTALL, the
// confirmation declined and accepted, the log with the true mark of every
// line, the program deleting itself, the unattended round trip, and the
// values it refuses to act on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/e2e_support.h"
#include "tests/e2e/help_viewer.h"
#include "tests/e2e/installer_support.h"

namespace {

constexpr const char* kCaption = "Uninstallation process.";
constexpr int kLogList = 1000;

int countEnding(const std::vector<std::string>& lines, std::size_t from, std::size_t to, const std::string& mark)
{
    int count = 0;
    for (std::size_t i = from; i < to && i < lines.size(); ++i)
        if (lines[i].size() >= mark.size() && lines[i].compare(lines[i].size() - mark.size(), mark.size(), mark) == 0)
            ++count;
    return count;
}

// The lines of a stretch of the log, one a line, for a failure's message.
std::string logLines(const std::vector<std::string>& lines, std::size_t from, std::size_t to)
{
    std::string text;
    for (std::size_t i = from; i < to && i < lines.size(); ++i) text += "\n  " + lines[i];
    return text;
}

class UninstallerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The installer's cases never pass untested: a missing setup.exe fails them.
        ASSERT_TRUE(e2e::fileExists(e2e::setupProgram()))
            << e2e::setupProgram() << " is not built: its build names the payload it lacks";
        e2e::clearInstallationTraces();
        // Files other cases left in the folder would keep it; here it holds only what setup writes.
        e2e::removeFolderTree(e2e::productFolder());
        ASSERT_EQ(e2e::runAndWait(e2e::setupProgram(), "/S /LANG=1 /D=" + e2e::productFolder()), 0);
        installed_ = e2e::productFolder() + "\\uninstall.exe";
        copy_ = e2e::temporaryFolder() + "\\__uninstall.exe";
    }

    void TearDown() override
    {
        if (!e2e::fileExists(e2e::setupProgram())) return;
        // A batch file still deleting a copy finishes first.
        e2e::waitUntil([&] { return !e2e::fileExists(e2e::temporaryFolder() + "\\__uninstall.bat"); }, 20000);
        e2e::clearInstallationTraces();
        DeleteFileA((e2e::productFolder() + "\\my notes.txt").c_str());
        EXPECT_EQ(e2e::runAndWait(e2e::setupProgram(), "/S /LANG=1 /D=" + e2e::productFolder()), 0);
    }

    // The first phase: the installed copy hands over to its copy in TEMP and ends.
    void runFirstPhase()
    {
        EXPECT_EQ(e2e::runAndWait(installed_, ""), 0);
        EXPECT_EQ(e2e::productValue("UNINSTALL"), "yes");
        EXPECT_TRUE(e2e::fileExists(copy_));
    }

    // Yes to the confirmation and to the log question; the log's lines.
    std::vector<std::string> confirmAndReadLog()
    {
        HWND confirm = e2e::waitForAnyDialog(kCaption);
        if (!confirm) return {};
        EXPECT_NE(e2e::messageBoxBody(confirm).find("Are you sure to remove Sublira"), std::string::npos);
        e2e::clickButton(confirm, IDYES);
        e2e::waitUntilGone(confirm);
        HWND done = e2e::waitForAnyDialog(kCaption);
        if (!done) return {};
        EXPECT_NE(e2e::messageBoxBody(done).find("Sublira was REMOVED from your system."), std::string::npos);
        e2e::clickButton(done, IDYES);
        e2e::waitUntilGone(done);
        HWND log = e2e::waitForAnyDialog(kCaption);
        if (!log || !GetDlgItem(log, kLogList)) return {};
        const std::vector<std::string> lines = e2e::listBoxLines(GetDlgItem(log, kLogList));
        e2e::holdForScreenshot();
        e2e::clickButton(log, IDOK);
        e2e::waitUntilGone(log);
        return lines;
    }

    std::string installed_;
    std::string copy_;
};

TEST_F(UninstallerTest, DecliningSetsThePhaseBackAndRemovesNothing)
{
    runFirstPhase();
    HWND confirm = e2e::waitForAnyDialog(kCaption);
    ASSERT_NE(confirm, nullptr) << "the copy in TEMP did not ask";
    e2e::clickButton(confirm, IDNO);
    EXPECT_TRUE(e2e::waitUntil([] { return e2e::productValue("UNINSTALL") == "no"; }));
    for (const e2e::PayloadFile& file : e2e::payloadFiles())
        EXPECT_TRUE(e2e::fileExists(e2e::productFolder() + file.installed)) << file.installed;
    EXPECT_TRUE(e2e::uninstallEntryExists());
    EXPECT_TRUE(e2e::fileExists(e2e::allShortcutPaths()[1]));
}

TEST_F(UninstallerTest, AcceptedRemovesEverythingLogsEachTrueMarkAndDeletesItself)
{
    // The desktop shortcut the completion page makes, so all 19 lines have something to remove.
    ASSERT_TRUE(CopyFileA(e2e::allShortcutPaths()[1].c_str(), e2e::allShortcutPaths()[0].c_str(), FALSE));
    runFirstPhase();
    const std::vector<std::string> lines = confirmAndReadLog();
    ASSERT_EQ(lines.size(), 84u) << "the log dialog did not show the whole log";

    EXPECT_EQ(lines[1], "HKEY_LOCAL_MACHINE\\Software\\Korvane\\Sublira - REMOVED");
    EXPECT_EQ(lines[2],
              "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Sublira - REMOVED");
    // 50 file lines: all removed but the two the help viewer would have made.
    EXPECT_EQ(countEnding(lines, 5, 55, " - REMOVED"), 48) << logLines(lines, 5, 55);
    EXPECT_EQ(lines[26], e2e::productFolder() + "\\help.gid - NOT FOUND / FAILED");
    EXPECT_EQ(lines[27], e2e::productFolder() + "\\help.fts - NOT FOUND / FAILED");
    EXPECT_EQ(lines[55], e2e::productFolder() + "\\languages - REMOVED");
    EXPECT_EQ(lines[58], e2e::productFolder() + " - REMOVED");
    EXPECT_EQ(countEnding(lines, 61, 80, " - REMOVED"), 19) << logLines(lines, 61, 80);
    EXPECT_EQ(lines[82], e2e::shellFolder("Programs") + "\\Sublira\\FAQs - REMOVED");
    EXPECT_EQ(lines[83], e2e::shellFolder("Programs") + "\\Sublira - REMOVED");

    EXPECT_FALSE(e2e::productKeyExists());
    EXPECT_FALSE(e2e::uninstallEntryExists());
    EXPECT_FALSE(e2e::folderExists(e2e::productFolder()));
    for (const std::string& link : e2e::allShortcutPaths()) EXPECT_FALSE(e2e::fileExists(link)) << link;
    // The batch file deletes the program once it has ended, then itself.
    EXPECT_TRUE(e2e::waitUntil([&] { return !e2e::fileExists(copy_); }, 20000)) << copy_ << " is still there";
    EXPECT_TRUE(e2e::waitUntil([] { return !e2e::fileExists(e2e::temporaryFolder() + "\\__uninstall.bat"); }, 20000));
}

TEST_F(UninstallerTest, AFileTheUserAddedStaysAndItsFolderIsLoggedAsNotRemoved)
{
    const std::string notes = e2e::productFolder() + "\\my notes.txt";
    e2e::writeTextFile(notes, "mine\r\n");
    runFirstPhase();
    const std::vector<std::string> lines = confirmAndReadLog();
    ASSERT_EQ(lines.size(), 84u);
    EXPECT_EQ(lines[55], e2e::productFolder() + "\\languages - REMOVED");
    EXPECT_EQ(lines[58], e2e::productFolder() + " - NOT FOUND / FAILED");
    // No desktop shortcut was made by the unattended install: its line says so.
    EXPECT_EQ(lines[61], e2e::allShortcutPaths()[0] + " - NOT FOUND / FAILED");
    EXPECT_EQ(e2e::wholeFile(notes), "mine\r\n");
    EXPECT_FALSE(e2e::fileExists(e2e::productFolder() + "\\Sublira.exe"));
}

TEST_F(UninstallerTest, UnattendedInstallAndRemovalLeaveNoFileKeyOrShortcut)
{
    EXPECT_EQ(e2e::runAndWait(installed_, "/S"), 0);
    EXPECT_TRUE(e2e::waitUntil([] { return !e2e::productKeyExists(); }, 20000));
    EXPECT_TRUE(e2e::waitUntil([&] { return !e2e::folderExists(e2e::productFolder()); }, 20000))
        << "the installation folder is still there";
    EXPECT_TRUE(e2e::waitUntil([&] { return !e2e::fileExists(copy_); }, 20000));
    EXPECT_TRUE(e2e::waitUntil([] { return !e2e::fileExists(e2e::temporaryFolder() + "\\__uninstall.bat"); }, 20000));
    EXPECT_FALSE(e2e::uninstallEntryExists());
    for (const std::string& link : e2e::allShortcutPaths()) EXPECT_FALSE(e2e::fileExists(link)) << link;
    EXPECT_FALSE(e2e::folderExists(e2e::shellFolder("Programs") + "\\Sublira"));
    EXPECT_EQ(e2e::waitForAnyDialog(kCaption, 300), nullptr);
}

TEST_F(UninstallerTest, AMissingKeyOrADamagedFolderValueIsRefusedAndNothingIsRemoved)
{
    // A damaged folder value: a drive root would put every name of the list at the top of C:.
    e2e::setProductValue("PATH", "C:\\");
    e2e::Process damaged(installed_);
    HWND refusal = e2e::waitForAnyDialog("Can't uninstall...");
    ASSERT_NE(refusal, nullptr);
    EXPECT_NE(e2e::messageBoxBody(refusal).find("\"C:\\\""), std::string::npos);
    e2e::clickButton(refusal, IDOK);
    DWORD code = 99;
    ASSERT_TRUE(damaged.waitForExit(code));
    EXPECT_EQ(code, 1u);
    EXPECT_TRUE(e2e::fileExists(e2e::productFolder() + "\\Sublira.exe"));

    // A folder value pointing elsewhere: only the names of the list go, and a folder that is not empty stays.
    const std::string elsewhere = e2e::freshFolder("uninstall_elsewhere");
    e2e::writeTextFile(elsewhere + "\\readme.txt", "listed\r\n");
    e2e::writeTextFile(elsewhere + "\\keep.txt", "not listed\r\n");
    e2e::setProductValue("PATH", elsewhere);
    e2e::setProductValue("UNINSTALL", "yes");
    EXPECT_EQ(e2e::runAndWait(installed_, "/S"), 0);
    EXPECT_FALSE(e2e::fileExists(elsewhere + "\\readme.txt"));
    EXPECT_EQ(e2e::wholeFile(elsewhere + "\\keep.txt"), "not listed\r\n");
    EXPECT_TRUE(e2e::fileExists(e2e::productFolder() + "\\Sublira.exe"));

    // The key is gone now: the message, and the end.
    ASSERT_FALSE(e2e::productKeyExists());
    e2e::Process missing(e2e::besideDriver("uninstall.exe"));
    HWND notInstalled = e2e::waitForAnyDialog("Can't uninstall...");
    ASSERT_NE(notInstalled, nullptr);
    EXPECT_EQ(e2e::messageBoxBody(notInstalled), "Sublira is NOT instaled in your system !");
    e2e::clickButton(notInstalled, IDOK);
    ASSERT_TRUE(missing.waitForExit(code));
    EXPECT_EQ(code, 1u);
}

}  // namespace

namespace {

// Sublira running from the installation folder: its file cannot be replaced
// or removed while it runs.
TEST_F(UninstallerTest, ARunningSubliraStopsTheInstallerAndIsKeptByTheUninstaller)
{
    e2e::switchOffStartupExtras();
    e2e::Process sublira(e2e::programPath());
    ASSERT_NE(e2e::waitForFrame(sublira), nullptr);

    EXPECT_EQ(e2e::runAndWait(e2e::setupProgram(), "/S"), 2) << "setup overwrote a running Sublira.exe";

    EXPECT_EQ(e2e::runAndWait(installed_, "/S"), 0);
    EXPECT_TRUE(e2e::waitUntil([] { return !e2e::productKeyExists(); }, 20000));
    EXPECT_TRUE(e2e::waitUntil([&] { return !e2e::fileExists(copy_); }, 20000));
    EXPECT_TRUE(e2e::fileExists(e2e::programPath()));
    EXPECT_TRUE(e2e::folderExists(e2e::productFolder()));
    EXPECT_FALSE(e2e::fileExists(e2e::productFolder() + "\\help.hlp"));
}

}  // namespace
