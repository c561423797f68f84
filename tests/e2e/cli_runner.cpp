/*
 * Starts the command-line program as a child process, waits for it and hands back its exit status,
 * and builds the paths of the files the cases feed it. Both forms of runCli go through
 * runCliProcess; the one with `messages` lends the child a file as stderr and reads that file once
 * the child has ended. The path functions for real files and reproducers check that the file
 * exists, the other two only join names.
 */
#include "tests/e2e/cli_runner.h"

#include <windows.h>

#include <cstdio>

#include "tests/e2e/e2e_support.h"

namespace e2e {

namespace {

// Runs the program with `errors` (when not null) as its stderr.
int runCliProcess(const std::vector<std::string>& arguments, HANDLE errors)
{
    const std::string program = besideDriver("sublira-cli.exe");
    std::string commandLine = "\"" + program + "\"";
    // Quotes keep paths with spaces whole. An argument must hold no quote and not end in a
    // backslash, because \" is read as a literal quote.
    for (const std::string& argument : arguments) commandLine += " \"" + argument + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    if (errors) {
        // The flag replaces all three standard handles at once, so input and output are passed on
        // along with stderr.
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
        startup.hStdError = errors;
    }
    PROCESS_INFORMATION info{};
    if (!CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, errors != nullptr, CREATE_NO_WINDOW,
                        nullptr, nullptr, &startup, &info))
        return -1;
    // This -1 is what the caller gets after a timeout; the 99 below is only the killed process's
    // own exit code.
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

}  // namespace

int runCli(const std::vector<std::string>& arguments)
{
    return runCliProcess(arguments, nullptr);
}

int runCli(const std::vector<std::string>& arguments, std::string& messages)
{
    // A name of its own for every run.
    static int runs = 0;
    const std::string path = freshFolder("cli_messages") + "\\stderr_" + std::to_string(GetCurrentProcessId()) + "_" +
                             std::to_string(++runs) + ".txt";
    // TRUE makes the handle inheritable. Without it the child could not use the handle, even
    // though CreateProcessA is told to inherit.
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE errors = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                &inherited, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (errors == INVALID_HANDLE_VALUE) return -1;
    const int status = runCliProcess(arguments, errors);
    CloseHandle(errors);
    // Cleared only once a run was attempted; when the stderr file cannot be created, `messages`
    // keeps what it held.
    messages.clear();
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        std::size_t count = 0;
        while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) messages.append(buffer, count);
        std::fclose(file);
    }
    return status;
}

std::string sharedFile(const std::string& name)
{
    return std::string(SUBLIRA_SHARED_DIR) + "\\" + name;
}

std::string realWorldFile(const std::string& name)
{
    const std::string path = sharedFile("realworld\\files\\" + name);
    // The empty string lets a case skip itself instead of failing on a machine without the
    // collection.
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
