// Exit statuses of sublira-cli.
#pragma once

enum ExitStatus {
    kSuccess = 0,
    kUsageError = 1,  // the command line or a value on it is wrong
    kRefused = 2,     // the file or its contents were refused
    kDeclined = 3,    // a question was declined; nothing was written
};
