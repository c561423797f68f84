// The progress window on its own thread, watched from outside while the
// probe program runs the operation frame as a command does.
#include "tests/e2e/e2e_support.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "platform/win32/progress_window_ids.h"

namespace {

const std::string kWorkingCaption =
    "Progress window.  Current status:                                        WORKING...";
const std::string kDoneCaption = "Progress window.  Current status:                                        DONE !";
const std::string kWorkDone = "Work done.\r\nNo errors were found.\r\nClick \"OK\" to continue.";
constexpr const char* kDialogClass = "#32770";

// tempFolder, when given, replaces the probe's TEMP (where its work files go).
std::unique_ptr<e2e::Process> startProbe(const std::string& mode, const std::string& stepPauseMs,
                                         const std::string& outputFile = std::string(),
                                         const std::string& tempFolder = std::string())
{
    std::map<std::string, std::string> environment{{"PROBE_ARG1", e2e::englishLanguageFile()},
                                                   {"PROBE_ARG2", mode},
                                                   {"PROBE_ARG3", stepPauseMs},
                                                   {"PROBE_ARG4", outputFile}};
    if (!tempFolder.empty()) environment["TEMP"] = tempFolder;
    return std::make_unique<e2e::Process>(e2e::besideDriver("progress_probe.exe"), environment);
}

int barPosition(HWND window)
{
    DWORD_PTR position = 0;
    SendMessageTimeoutA(GetDlgItem(window, IDC_PROGRESS_BAR), PBM_GETPOS, 0, 0, SMTO_ABORTIFHUNG, 2000, &position);
    return static_cast<int>(position);
}

bool okEnabled(HWND window)
{
    return IsWindowEnabled(GetDlgItem(window, IDOK)) != FALSE;
}

std::string controlText(HWND window, int id)
{
    return e2e::windowText(GetDlgItem(window, id));
}

bool waitForCaption(HWND window, const std::string& caption)
{
    return e2e::waitUntil([&] { return e2e::windowText(window) == caption; });
}

// The full path of the common-controls library a process loaded, lower case.
std::string commonControlsPath(DWORD processId)
{
    std::string path;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, processId);
    if (snapshot == INVALID_HANDLE_VALUE) return path;
    MODULEENTRY32 module{};
    module.dwSize = sizeof module;
    for (BOOL more = Module32First(snapshot, &module); more; more = Module32Next(snapshot, &module)) {
        std::string name = module.szModule;
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (name != "comctl32.dll") continue;
        path = module.szExePath;
        std::transform(path.begin(), path.end(), path.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    }
    CloseHandle(snapshot);
    return path;
}

void expectExit(e2e::Process& process, DWORD expected)
{
    DWORD code = 12345;
    ASSERT_TRUE(process.waitForExit(code)) << "the probe did not end";
    EXPECT_EQ(code, expected);
}

TEST(ProgressWindow, GoesFromWorkingToDoneAndClosesOnlyWithEnabledOk)
{
    auto probe = startProbe("finish", "150");
    HWND window = e2e::waitForWindow(probe->id(), kDialogClass);
    ASSERT_NE(window, nullptr) << "no progress window";

    ASSERT_TRUE(waitForCaption(window, kWorkingCaption));
    EXPECT_EQ(GetWindowLongA(window, GWL_STYLE) & WS_SYSMENU, 0) << "OK must be the only way out";
    EXPECT_EQ(controlText(window, IDC_PROGRESS_GROUP), "Progress...");
    EXPECT_EQ(controlText(window, IDC_STATUS_GROUP), "Status");
    EXPECT_EQ(controlText(window, IDOK), "OK");

    // While the work runs OK is disabled, and an OK command (as Enter would
    // send it) leaves the window open. OK is enabled only after the last
    // step, so a bar below 100 read after the button proves it was early.
    const bool enabledEarly = okEnabled(window);
    if (barPosition(window) < 100) {
        EXPECT_FALSE(enabledEarly);
        EXPECT_EQ(controlText(window, IDC_STATUS_TEXT), "Working...\r\nPlease wait...");
        EXPECT_TRUE(e2e::pressButton(window, IDOK, false));
        ASSERT_TRUE(e2e::roundTrip(window));
        EXPECT_TRUE(IsWindow(window)) << "closed while the work still ran";
    }
    // The bar moves while the probe's interface thread only sleeps.
    EXPECT_TRUE(e2e::waitUntil([&] {
        const int position = barPosition(window);
        return position > 0 && position < 100;
    })) << "no step between 0 and 100 seen";

    ASSERT_TRUE(waitForCaption(window, kDoneCaption));
    EXPECT_EQ(barPosition(window), 100);
    EXPECT_TRUE(okEnabled(window));
    EXPECT_EQ(controlText(window, IDC_STATUS_TEXT), kWorkDone);
    EXPECT_TRUE(probe->running()) << "the window must wait for OK";

    EXPECT_TRUE(e2e::pressButton(window, IDOK));
    expectExit(*probe, 0);
}

// The program's manifest asks for version 6 of the common controls, which
// the system keeps apart from the old library in its side-by-side store.
TEST(ProgressWindow, UsesVersion6OfTheCommonControls)
{
    auto probe = startProbe("finish", "0");
    HWND window = e2e::waitForWindow(probe->id(), kDialogClass);
    ASSERT_NE(window, nullptr);
    const std::string path = commonControlsPath(probe->id());
    EXPECT_NE(path.find("common-controls"), std::string::npos) << path;
    EXPECT_NE(path.find("_6."), std::string::npos) << path;
    ASSERT_TRUE(waitForCaption(window, kDoneCaption));
    EXPECT_TRUE(e2e::pressButton(window, IDOK));
    expectExit(*probe, 0);
}

TEST(ProgressWindow, ClosingAnOlderWindowKeepsTheHandleOfTheNewerOne)
{
    auto probe = startProbe("two", "0");
    std::vector<HWND> windows;
    ASSERT_TRUE(e2e::waitUntil([&] {
        windows = e2e::dialogs(probe->id());
        return windows.size() == 2 && e2e::windowText(windows[0]) == kDoneCaption &&
               e2e::windowText(windows[1]) == kDoneCaption;
    })) << "two finished progress windows expected";
    HWND older = controlText(windows[0], IDC_STATUS_TEXT) == "first run" ? windows[0] : windows[1];
    HWND newer = older == windows[0] ? windows[1] : windows[0];
    ASSERT_EQ(controlText(older, IDC_STATUS_TEXT), "first run");
    ASSERT_EQ(controlText(newer, IDC_STATUS_TEXT), kWorkDone);

    EXPECT_TRUE(e2e::pressButton(older, IDOK));
    EXPECT_TRUE(e2e::pressButton(newer, IDOK));
    // 4 would mean the older window cleared the handle of the newer one.
    expectExit(*probe, 0);
}

TEST(ProgressWindow, CloseRequestFromTheInterfaceThreadEndsTheWindow)
{
    auto probe = startProbe("close", "20");
    // 5 would mean the window or the handle outlived the close request.
    expectExit(*probe, 0);
    EXPECT_TRUE(e2e::dialogs(probe->id()).empty());
}

// A real conversion through the writer frame, its work files in tempFolder
// (the driver's own TEMP when empty): the window shows the work of the
// writer itself, and the result is the converted file.
void watchConversion(const std::string& tempFolder)
{
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    const std::string output = std::string(folder) + "progress_probe_converted.txt";
    DeleteFileA(output.c_str());

    auto probe = startProbe("convert", "0", output, tempFolder);
    HWND window = e2e::waitForWindow(probe->id(), kDialogClass);
    ASSERT_NE(window, nullptr) << "no progress window";
    ASSERT_TRUE(waitForCaption(window, kDoneCaption));
    EXPECT_EQ(barPosition(window), 100);
    EXPECT_TRUE(okEnabled(window));
    EXPECT_EQ(controlText(window, IDC_STATUS_TEXT), kWorkDone);

    EXPECT_TRUE(e2e::pressButton(window, IDOK));
    expectExit(*probe, 0);

    // Frames 25 and 60 at 25 frames per second are 1.0 s and 2.4 s.
    HANDLE file = CreateFileA(output.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << "no converted file";
    char start[32] = {};
    DWORD got = 0;
    ReadFile(file, start, sizeof start - 1, &got, nullptr);
    LARGE_INTEGER size{};
    GetFileSizeEx(file, &size);
    CloseHandle(file);
    EXPECT_EQ(std::string(start).substr(0, 18), "[10][24]Line|two\r\n");
    EXPECT_GT(size.QuadPart, 20000 * 18);
    DeleteFileA(output.c_str());
}

}  // namespace

TEST(ProgressWindow, ShowsAConversionFromWorkingToDone)
{
    watchConversion(std::string());
}

// The bar follows the bytes of the standard file; its size must be found
// also when the work files' path has a letter outside ASCII ("\x8A" is an
// S with caron in the ANSI code page).
TEST(ProgressWindow, ConversionInATempFolderWithAnAnsiLetterReachesTheEnd)
{
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    const std::string temp = std::string(folder) + "sublira_temp_\x8A";
    CreateDirectoryA(temp.c_str(), nullptr);
    watchConversion(temp);
    DeleteFileA((temp + "\\_SL_TMP_STANDATD_FILE_1.tmp").c_str());
    RemoveDirectoryA(temp.c_str());
}
