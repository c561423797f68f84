// One sublira-cli subcommand: its name, help, accepted options and the
// function that runs it. Each group of subcommands lists its own.
#pragma once

#include <cstddef>
#include <vector>

#include "cli/options.h"

class ConsolePlatform;

struct CliContext {
    const ParsedOptions& options;
    ConsolePlatform& console;
};

struct CliCommand {
    const char* name;
    const char* summary;  // one line for the program's help
    const char* help;     // usage, description and an example
    std::vector<OptionRule> options;
    std::size_t minFiles;
    std::size_t maxFiles;
    int (*run)(CliContext& context);  // returns an ExitStatus
};

const std::vector<CliCommand>& queryCommands();      // detect, read, info
const std::vector<CliCommand>& convertCommands();    // convert
const std::vector<CliCommand>& timingCommands();     // shift, sync
const std::vector<CliCommand>& alignCommands();      // align
const std::vector<CliCommand>& repairCommands();     // fix-line-ends, sort, lengthen
const std::vector<CliCommand>& joinSplitCommands();  // join, split
const std::vector<CliCommand>& stampCommands();      // stamp
