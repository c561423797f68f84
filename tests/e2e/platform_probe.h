// Starting the platform probe (tests/e2e/programs/platform_probe.cpp) with
// its words, and reading the files it leaves.
#pragma once

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/e2e_support.h"

inline std::unique_ptr<e2e::Process> startPlatformProbe(const std::vector<std::string>& words)
{
    std::map<std::string, std::string> environment;
    for (std::size_t i = 0; i < words.size(); ++i) environment["PROBE_ARG" + std::to_string(i + 1)] = words[i];
    return std::make_unique<e2e::Process>(e2e::besideDriver("platform_probe.exe"), environment);
}

// The probe's exit code; 12345 when it did not end in time.
inline DWORD probeExitCode(e2e::Process& process)
{
    DWORD code = 12345;
    process.waitForExit(code);
    return code;
}

inline std::string readWholeFile(const std::string& path)
{
    std::string bytes;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return "(no such file)";
    char block[4096];
    std::size_t got;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0) bytes.append(block, got);
    std::fclose(file);
    return bytes;
}
