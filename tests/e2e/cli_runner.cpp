#include "tests/e2e/cli_runner.h"

#include <windows.h>

#include "tests/e2e/e2e_support.h"

namespace e2e {

int runCli(const std::vector<std::string>& arguments)
{
    const std::string program = besideDriver("sublira-cli.exe");
    std::string commandLine = "\"" + program + "\"";
    for (const std::string& argument : arguments) commandLine += " \"" + argument + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                        nullptr, nullptr, &startup, &info))
        return -1;
    DWORD code = static_cast<DWORD>(-1);
    if (WaitForSingleObject(info.hProcess, 30000) == WAIT_OBJECT_0) {
        GetExitCodeProcess(info.hProcess, &code);
    } else {
        TerminateProcess(info.hProcess, 99);
    }
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    return static_cast<int>(code);
}

std::string sharedFile(const std::string& name)
{
    return std::string(SUBLIRA_SHARED_DIR) + "\\" + name;
}

std::string realWorldFile(const std::string& name)
{
    const std::string path = sharedFile("realworld\\files\\" + name);
    return GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES ? std::string() : path;
}

std::string reproducerFile(const std::string& name)
{
    const std::string path = sharedFile("realworld\\repro3\\" + name);
    return GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES ? std::string() : path;
}

std::string fixtureFile(const std::string& name)
{
    return besideDriver("..\\..\\tests\\fixtures\\" + name);
}

}  // namespace e2e
