// A benchmark's own work folder: made empty at the start, removed at the
// end, and made the program's TEMP (with the English texts loaded and the
// work files' names taken from it) whenever the benchmark uses it.
#pragma once

#include <string>

#include "platform/console/console_platform.h"

class BenchFolder {
public:
    // `name` is a folder name in the system's temp folder, taken once.
    explicit BenchFolder(const std::string& name);
    ~BenchFolder();
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    const std::string& path() const { return path_; }
    // Points TEMP, the texts and the work files at this folder again (other
    // benchmarks of the program may have moved them).
    void use() const;

private:
    std::string path_;
    ConsolePlatform console_{ConsoleOptions{}};
};
