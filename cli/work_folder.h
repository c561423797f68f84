// A private folder for the work files of one sublira-cli run: TEMP names it
// while the run lasts, and it is removed when the process ends (also through
// std::exit, and on a signal: cli/signal_cleanup.h).
#pragma once

#include <string>

class WorkFolder {
public:
    WorkFolder() = default;
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    // Creates a fresh folder under the system temp folder and points TEMP
    // at it; false (with a reason) when it cannot be made.
    bool create(std::string& error);
    const std::string& path() const { return path_; }

private:
    std::string path_;
};
