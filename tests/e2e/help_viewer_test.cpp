// The compiled help file in the system help viewer (winhlp32), opened by
// hand, through its contents and index, and from Sublira's Help menu and F1.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <utility>

#include "core/help_keywords.h"
#include "tests/e2e/program_fixture.h"

using namespace e2e;

namespace {

constexpr int kCommandHelpFile = 40034;
constexpr int kViewerText = 0x701;  // the viewer's rich-text pane
constexpr const char* kViewerClass = "MS_WINHELP";

std::string installedHelpFile()
{
    return productFolder() + "\\help.hlp";
}

std::string viewerProgram()
{
    char folder[MAX_PATH] = {};
    GetWindowsDirectoryA(folder, MAX_PATH);
    return std::string(folder) + "\\winhlp32.exe";
}

// The viewer started with a command line of our own.
class Viewer {
public:
    explicit Viewer(const std::string& arguments)
    {
        std::string commandLine = "\"" + viewerProgram() + "\" " + arguments;
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        started_ = CreateProcessA(viewerProgram().c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                                  nullptr, nullptr, &startup, &info_) != 0;
    }
    ~Viewer()
    {
        if (!started_) return;
        TerminateProcess(info_.hProcess, 0);
        WaitForSingleObject(info_.hProcess, kDefaultTimeoutMs);
        CloseHandle(info_.hThread);
        CloseHandle(info_.hProcess);
    }
    Viewer(const Viewer&) = delete;
    Viewer& operator=(const Viewer&) = delete;

    bool started() const { return started_; }
    DWORD id() const { return info_.dwProcessId; }

private:
    PROCESS_INFORMATION info_{};
    bool started_ = false;
};

// A visible viewer window of any process (the Help menu's viewer is started
// by the system's help call, not by the test).
HWND visibleViewerWindow()
{
    HWND found = nullptr;
    for (HWND window = FindWindowExA(nullptr, nullptr, kViewerClass, nullptr); window;
         window = FindWindowExA(nullptr, window, kViewerClass, nullptr))
        if (IsWindowVisible(window) && GetDlgItem(window, kViewerText)) found = window;
    return found;
}

std::string topicText(HWND viewer)
{
    HWND text = GetDlgItem(viewer, kViewerText);
    return text ? windowText(text) : std::string();
}

// Waits until a viewer window shows a topic whose text begins with `title`.
HWND waitForTopic(const std::string& title, DWORD timeoutMs = kDefaultTimeoutMs)
{
    HWND viewer = nullptr;
    waitUntil([&] {
        viewer = visibleViewerWindow();
        return viewer && topicText(viewer).rfind(title, 0) == 0;
    }, timeoutMs);
    return viewer && topicText(viewer).rfind(title, 0) == 0 ? viewer : nullptr;
}

// Ends every viewer, also those the system's help call started.
void endAllViewers()
{
    for (HWND window; (window = FindWindowExA(nullptr, nullptr, kViewerClass, nullptr)) != nullptr;) {
        HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, processOf(window));
        if (!process) break;
        TerminateProcess(process, 0);
        WaitForSingleObject(process, kDefaultTimeoutMs);
        CloseHandle(process);
        waitUntilGone(window);
    }
}

// With SUBLIRA_SCENE_PAUSE_MS set, the case holds still so that a screenshot
// can be taken from outside.
void holdForScreenshot()
{
    char pause[16] = {};
    if (GetEnvironmentVariableA("SUBLIRA_SCENE_PAUSE_MS", pause, sizeof pause))
        Sleep(static_cast<DWORD>(std::atoi(pause)));
}

// The topics of the installed contents file: "2 Title=CONTEXT" lines.
std::vector<std::pair<std::string, std::string>> contentsEntries()
{
    std::vector<std::pair<std::string, std::string>> entries;
    std::ifstream contents(productFolder() + "\\help.cnt");
    for (std::string line; std::getline(contents, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t equals = line.rfind('=');
        if (line.empty() || line[0] == ':' || equals == std::string::npos) continue;
        entries.emplace_back(line.substr(line.find(' ') + 1, equals - line.find(' ') - 1), line.substr(equals + 1));
    }
    return entries;
}

struct ButtonSearch {
    std::string caption;
    HWND found;
};

BOOL CALLBACK matchButton(HWND child, LPARAM data)
{
    auto* search = reinterpret_cast<ButtonSearch*>(data);
    std::string text = windowText(child);
    text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
    if (className(child) != "Button" || text != search->caption) return TRUE;
    search->found = child;
    return FALSE;
}

// A push button among the window's children, by its caption without '&'.
HWND childButton(HWND parent, const std::string& caption)
{
    ButtonSearch search{caption, nullptr};
    EnumChildWindows(parent, matchButton, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The keywords the program calls and the titles of their topics.
const std::pair<const char*, const char*> kKeywordTopics[] = {
    {kHelpKeywordMoveTime, "Move time"},
    {kHelpKeywordConvert, "Convert"},
    {kHelpKeywordSynchronize, "Synchronize"},
    {kHelpKeywordRepair, "Repair"},
    {kHelpKeywordJoin, "Join two files"},
    {kHelpKeywordSplit, "Split file"},
    {kHelpKeywordSubtitleInformation, "Information about subtitle files"},
    {kHelpKeywordStampLine, "Add stamp-line"},
    {kHelpKeywordAviInformation, "AVI information"},
    {kHelpKeywordConfiguration, "Configuration"},
};

class HelpViewerTest : public ::testing::Test {
protected:
    void SetUp() override { endAllViewers(); }
    void TearDown() override { endAllViewers(); }
};

}  // namespace

TEST_F(HelpViewerTest, OpensTheCompiledFileAtItsContentsPage)
{
    Viewer viewer("\"" + installedHelpFile() + "\"");
    ASSERT_TRUE(viewer.started());
    HWND window = waitForTopic("Sublira Help");
    ASSERT_NE(window, nullptr) << "the viewer did not show the contents page";
    EXPECT_NE(windowText(window).find("Sublira Help"), std::string::npos) << windowText(window);
    const std::string text = topicText(window);
    for (const char* heading : {"Getting started", "Commands", "Move time", "The command line tool"})
        EXPECT_NE(text.find(heading), std::string::npos) << heading;
    holdForScreenshot();
}

TEST_F(HelpViewerTest, EveryContentsEntryOpensItsTopicByContextId)
{
    const auto entries = contentsEntries();
    ASSERT_GT(entries.size(), 15u);
    for (const auto& [title, context] : entries) {
        Viewer viewer("-i " + context + " \"" + installedHelpFile() + "\"");
        ASSERT_TRUE(viewer.started());
        EXPECT_NE(waitForTopic(title), nullptr) << context << " did not show \"" << title << "\"";
        if (context == "MOVE_TIME") holdForScreenshot();
    }
}

// The keyword index is what a keyword call looks up: every keyword of the
// program is picked in the viewer's index and must show its topic.
TEST_F(HelpViewerTest, EveryProgramKeywordInTheIndexShowsItsTopic)
{
    Viewer viewer("\"" + installedHelpFile() + "\"");
    ASSERT_TRUE(viewer.started());
    HWND window = waitForTopic("Sublira Help");
    ASSERT_NE(window, nullptr);
    for (const auto& [keyword, title] : kKeywordTopics) {
        HWND index = childButton(window, "Index");
        ASSERT_NE(index, nullptr) << "the viewer has no Index button";
        PostMessageA(window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(index), BN_CLICKED), reinterpret_cast<LPARAM>(index));
        HWND sheet = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            for (HWND dialog : dialogs(viewer.id()))
                if (windowText(dialog).rfind("Help topics", 0) == 0) sheet = dialog;
            return sheet != nullptr;
        })) << "the index did not open";
        HWND list = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (list = findChildOfClass(sheet, "ListBox")) != nullptr; }));
        const std::vector<std::string> lines = listBoxLines(list);
        const auto line = std::find(lines.begin(), lines.end(), keyword);
        ASSERT_NE(line, lines.end()) << "the index lacks \"" << keyword << "\"";
        SendMessageTimeoutA(list, LB_SETCURSEL, line - lines.begin(), 0, SMTO_ABORTIFHUNG, 2000, nullptr);
        ASSERT_TRUE(pressButton(sheet, IDOK));
        EXPECT_NE(waitForTopic(title), nullptr) << "\"" << keyword << "\" did not show \"" << title << "\"";
    }
}

// The system's keyword call (what F1 in a command dialog makes). Wine's
// viewer receives it but does not act on it (its source lists HELP_KEY as
// unhandled), so the case only checks the topic where the viewer shows one.
TEST_F(HelpViewerTest, KeywordCallShowsTheTopicWhereTheViewerHandlesIt)
{
    const std::string file = installedHelpFile();
    ASSERT_TRUE(WinHelpA(nullptr, file.c_str(), HELP_KEY, reinterpret_cast<ULONG_PTR>(kHelpKeywordMoveTime)));
    if (!waitForTopic("Move time", 3000)) {
        ASSERT_NE(FindWindowA(kViewerClass, nullptr), nullptr) << "the keyword call started no viewer";
        GTEST_SKIP() << "this viewer ignores HELP_KEY; the index case checks the keywords";
    }
}

using HelpFromSubliraTest = ProgramTest;

TEST_F(HelpFromSubliraTest, HelpMenuAndF1OpenTheContents)
{
    endAllViewers();
    auto program = start();
    HWND frame = waitForFrame(*program);
    ASSERT_NE(frame, nullptr);

    postCommand(frame, kCommandHelpFile);
    EXPECT_NE(waitForTopic("Sublira Help"), nullptr) << "Help file did not open the contents";
    holdForScreenshot();
    endAllViewers();

    SetForegroundWindow(frame);
    ASSERT_TRUE(waitUntil([&] { return GetForegroundWindow() == frame; }, 2000));
    INPUT keys[2] = {};
    for (INPUT& key : keys) {
        key.type = INPUT_KEYBOARD;
        key.ki.wVk = VK_F1;
    }
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ASSERT_EQ(SendInput(2, keys, sizeof(INPUT)), 2u);
    EXPECT_NE(waitForTopic("Sublira Help"), nullptr) << "F1 in the frame did not open the contents";
    endAllViewers();

    closeAndExpectCleanExit(*program, frame);
}

// A missing help file: the viewer says so in its own message, and the frame
// goes on working meanwhile (it closes on request while the message is up).
TEST_F(HelpFromSubliraTest, MissingHelpFileGivesTheViewersMessageAndLeavesTheFrameWorking)
{
    endAllViewers();
    setProductValue("HELP_FILE_PATH", productFolder() + "\\no_such_help.hlp");
    auto program = start();
    HWND frame = waitForFrame(*program);
    ASSERT_NE(frame, nullptr);

    postCommand(frame, kCommandHelpFile);
    HWND message = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        HWND viewer = FindWindowA(kViewerClass, nullptr);
        if (!viewer) return false;
        for (HWND dialog : dialogs(processOf(viewer)))
            if (FindWindowExA(dialog, nullptr, "Static", nullptr)) message = dialog;
        return message != nullptr;
    })) << "the viewer showed no message about the missing file";
    EXPECT_NE(windowText(GetDlgItem(message, 0xFFFF)).find("no_such_help"), std::string::npos)
        << windowText(GetDlgItem(message, 0xFFFF));

    closeAndExpectCleanExit(*program, frame);
    endAllViewers();
}

namespace {

constexpr int kCommandReadme = 40008;

// A visible top-level window of another process whose caption holds `part`.
HWND waitForWindowNaming(const std::string& part, DWORD exceptProcess)
{
    HWND found = nullptr;
    waitUntil([&] {
        for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT))
            if (IsWindowVisible(window) && processOf(window) != exceptProcess &&
                windowText(window).find(part) != std::string::npos)
                found = window;
        return found != nullptr;
    });
    return found;
}

void endProcessOf(HWND window)
{
    if (HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, processOf(window))) {
        TerminateProcess(process, 0);
        WaitForSingleObject(process, kDefaultTimeoutMs);
        CloseHandle(process);
    }
}

constexpr int kCommandFaq = 40024;

// Associates a file extension with a registered file type, as a Windows
// machine does out of the box (the test prefix knows neither .txt nor .doc),
// and takes it back afterwards.
class FileAssociation {
public:
    FileAssociation(const std::string& extension, const std::string& type)
        : key_(extension)
    {
        RegSetValueA(HKEY_CLASSES_ROOT, key_.c_str(), REG_SZ, type.c_str(), static_cast<DWORD>(type.size()));
    }
    ~FileAssociation() { RegDeleteKeyA(HKEY_CLASSES_ROOT, key_.c_str()); }
    FileAssociation(const FileAssociation&) = delete;
    FileAssociation& operator=(const FileAssociation&) = delete;

private:
    std::string key_;
};

}  // namespace

TEST_F(HelpFromSubliraTest, ReadmeItemOpensTheInstalledReadme)
{
    FileAssociation txt(".txt", "txtfile");
    auto program = start();
    HWND frame = waitForFrame(*program);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(fileExists(productFolder() + "\\readme.txt"));

    postCommand(frame, kCommandReadme);
    HWND editor = waitForWindowNaming("readme", program->id());
    ASSERT_NE(editor, nullptr) << "the shell opened no window on readme.txt";
    holdForScreenshot();
    endProcessOf(editor);

    closeAndExpectCleanExit(*program, frame);
}

// The FAQ item opens the program folder's document named by text 0332,
// FAQ-English.doc, a rich-text file that the word processor shows.
TEST_F(HelpFromSubliraTest, FaqItemOpensTheEnglishFaqDocument)
{
    const std::string faq = productFolder() + "\\FAQ-English.doc";
    ASSERT_TRUE(fileExists(faq));
    std::ifstream document(faq, std::ios::binary);
    std::string opening(6, '\0');
    document.read(&opening[0], 6);
    EXPECT_EQ(opening, "{\\rtf1");

    FileAssociation doc(".doc", "rtffile");
    auto program = start();
    HWND frame = waitForFrame(*program);
    ASSERT_NE(frame, nullptr);
    postCommand(frame, kCommandFaq);
    HWND editor = waitForWindowNaming("FAQ-English", program->id());
    ASSERT_NE(editor, nullptr) << "the shell opened no window on FAQ-English.doc";
    holdForScreenshot();
    endProcessOf(editor);

    closeAndExpectCleanExit(*program, frame);
}
