// The compiled help file in the system help viewer (winhlp32): its contents
// page, every contents entry by its context id, the keyword index, and the
// program's topics by their context numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <utility>

#include "core/help_keywords.h"
#include "tests/e2e/help_viewer.h"

using namespace e2e;

namespace {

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
        started_ = CreateProcessA(viewerProgram().c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                  nullptr, &startup, &info_) != 0;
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

// The topics the program opens and their titles.
const std::pair<const HelpTopicLink*, const char*> kProgramTopics[] = {
    {&kHelpMoveTime, "Move time"},
    {&kHelpConvert, "Convert"},
    {&kHelpSynchronize, "Synchronize"},
    {&kHelpRepair, "Repair"},
    {&kHelpJoin, "Join two files"},
    {&kHelpSplit, "Split file"},
    {&kHelpSubtitleInformation, "Information about subtitle files"},
    {&kHelpStampLine, "Add stamp-line"},
    {&kHelpAviInformation, "AVI information"},
    {&kHelpConfiguration, "Configuration"},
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
    for (const auto& [topic, title] : kProgramTopics) {
        const std::string keyword = topic->keyword;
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

// The system's context call (what F1 in a command dialog makes) with each
// number the program uses: the viewer shows the number's topic. (The keyword
// call, the older way, is one Wine's viewer receives but does not act on.)
TEST_F(HelpViewerTest, ContextCallWithEachProgramNumberShowsItsTopic)
{
    const std::string file = installedHelpFile();
    for (const auto& [topic, title] : kProgramTopics) {
        ASSERT_TRUE(WinHelpA(nullptr, file.c_str(), HELP_CONTEXT, static_cast<ULONG_PTR>(topic->context)));
        EXPECT_NE(waitForTopic(title), nullptr) << topic->context << " did not show \"" << title << "\"";
    }
}
