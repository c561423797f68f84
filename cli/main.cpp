// sublira-cli: the program's commands on the command line. Each subcommand
// reads a subtitle file the way the open command does, runs the same work
// function as the program's dialog and writes the result in the same way.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/cli_command.h"
#include "cli/exit_status.h"
#include "cli/language_file.h"
#include "cli/result_encoding.h"
#include "cli/signal_cleanup.h"
#include "cli/subtitle_io.h"
#include "cli/terminal_text.h"
#include "cli/work_folder.h"
#include "core/app_state.h"
#include "core/language_setup.h"
#include "core/language_texts.h"
#include "formats/refusal.h"
#include "formats/standard_file.h"
#include "platform/console/console_platform.h"

#ifndef SUBLIRA_VERSION
#define SUBLIRA_VERSION "2.9"
#endif

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// Gathers pointers to the entries of the groups' own tables, not copies, so a command found
// through this list stays valid after the list is gone. A new group has to be added here to be
// found and to appear in the program help.
std::vector<const CliCommand*> allCommands()
{
    std::vector<const CliCommand*> commands;
    for (const auto* group : {&queryCommands(), &convertCommands(), &timingCommands(), &alignCommands(),
                              &repairCommands(), &joinSplitCommands(), &stampCommands()})
        for (const CliCommand& command : *group) commands.push_back(&command);
    return commands;
}

const CliCommand* findCommand(const std::string& name)
{
    for (const CliCommand* command : allCommands())
        if (name == command->name) return command;
    return nullptr;
}

void printProgramHelp(std::FILE* out)
{
    std::fputs(
        "Usage: sublira-cli COMMAND [options] FILE...\n"
        "Corrects the timing of subtitle files and converts them between formats.\n\n"
        "Commands:\n",
        out);
    for (const CliCommand* command : allCommands()) std::fprintf(out, "  %-15s %s\n", command->name, command->summary);
    std::fputs(
        "\nOptions every command accepts:\n"
        "  --yes            answer the program's questions Yes / OK (otherwise a question\n"
        "                   stops the command with status 3 and nothing is written)\n"
        "  --progress       show the progress percentage on stderr\n"
        "  --language FILE  the language file of the messages (default: English)\n"
        "  --help, -h       help for the program or a command\n"
        "  --version        the program's version\n\n"
        "FILE '-' reads standard input; OUT '-' writes standard output.\n\n"
        "Exit status: 0 success, 1 usage, 2 the file or its contents were refused,\n"
        "3 a question was declined.\n\n"
        "Example: sublira-cli convert film.srt --to 3 --fps 25 -o film.sub\n"
        "Run 'sublira-cli COMMAND --help' for a command's options.\n",
        out);
}

bool acceptsOption(const CliCommand& command, const char* name)
{
    for (const OptionRule& rule : command.options)
        if (std::string(rule.name) == name) return true;
    return false;
}

// The command's help; a writing command's --encoding is explained before
// its example.
void printCommandHelp(const CliCommand& command)
{
    std::string help = command.help;
    // The position of the line feed just before "Example:". The character before it ends the last
    // line of text, hence the search from example - 2 below; the test for 2 or more keeps that
    // subtraction from wrapping around.
    const std::size_t example = help.find("\nExample:");
    if (acceptsOption(command, "--encoding") && example != std::string::npos && example >= 2) {
        // Beside the other options, or after the description when there are none.
        const std::size_t lastLine = help.rfind('\n', example - 2) + 1;
        // The help of split ends in an option line with two leading spaces, so the --encoding text
        // follows it directly. The last line of sort's help starts with "order)", so a blank line
        // is put between.
        const bool afterOptions = help.compare(lastLine, 2, "  ") == 0;
        help.insert(example, afterOptions ? std::string(kEncodingHelp) : "\n" + std::string(kEncodingHelp));
    }
    std::fputs(help.c_str(), stdout);
}

int usageError(const CliCommand& command, const std::string& message)
{
    reportError(message);
    std::fprintf(stderr, "Run 'sublira-cli %s --help' for its usage.\n", command.name);
    return kUsageError;
}

// Settles options, help, file count, language file and encoding before the work folder is made.
// Once loadTexts() has run there is no early return, so freeTexts() and the second resetAppState()
// are reached whatever status the command gives; a new return in between would skip them.
int runCommand(const CliCommand& command, const std::vector<std::string>& arguments, const char* argv0)
{
    ParsedOptions options;
    std::string error;
    if (!parseOptions(arguments, command.options, options, error)) return usageError(command, error);
    // Asked before the files are counted, so "join --help" works without files. An option that
    // cannot be parsed has already failed by then, even beside --help.
    if (options.has("--help") || options.has("-h")) {
        printCommandHelp(command);
        return kSuccess;
    }
    const std::size_t files = options.positional().size();
    // The run functions index positional() without a check of their own and rely on these two
    // bounds.
    if (files < command.minFiles) return usageError(command, "a file is missing");
    if (files > command.maxFiles) return usageError(command, "too many files");

    const std::string languageFile = findLanguageFile(options.value("--language"), argv0);
    if (languageFile.empty()) {
        reportError(options.has("--language") ? "cannot read the language file " + options.value("--language")
                                              : "cannot find ENGLISH_language.lan; name one with --language FILE");
        return kUsageError;
    }

    // Stays empty when --encoding is not given. A word that parseResultEncoding() does not know
    // ends the run before the work folder is made.
    std::optional<TextEncoding> resultEncoding;
    if (options.has("--encoding")) {
        resultEncoding = parseResultEncoding(options.value("--encoding"));
        if (!resultEncoding)
            return usageError(command, "--encoding needs ansi, utf-8, utf-16le or utf-16be, not '" +
                                           options.value("--encoding") + "'");
    }

    ConsolePlatform console({options.has("--yes"), options.has("--progress"),
                             [](const std::string& languageText) { return terminalText(languageText, stderr); }});
    // Refusals of damaged line ends name this program's own repair.
    setLineEndRepair(LineEndRepair::CommandLine);
    WorkFolder workFolder;
    if (!workFolder.create(error)) {
        reportError(error);
        return kRefused;
    }
    // Reset first, then fill in: the language path has to be set before loadTexts(), and the
    // output and standard paths before the command runs.
    resetAppState();
    appState().languageFilePath = languageFile;
    loadTexts();
    outputPaths();
    standardPaths();

    requestResultEncoding(resultEncoding);
    CliContext context{options, console};
    const int status = command.run(context);
    console.endProgressLine();
    freeTexts();
    resetAppState();
    return status;
}

// The whole run but the last check of standard output.
int runProgram(const std::vector<std::string>& arguments, const char* argv0)
{
    // Help that was not asked for goes to stderr with the usage status; asked for, it goes to
    // stdout with success.
    if (arguments.empty()) {
        printProgramHelp(stderr);
        return kUsageError;
    }
    // Only the first argument can name the command: "--yes join a.srt b.srt" ends as unknown
    // command '--yes'.
    const std::string& name = arguments.front();
    if (name == "--help" || name == "-h" || name == "help") {
        printProgramHelp(stdout);
        return kSuccess;
    }
    if (name == "--version") {
        std::printf("sublira-cli %s\n", SUBLIRA_VERSION);
        return kSuccess;
    }
    const CliCommand* command = findCommand(name);
    if (!command) {
        reportError("unknown command '" + name + "'");
        printProgramHelp(stderr);
        return kUsageError;
    }
    return runCommand(*command, std::vector<std::string>(arguments.begin() + 1, arguments.end()), argv0);
}

}  // namespace

// Runs the program, then checks standard output once more, because buffered text may fail to be
// written only at the last flush. A run that succeeded becomes kRefused when its output was lost;
// a run that already failed keeps its own status.
int main(int argc, char** argv)
{
    cleanUpOnSignals();
#ifdef _WIN32
    // Results go out byte for byte: no CR added before each LF.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    const int status = runProgram(std::vector<std::string>(argv + 1, argv + argc), argv[0]);
    // Cleared so that a value left by an earlier call is not reported as the cause. The message
    // gives a cause only when errno is set after the flush; a failure remembered by ferror() alone
    // may have none.
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    const int flushError = errno;
    if (!flushed || std::ferror(stdout)) {
        reportError(std::string("standard output cannot be written") +
                    (flushError != 0 ? std::string(": ") + std::strerror(flushError) : std::string()));
        return status == kSuccess ? kRefused : status;
    }
    return status;
}
