// Hands a finished result over to the file the user named with -o.
#pragma once

#include <string>

// Copies `from` to `outputPath` and returns an ExitStatus (kRefused after a
// message on failure). "-" writes to stdout. A regular file (or one that
// does not exist yet) is replaced through a sibling file renamed over it, so
// a failure never leaves a partial file; the sibling's name is unique to the
// run, the replaced file keeps its mode and a read-only one is refused. A
// symbolic link is followed and its target replaced. Anything else that already exists (a device such as
// /dev/null, a pipe) is written in place and never replaced; a directory is
// refused.
// With `from` a work file the run no longer needs (`consume`), it is moved
// into place when it lies on the target's file system, saving a copy.
int writeResultFile(const std::string& from, const std::string& outputPath, bool consume = false);
