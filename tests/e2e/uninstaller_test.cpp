// uninstall.exe driven as a user: the two phases through UNINSTALL, the
// confirmation declined and accepted, the log with the true mark of every
// line, the program deleting itself, the unattended round trip, and the
// folders it refuses to touch: a PATH that names a drive, Windows, the
// user's profile or another program's folder.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "help_pages.h"  // written by the build: the help pages setup installs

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
    // The help pages and their folder follow the 50 files.
    const std::size_t pages = SUBLIRA_HELP_PAGE_COUNT;
    ASSERT_EQ(lines.size(), 85u + pages) << "the log dialog did not show the whole log";

    EXPECT_EQ(lines[1], "HKEY_LOCAL_MACHINE\\Software\\Korvane\\Sublira - REMOVED");
    EXPECT_EQ(lines[2],
              "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Sublira - REMOVED");
    // 50 file lines: all removed but the two the help viewer would have made.
    EXPECT_EQ(countEnding(lines, 5, 55, " - REMOVED"), 48) << logLines(lines, 5, 55);
    EXPECT_EQ(lines[26], e2e::productFolder() + "\\help.gid - NOT FOUND / FAILED");
    EXPECT_EQ(lines[27], e2e::productFolder() + "\\help.fts - NOT FOUND / FAILED");
    EXPECT_EQ(countEnding(lines, 55, 55 + pages, " - REMOVED"), static_cast<int>(pages))
        << logLines(lines, 55, 55 + pages);
    EXPECT_EQ(lines[55], e2e::productFolder() + "\\help\\index.html - REMOVED");
    EXPECT_EQ(lines[55 + pages], e2e::productFolder() + "\\languages - REMOVED");
    EXPECT_EQ(lines[56 + pages], e2e::productFolder() + "\\help - REMOVED");
    EXPECT_EQ(lines[59 + pages], e2e::productFolder() + " - REMOVED");
    EXPECT_EQ(countEnding(lines, 62 + pages, 81 + pages, " - REMOVED"), 19) << logLines(lines, 62 + pages, 81 + pages);
    EXPECT_EQ(lines[83 + pages], e2e::shellFolder("Programs") + "\\Sublira\\FAQs - REMOVED");
    EXPECT_EQ(lines[84 + pages], e2e::shellFolder("Programs") + "\\Sublira - REMOVED");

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
    const std::size_t pages = SUBLIRA_HELP_PAGE_COUNT;
    ASSERT_EQ(lines.size(), 85u + pages);
    EXPECT_EQ(lines[55 + pages], e2e::productFolder() + "\\languages - REMOVED");
    EXPECT_EQ(lines[56 + pages], e2e::productFolder() + "\\help - REMOVED");
    EXPECT_EQ(lines[59 + pages], e2e::productFolder() + " - NOT FOUND / FAILED");
    // No desktop shortcut was made by the unattended install: its line says so.
    EXPECT_EQ(lines[62 + pages], e2e::allShortcutPaths()[0] + " - NOT FOUND / FAILED");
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

// A file of someone else's where the uninstaller must not reach; put back
// as it was (or removed) when the case ends.
class PlantedFile {
public:
    PlantedFile(const std::string& path, const std::string& bytes) : path_(path), bytes_(bytes)
    {
        had_ = e2e::fileExists(path);
        if (had_) before_ = e2e::wholeFile(path);
        write(bytes);
    }
    ~PlantedFile()
    {
        if (had_)
            write(before_);
        else
            DeleteFileA(path_.c_str());
    }
    bool intact() const { return e2e::wholeFile(path_) == bytes_; }
    const std::string& path() const { return path_; }

private:
    void write(const std::string& bytes) const
    {
        HANDLE file =
            CreateFileA(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD written = 0;
        if (file != INVALID_HANDLE_VALUE) {
            WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
            CloseHandle(file);
        }
    }

    std::string path_;
    std::string bytes_;
    std::string before_;
    bool had_ = false;
};

std::string foreignUninstallerMarker()
{
    return e2e::temporaryFolder() + "\\foreign_uninstaller_ran.txt";
}

enum class BadPath { DriveRootWithDot, Windows, System, Profile };

struct BadPathCase {
    BadPath path;
    bool secondPhase;  // UNINSTALL "yes": the copy in TEMP removes
};

// The PATH value of the case, and the folder it names.
std::pair<std::string, std::string> badPath(BadPath which)
{
    char folder[MAX_PATH] = {};
    switch (which) {
    case BadPath::DriveRootWithDot: return {"C:\\.", "C:\\"};
    case BadPath::Windows: GetWindowsDirectoryA(folder, sizeof folder); break;
    case BadPath::System: GetSystemDirectoryA(folder, sizeof folder); break;
    case BadPath::Profile: GetEnvironmentVariableA("USERPROFILE", folder, sizeof folder); break;
    }
    return {folder, folder};
}

class DamagedPathTest : public UninstallerTest, public testing::WithParamInterface<BadPathCase> {};

// Before, the uninstaller removed the key, then the files of its names in
// that folder, and in the first phase started that folder's uninstall.exe.
TEST_P(DamagedPathTest, LeavesEveryFileKeyAndProgramOfThatFolderAlone)
{
    const auto [stored, folder] = badPath(GetParam().path);
    ASSERT_FALSE(folder.empty());
    DeleteFileA(foreignUninstallerMarker().c_str());
    const PlantedFile readme(folder + "\\readme.txt", "the user's own notes\r\n");
    const PlantedFile help(folder + "\\help.hlp", "another program's help");
    const PlantedFile other(folder + "\\uninstall.exe", e2e::wholeFile(e2e::besideDriver("foreign_uninstaller.exe")));
    const char* phase = GetParam().secondPhase ? "yes" : "no";
    e2e::setProductValue("PATH", stored);
    e2e::setProductValue("UNINSTALL", phase);
    // The second phase runs from the copy in TEMP the first phase would have made.
    if (GetParam().secondPhase) ASSERT_TRUE(CopyFileA(installed_.c_str(), copy_.c_str(), FALSE));

    e2e::Process uninstaller(GetParam().secondPhase ? copy_ : installed_);
    HWND refusal = e2e::waitForAnyDialog("Can't uninstall...");
    ASSERT_NE(refusal, nullptr) << "no refusal for PATH " << stored;
    const std::string body = e2e::messageBoxBody(refusal);
    EXPECT_NE(body.find("\"" + stored + "\""), std::string::npos) << body;
    EXPECT_NE(body.find("Nothing was removed"), std::string::npos) << body;
    e2e::holdForScreenshot();
    e2e::clickButton(refusal, IDOK);
    DWORD code = 99;
    ASSERT_TRUE(uninstaller.waitForExit(code));
    EXPECT_EQ(code, 1u);

    EXPECT_TRUE(readme.intact()) << readme.path();
    EXPECT_TRUE(help.intact()) << help.path();
    EXPECT_TRUE(other.intact()) << other.path();
    EXPECT_FALSE(e2e::waitUntil([] { return e2e::fileExists(foreignUninstallerMarker()); }, 1500))
        << "another program's uninstaller was started";
    EXPECT_EQ(e2e::productValue("PATH"), stored);
    EXPECT_EQ(e2e::productValue("UNINSTALL"), phase);
    EXPECT_TRUE(e2e::uninstallEntryExists());
    EXPECT_TRUE(e2e::fileExists(e2e::productFolder() + "\\Sublira.exe"));
    EXPECT_EQ(e2e::fileExists(copy_), GetParam().secondPhase) << "the first phase copied a program to TEMP";
    DeleteFileA(copy_.c_str());
}

std::string badPathName(const testing::TestParamInfo<BadPathCase>& info)
{
    static const char* const names[] = {"DriveRootWithDot", "Windows", "System", "Profile"};
    return std::string(names[static_cast<int>(info.param.path)]) + (info.param.secondPhase ? "Second" : "First");
}

INSTANTIATE_TEST_SUITE_P(Paths, DamagedPathTest,
                         testing::Values(BadPathCase{BadPath::DriveRootWithDot, false},
                                         BadPathCase{BadPath::DriveRootWithDot, true},
                                         BadPathCase{BadPath::Windows, false}, BadPathCase{BadPath::Windows, true},
                                         BadPathCase{BadPath::System, false}, BadPathCase{BadPath::System, true},
                                         BadPathCase{BadPath::Profile, false}, BadPathCase{BadPath::Profile, true}),
                         badPathName);

TEST_F(UninstallerTest, AnotherProgramsFolderIsRefusedUnattendedAndAMissingKeyIsNamed)
{
    // PATH names an ordinary folder of another program: unattended, nothing there goes either.
    const std::string elsewhere = e2e::freshFolder("uninstall_elsewhere");
    e2e::writeTextFile(elsewhere + "\\readme.txt", "listed\r\n");
    ASSERT_TRUE(CopyFileA(e2e::besideDriver("foreign_uninstaller.exe").c_str(), (elsewhere + "\\uninstall.exe").c_str(),
                          FALSE));
    DeleteFileA(foreignUninstallerMarker().c_str());
    e2e::setProductValue("PATH", elsewhere);
    EXPECT_EQ(e2e::runAndWait(installed_, "/S"), 1);
    e2e::setProductValue("UNINSTALL", "yes");
    EXPECT_EQ(e2e::runAndWait(installed_, "/S"), 1);
    EXPECT_EQ(e2e::wholeFile(elsewhere + "\\readme.txt"), "listed\r\n");
    EXPECT_TRUE(e2e::productKeyExists());
    EXPECT_FALSE(e2e::fileExists(foreignUninstallerMarker()));

    // The key is gone: the message, and the end.
    e2e::deleteProductKey();
    e2e::Process missing(e2e::besideDriver("uninstall.exe"));
    HWND notInstalled = e2e::waitForAnyDialog("Can't uninstall...");
    ASSERT_NE(notInstalled, nullptr);
    EXPECT_EQ(e2e::messageBoxBody(notInstalled), "Sublira is NOT instaled in your system !");
    e2e::clickButton(notInstalled, IDOK);
    DWORD code = 99;
    ASSERT_TRUE(missing.waitForExit(code));
    EXPECT_EQ(code, 1u);
}

// setup stores /D=C:\x\..\Y as C:\Y, which its uninstaller then removes whole.
TEST_F(UninstallerTest, AFolderGivenWithADetourIsStoredPlainAndRemovedCleanly)
{
    const std::string plain = "C:\\SubliraDetour";
    e2e::removeFolderTree(plain);
    ASSERT_EQ(e2e::runAndWait(e2e::setupProgram(), "/S /LANG=1 /D=C:\\SubliraNot\\..\\SubliraDetour\\."), 0);
    EXPECT_EQ(e2e::productValue("PATH"), plain);
    EXPECT_EQ(e2e::productValue("LANGUAGE"), plain + "\\languages\\ENGLISH_language.lan");
    EXPECT_EQ(e2e::uninstallEntryValue("UninstallString"), "\"" + plain + "\\uninstall.exe\"");
    EXPECT_FALSE(e2e::folderExists("C:\\SubliraNot"));
    EXPECT_TRUE(e2e::fileExists(plain + "\\Sublira.exe"));

    EXPECT_EQ(e2e::runAndWait(plain + "\\uninstall.exe", "/S"), 0);
    EXPECT_TRUE(e2e::waitUntil([&] { return !e2e::folderExists(plain); }, 20000)) << plain << " is still there";
    EXPECT_TRUE(e2e::waitUntil([] { return !e2e::productKeyExists(); }, 20000));
    EXPECT_TRUE(e2e::waitUntil([&] { return !e2e::fileExists(copy_); }, 20000));
    e2e::removeFolderTree(plain);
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
