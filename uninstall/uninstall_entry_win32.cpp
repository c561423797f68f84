// uninstall.exe: the installed copy copies itself to TEMP and starts the
// copy; the copy asks, removes, offers the log and leaves a batch file that
// deletes it once it has ended. /S does the same without questions.
#include <windows.h>

#include <string>

#include "core/command_words.h"
#include "core/language_texts.h"
#include "core/messages.h"
#include "core/product.h"
#include "core/text_ids.h"
#include "core/texts_with_fallback.h"
#include "platform/platform.h"
#include "platform/win32/win32_platform.h"
#include "uninstall/log_dialog/log_dialog.h"
#include "uninstall/removal_actions_win32.h"
#include "uninstall/removal_plan.h"
#include "win32/parent_console_win32.h"
#include "win32/protected_folders_win32.h"
#include "win32/registry_key_win32.h"
#include "win32/whole_file_win32.h"

namespace {

std::string temporaryFolder()
{
    char folder[MAX_PATH] = {};
    GetEnvironmentVariableA("TEMP", folder, sizeof folder);
    return folder;
}

std::string ownPath()
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, sizeof path);
    return path;
}

// The program is quoted because its path may hold spaces. CreateProcessA wants a command line it
// can write to, hence the local string. Closing the handles does not end the new process, and
// nothing waits for it.
bool start(const std::string& program, const std::string& parameters, int show, DWORD flags = 0)
{
    std::string line = "\"" + program + "\"" + (parameters.empty() ? "" : " " + parameters);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(show);
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, flags, nullptr, nullptr, &startup, &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

// A message box, or with /S a line on the console of the script that started it.
void tell(bool silent, const std::string& text, const char* caption)
{
    if (silent)
        tellParentConsole("uninstall", text);
    else
        platform().messageBox(nullptr, text, caption, Icon::Error, Buttons::Ok);
}

// True when the file at `path` is, byte for byte, this running program.
bool isThisProgram(const std::string& path)
{
    std::string mine;
    std::string other;
    return readWholeFile(ownPath(), mine) && readWholeFile(path, other) && mine == other;
}

// What tells whether PATH is the folder this uninstaller was installed in.
// The folders are compared in their long forms, so an 8.3 name in PATH
// still names the folder the program runs from.
RemovalFolderFacts removalFacts(const std::string& storedPath, UninstallPhase phase)
{
    RemovalFolderFacts facts;
    const std::string plain = plainFullPath(storedPath);
    facts.storedPath = plain.empty() ? storedPath : longPathOf(plain);
    facts.phase = phase;
    facts.ownFolder = longPathOf(folderOfFile(ownPath()));
    facts.folderHoldsThisUninstaller = !plain.empty() &&
                                       isThisProgram(plainFullPath(facts.storedPath) + "\\uninstall.exe");
    return facts;
}

// The installed copy: hand over to a copy of itself in TEMP, which can
// delete this file; only a copy that is this program byte for byte is started.
int copyToTemp(RegistryKeyHolder& key, bool silent)
{
    const std::string copy = temporaryFolder() + "\\__uninstall.exe";
    if (!CopyFileA(ownPath().c_str(), copy.c_str(), FALSE) || !isThisProgram(copy)) {
        tell(silent, "Can't copy the uninstaller to the temporary folder:\n" + ownPath() + "\n" + copy, "ERROR !");
        return 2;
    }
    key.setText("UNINSTALL", "yes");
    key.close();
    return start(copy, silent ? "/S" : "", SW_SHOWNORMAL) ? 0 : 2;
}

void writeSelfDeletingBatch()
{
    const std::string batch = temporaryFolder() + "\\__uninstall.bat";
    // In this phase the running program is the copy in TEMP, so that is the file the batch
    // deletes.
    const std::string text = selfDeletingBatch(ownPath(), batch);
    HANDLE file = CreateFileA(batch.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    const bool whole = file != INVALID_HANDLE_VALUE &&
                       WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
                       written == text.size();
    // The file was opened without sharing; until it is closed, the command interpreter could not
    // read it.
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    // A batch cut short must not be run, so a partial write counts as a failure.
    if (!whole) {
        MessageBeep(0xFFFFFFFF);
        return;
    }
    start(batch, "", SW_HIDE, CREATE_NO_WINDOW);
}

int removeEverything(RegistryKeyHolder& key, const std::string& folder, bool silent)
{
    if (!silent) {
        const std::string language = key.text("LANGUAGE", 260);
        if (!loadTextsFromFile(language)) {
            tell(false, language, "ERROR: Can't open language file:");
            return 2;
        }
        platform().setTextCodePage(textCodePage());
        const Answer answer =
            showTextMessage(nullptr, kTextUninstallConfirm, kTextUninstallCaption, Icon::Question, Buttons::YesNo);
        if (answer != Answer::Yes) {
            key.setText("UNINSTALL", "no");
            return 0;
        }
    }
    key.close();  // the key itself is deleted next
    MachineRemoval machine(ownPath(), silent);
    const std::string log = removeInstallation(folder, machine);
    if (!silent && showTextMessage(nullptr, kTextUninstallRemovedAskLog, kTextUninstallCaption, Icon::Question,
                                   Buttons::YesNo) == Answer::Yes)
        showRemovalLog(log);
    writeSelfDeletingBatch();
    return 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    Win32Platform windows(instance, kProductKey);
    installPlatform(&windows);
    const UninstallCommandLine line = parseUninstallCommandLine(afterProgramName(GetCommandLineA()));
    if (!line.error.empty()) {
        tell(line.silent, line.error + "\n\nuninstall.exe [/S]", "uninstall");
        return 1;
    }
    RegistryKeyHolder key(HKEY_LOCAL_MACHINE, kProductKey, KEY_ALL_ACCESS);
    if (!key.isOpen()) {
        tell(line.silent, "Sublira is NOT instaled in your system !", "Can't uninstall...");
        return 1;
    }
    const std::string storedPath = key.text("PATH", 260);
    const UninstallPhase phase = phaseOf(key.text("UNINSTALL", 260));
    RemovalFolderFacts facts = removalFacts(storedPath, phase);
    const RemovalFolder folder = checkRemovalFolder(facts, readProtectedFolders());
    if (folder.refusal != RemovalRefusal::None) {
        // Told in the language in use when its file can be read; nothing is changed.
        loadTextsIfReadable(key.text("LANGUAGE", 260), kTextUninstallRemovedAskLog);
        platform().setTextCodePage(textCodePage());
        facts.storedPath = storedPath;  // the value as the registry holds it
        tell(line.silent, removalRefusalMessage(facts, folder.refusal), "Can't uninstall...");
        return 1;
    }
    if (phase == UninstallPhase::CopyToTemp) return copyToTemp(key, line.silent);
    return removeEverything(key, folder.folder, line.silent);
}
