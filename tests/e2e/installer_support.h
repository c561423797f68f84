// What the installer and uninstaller cases share: the programs beside the
// driver, the pages and message boxes of any process (the uninstaller's copy
// in TEMP is a process the case did not start), the installed files against
// the build's, the uninstall entry and the shortcuts read back through the
// shell link interface.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "tests/e2e/e2e_support.h"

namespace e2e {

std::string setupProgram();  // build/win/setup.exe
// Runs a program with arguments and waits for it; its exit code, or -1
// when it did not end within the time.
int runAndWait(const std::string& program, const std::string& arguments, DWORD timeoutMs = 60000);

constexpr DWORD kInstallerTimeoutMs = 30000;
// A visible dialog of any process with exactly that caption (read wide, UTF-8).
HWND waitForAnyDialog(const std::string& caption, DWORD timeoutMs = kInstallerTimeoutMs);
// Its body when the dialog is a message box.
std::string messageBoxBody(HWND box);
std::string wideControlText(HWND dialog, int id);
bool buttonChecked(HWND dialog, int id);
void setButtonChecked(HWND dialog, int id, bool checked);
void clickButton(HWND dialog, int id);  // posted, as a user's click

// Selects `folder` in a folder browser of another process and confirms it,
// as a user's clicks through the tree do (the browser lists no hidden
// folder, such as TEMP under Wine); false when the browser did not close.
bool chooseInFolderBrowser(HWND browser, const std::string& folder);

// The files the installer writes, relative to the folder, with the build's
// copy each must equal.
struct PayloadFile {
    std::string installed;  // "\\languages\\DANISH_language.lan"
    std::string built;      // path of the build's output or the source language file
};
std::vector<PayloadFile> payloadFiles();
std::string wholeFile(const std::string& path);
bool folderExists(const std::string& path);

std::string shellFolder(const char* name);  // "Desktop", "Programs"
// Every shortcut the installer can make, desktop first.
std::vector<std::string> allShortcutPaths();
struct LinkSeen {
    bool read = false;
    std::string target;
    std::string description;  // UTF-8
};
LinkSeen readShortcut(const std::string& path);

std::string uninstallEntryValue(const char* name);
DWORD uninstallEntryNumber(const char* name);
bool uninstallEntryExists();
void deleteUninstallEntry();

// Removes what an installation left: keys, shortcuts, Start-menu folders,
// the uninstaller's copy and batch file in TEMP (the product folder stays).
void clearInstallationTraces();
std::string temporaryFolder();
// Deletes a folder with everything in it.
void removeFolderTree(const std::string& folder);

}  // namespace e2e
