// A system without a help viewer, as current Windows is (here the prefix's
// winhlp32.exe is moved away for the case): F1 in a dialog opens that
// dialog's help page in the browser, the Help menu and F1 in the frame the
// contents page (also where winhlp32.exe is only the stub later Windows
// versions keep); where no browser opens the page either, a message names
// the viewer the system lacks and the page. A stand-in browser, registered
// for .html files, keeps the address it was given.
#include <string>
#include <utility>
#include <vector>

#include "core/help_keywords.h"
#include "tests/e2e/command_dialog_fixture.h"
#include "tests/e2e/help_viewer.h"

using namespace e2e;

namespace {

constexpr const char* kAddressValue = "_STAND_IN_BROWSER_ADDRESS_";
constexpr const char* kPageType = "SubliraTests.Page";

std::string folderFile(UINT(WINAPI* folderOf)(LPSTR, UINT), const char* name)
{
    char folder[MAX_PATH] = {};
    folderOf(folder, MAX_PATH);
    return std::string(folder) + "\\" + name;
}

// The system's help viewer moved aside for the case, and put back.
class HiddenViewer {
public:
    HiddenViewer()
    {
        for (const std::string& viewer : viewers()) {
            const std::string away = viewer + ".away";
            if (fileExists(away)) MoveFileExA(away.c_str(), viewer.c_str(), MOVEFILE_REPLACE_EXISTING);
            if (fileExists(viewer) && MoveFileA(viewer.c_str(), away.c_str())) moved_.push_back(viewer);
        }
    }
    ~HiddenViewer()
    {
        for (const std::string& viewer : moved_)
            MoveFileExA((viewer + ".away").c_str(), viewer.c_str(), MOVEFILE_REPLACE_EXISTING);
    }
    HiddenViewer(const HiddenViewer&) = delete;
    HiddenViewer& operator=(const HiddenViewer&) = delete;

    // Puts `program` where the viewer was, as the system's own file of that name.
    void replaceWith(const std::string& program) const
    {
        for (const std::string& viewer : moved_) CopyFileA(program.c_str(), viewer.c_str(), FALSE);
    }

    bool hidden() const
    {
        for (const std::string& viewer : viewers())
            if (fileExists(viewer)) return false;
        return !moved_.empty();
    }

private:
    static std::vector<std::string> viewers()
    {
        return {folderFile(GetWindowsDirectoryA, "winhlp32.exe"), folderFile(GetSystemDirectoryA, "winhlp32.exe")};
    }
    std::vector<std::string> moved_;
};

// .html files opened by the stand-in browser for the case; the prefix's own
// setting (it has none for .html) comes back afterwards.
class StandInBrowser {
public:
    StandInBrowser()
    {
        char old[256] = {};
        LONG size = sizeof old;
        hadExtension_ = RegQueryValueA(HKEY_CLASSES_ROOT, ".html", old, &size) == ERROR_SUCCESS;
        oldType_ = old;
        setDefault(".html", kPageType);
        setDefault(std::string(kPageType) + "\\shell\\open\\command",
                   "\"" + besideDriver("stand_in_browser.exe") + "\" \"%1\"");
        setProductValue(kAddressValue, "");
    }
    ~StandInBrowser()
    {
        RegDeleteKeyA(HKEY_CLASSES_ROOT, (std::string(kPageType) + "\\shell\\open\\command").c_str());
        RegDeleteKeyA(HKEY_CLASSES_ROOT, (std::string(kPageType) + "\\shell\\open").c_str());
        RegDeleteKeyA(HKEY_CLASSES_ROOT, (std::string(kPageType) + "\\shell").c_str());
        RegDeleteKeyA(HKEY_CLASSES_ROOT, kPageType);
        if (hadExtension_)
            setDefault(".html", oldType_);
        else
            RegDeleteKeyA(HKEY_CLASSES_ROOT, ".html");
    }
    StandInBrowser(const StandInBrowser&) = delete;
    StandInBrowser& operator=(const StandInBrowser&) = delete;

    // The address the browser was started with; empty when it was not started in time.
    static std::string waitForAddress()
    {
        std::string address;
        waitUntil([&] { return !(address = productValue(kAddressValue)).empty(); });
        return address;
    }

private:
    static void setDefault(const std::string& key, const std::string& value)
    {
        RegSetValueA(HKEY_CLASSES_ROOT, key.c_str(), REG_SZ, value.c_str(), static_cast<DWORD>(value.size()));
    }
    bool hadExtension_ = false;
    std::string oldType_;
};

// Wine's setting that Sublira.exe loads the file of that name itself, not
// Wine's built-in program, for the case.
class FileItselfForSublira {
public:
    explicit FileItselfForSublira(std::string name) : name_(std::move(name))
    {
        RegSetKeyValueA(HKEY_CURRENT_USER, kKey, name_.c_str(), REG_SZ, "native", 7);
    }
    ~FileItselfForSublira() { RegDeleteKeyValueA(HKEY_CURRENT_USER, kKey, name_.c_str()); }
    FileItselfForSublira(const FileItselfForSublira&) = delete;
    FileItselfForSublira& operator=(const FileItselfForSublira&) = delete;

private:
    static constexpr const char* kKey = "Software\\Wine\\AppDefaults\\Sublira.exe\\DllOverrides";
    std::string name_;
};

std::string lower(std::string text)
{
    CharLowerA(text.data());
    return text;
}

std::string installedPage(const char* name)
{
    return productFolder() + "\\help\\" + name;
}

}  // namespace

class HelpWithoutViewerTest : public CommandDialogTest {
protected:
    void SetUp() override
    {
        CommandDialogTest::SetUp();
        endAllViewers();
        ASSERT_TRUE(hiddenViewer_.hidden()) << "the help viewer could not be moved aside";
    }

    HWND openMoveTimeDialog()
    {
        launch();
        return openCommandDialogOn(IDM_MOVE_TIME, "film.srt", documents::kSrtFile);
    }

    HiddenViewer hiddenViewer_;
};

TEST_F(HelpWithoutViewerTest, F1InADialogOpensTheDialogsPageInTheBrowser)
{
    StandInBrowser browser;
    HWND dialog = openMoveTimeDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(fileExists(installedPage("move_time.html"))) << "setup did not install the help pages";

    ASSERT_TRUE(pressF1(dialog));
    EXPECT_EQ(lower(browser.waitForAddress()), lower(installedPage("move_time.html")));
    EXPECT_EQ(FindWindowA(kViewerClass, nullptr), nullptr) << "a viewer was started all the same";
    ASSERT_TRUE(roundTrip(dialog));
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    EXPECT_TRUE(waitUntilGone(dialog));
}

TEST_F(HelpWithoutViewerTest, HelpMenuAndF1InTheFrameOpenTheContentsPage)
{
    StandInBrowser browser;
    launch();
    postCommand(frame(), IDM_HELP_FILE);
    EXPECT_EQ(lower(browser.waitForAddress()), lower(installedPage("index.html")));

    setProductValue(kAddressValue, "");
    ASSERT_TRUE(pressF1(frame()));
    EXPECT_EQ(lower(browser.waitForAddress()), lower(installedPage("index.html")));
}

// The prefix has no program for .html files: the user hears why nothing opens.
TEST_F(HelpWithoutViewerTest, WithoutABrowserEitherAMessageNamesTheMissingViewerAndThePage)
{
    HWND dialog = openMoveTimeDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(pressF1(dialog));
    MessageBoxSeen message = waitForMessageBox(processId(), "Help cannot be shown");
    ASSERT_TRUE(message) << "F1 said nothing";
    EXPECT_NE(message.body.find("winhlp32.exe"), std::string::npos) << message.body;
    EXPECT_NE(lower(message.body).find(lower(installedPage("move_time.html"))), std::string::npos) << message.body;
    EXPECT_EQ(GetWindow(message.window, GW_OWNER), dialog) << "the message belongs to the dialog that asked";
    holdForScreenshot();
    ASSERT_TRUE(pressButton(message.window, IDOK));
    ASSERT_TRUE(roundTrip(dialog));
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    EXPECT_TRUE(waitUntilGone(dialog));
}

// Later Windows versions keep a winhlp32.exe that only says the viewer is not
// included; its version resource calls it a stub. It is no viewer: the help
// goes to the browser. (Wine reads a file in the system folders from its
// own built-in program of that name unless told to use the file itself.)
TEST_F(HelpWithoutViewerTest, TheSystemsStubOfTheViewerCountsAsNoViewer)
{
    hiddenViewer_.replaceWith(besideDriver("help_viewer_stub.exe"));
    ASSERT_TRUE(fileExists(folderFile(GetWindowsDirectoryA, "winhlp32.exe")));
    FileItselfForSublira readTheFile("winhlp32.exe");
    StandInBrowser browser;
    auto program = start();
    HWND frame = waitForFrame(*program);
    ASSERT_NE(frame, nullptr);
    postCommand(frame, IDM_HELP_FILE);
    EXPECT_EQ(lower(browser.waitForAddress()), lower(installedPage("index.html")));
    EXPECT_EQ(FindWindowA(kViewerClass, nullptr), nullptr) << "the stub was started as a viewer";
    closeAndExpectCleanExit(*program, frame);
}
