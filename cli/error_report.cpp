/*
 * Writes one-line messages to stderr and turns a declined question into its exit status.
 */
#include "cli/error_report.h"

#include <cstdio>

#include "cli/exit_status.h"

void reportError(const std::string& message)
{
    std::fprintf(stderr, "sublira-cli: %s\n", message.c_str());
}

int declinedNothingWritten()
{
    reportError("a question was declined: nothing written");
    return kDeclined;
}
