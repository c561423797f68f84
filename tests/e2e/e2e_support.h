// What the end-to-end tests need to drive the real programs under Wine:
// the installed product, starting processes, finding their windows and
// message boxes, answering them, and the product's registry values. Every
// wait polls against a deadline; nothing sleeps a fixed time.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

namespace e2e {

constexpr DWORD kDefaultTimeoutMs = 10000;
constexpr DWORD kPollStepMs = 25;

// ---- the installed product ------------------------------------------------

// "C:\Program Files\Sublira", where tools/install_product.sh installed the program.
std::string productFolder();
std::string programPath();
std::string englishLanguageFile();
// A file beside the driver (the build folder's test programs).
std::string besideDriver(const std::string& name);

// Replaces the product key with the values the installer writes.
void writeInstallerValues();
// Switches off the start-up extras (logo, tip of the day, upgrade check)
// that a test does not look at.
void switchOffStartupExtras();
void deleteProductKey();
bool productKeyExists();
void setProductValue(const std::string& name, const std::string& value);
// Empty when the value (or the key) is missing.
std::string productValue(const std::string& name);
int productNumber(const std::string& name);

// ---- files ----------------------------------------------------------------

// An empty folder of its own under the driver's temp folder.
std::string freshFolder(const std::string& name);
bool fileExists(const std::string& path);
void writeTextFile(const std::string& path, const std::string& text);

// ---- processes ------------------------------------------------------------

class Process {
public:
    // Starts `program` with the driver's environment, `changes` replacing
    // (or adding) variables, and `parameters` after the program's name on
    // its command line. A failed start fails the test.
    Process(const std::string& program, const std::map<std::string, std::string>& changes = {},
            const std::string& parameters = "");
    ~Process();  // ends a process that is still running
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    DWORD id() const { return info_.dwProcessId; }
    bool running() const;
    // True when the process ended within the time; its code in `exitCode`.
    bool waitForExit(DWORD& exitCode, DWORD timeoutMs = kDefaultTimeoutMs);

private:
    PROCESS_INFORMATION info_{};
};

// ---- waiting and windows --------------------------------------------------

template <class Condition>
bool waitUntil(Condition condition, DWORD timeoutMs = kDefaultTimeoutMs)
{
    const DWORD start = GetTickCount();
    for (;;) {
        if (condition()) return true;
        if (GetTickCount() - start >= timeoutMs) return false;
        Sleep(kPollStepMs);
    }
}

DWORD processOf(HWND window);
std::string className(HWND window);
std::string windowText(HWND window);
// Visible top-level windows of a process, optionally of one class.
std::vector<HWND> topLevelWindows(DWORD processId, const char* windowClass = nullptr);
// The process's visible top-level window of that class; null after the time.
HWND waitForWindow(DWORD processId, const char* windowClass, DWORD timeoutMs = kDefaultTimeoutMs);
// The frame of a running Sublira.
HWND waitForFrame(const Process& process, DWORD timeoutMs = kDefaultTimeoutMs);
// Waits until the window's thread has handled everything posted before.
bool roundTrip(HWND window);
bool waitUntilGone(HWND window, DWORD timeoutMs = kDefaultTimeoutMs);

// ---- message boxes and dialogs ---------------------------------------------

struct MessageBoxSeen {
    HWND window = nullptr;
    std::string caption;
    std::string body;  // the static with id 0xFFFF
    explicit operator bool() const { return window != nullptr; }
};

// The process's message box with that caption; empty after the time.
MessageBoxSeen waitForMessageBox(DWORD processId, const std::string& caption, DWORD timeoutMs = kDefaultTimeoutMs);
// Any dialog-class window (#32770) the process shows.
std::vector<HWND> dialogs(DWORD processId);
// The frame's toolbar strip: a child dialog of the frame holding the
// toolbar's buttons.
HWND waitForToolbar(DWORD processId, DWORD timeoutMs = kDefaultTimeoutMs);
// Presses button `id` (IDOK, IDYES, ...) of a dialog and waits for the
// dialog to close when `closes` is set.
bool pressButton(HWND dialog, int id, bool closes = true);

// The system's open-file dialog of a process; null after the time.
HWND waitForFileDialog(DWORD processId, DWORD timeoutMs = kDefaultTimeoutMs);
// Types a full path into the file dialog's name field and confirms it.
bool chooseFile(HWND fileDialog, const std::string& path);

// ---- controls of another process ------------------------------------------

// The first child (at any depth) of that class; null when there is none.
HWND findChildOfClass(HWND parent, const char* windowClass);
// The lines of a list box, read as UTF-16 (the ANSI call does not convert
// across processes) and turned into the ANSI code page.
std::vector<std::string> listBoxLines(HWND list, UINT codePage = CP_ACP);
// Clicks a list box line with the left button, as the mouse does.
bool clickListLine(HWND list, int index);
// The text of one part of a status bar, read through memory in its process.
std::string statusBarText(HWND statusBar, int part);

// ---- other programs the cases start ----------------------------------------
// A visible top-level window of another process than `exceptProcess` whose
// caption holds `part`.
HWND waitForWindowNaming(const std::string& part, DWORD exceptProcess, DWORD timeoutMs = kDefaultTimeoutMs);
// Ends the process that owns `window`.
void endProcessOf(HWND window);

// ---- texts in any language -------------------------------------------------
// Read back through the wide-character functions, as UTF-8.
std::string wideWindowText(HWND window);
std::string wideStatusBarText(HWND statusBar, int part);
// `bytes` of code page `codePage` as UTF-8.
std::string utf8FromCodePage(const std::string& bytes, UINT codePage);
// Text `id` of the language file at `path` as the program shows it (its
// escapes applied), as UTF-8.
std::string languageFileText(const std::string& path, int id, UINT codePage);
// A message box of the process whose caption (read wide) is `caption` (UTF-8).
MessageBoxSeen waitForWideMessageBox(DWORD processId, const std::string& caption, DWORD timeoutMs = kDefaultTimeoutMs);
// Sends a Ctrl+key shortcut to the window through the keyboard input.
bool pressControlShortcut(HWND window, char key);

// ---- commands -------------------------------------------------------------

// Posts a command id as the menu does.
void postCommand(HWND window, int id, LPARAM parameter = 0);

}  // namespace e2e
