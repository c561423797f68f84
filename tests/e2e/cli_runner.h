// Runs build/win/sublira-cli.exe from the end-to-end driver, so a case can
// hold what a dialog wrote against what the command line writes for the
// same file and settings.
#pragma once

#include <string>
#include <vector>

namespace e2e {

// Runs sublira-cli with `arguments` (each quoted); its exit status, or -1
// when it could not be started or did not end in time.
int runCli(const std::vector<std::string>& arguments);
// The same, with what the program wrote on stderr in `messages`.
int runCli(const std::vector<std::string>& arguments, std::string& messages);

// A file of the shared collection (by default ../shared beside the work
// tree), NAME relative to it.
std::string sharedFile(const std::string& name);
// A real subtitle file of the shared collection (realworld/files/NAME);
// empty when the collection is not there.
std::string realWorldFile(const std::string& name);
// A reproducer of a real file's fault, beside the real files (repro3), or
// empty when it is not there.
std::string reproducerFile(const std::string& name);
// A fixture of the project's tests/fixtures folder.
std::string fixtureFile(const std::string& name);

}  // namespace e2e
