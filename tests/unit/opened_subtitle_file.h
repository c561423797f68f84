// A subtitle file opened as the open command opens it (format detection,
// its handler reading it into standardFile1 and becoming sourceReader), for
// the tests that run whole commands on real files and read what the writer
// of the source's format made of the result.
#pragma once

#include <memory>
#include <string>

#include "formats/format_handler.h"

class OpenedSubtitleFile {
public:
    OpenedSubtitleFile() = default;
    ~OpenedSubtitleFile();
    OpenedSubtitleFile(const OpenedSubtitleFile&) = delete;
    OpenedSubtitleFile& operator=(const OpenedSubtitleFile&) = delete;

    // True when the file was detected and read.
    bool open(const std::string& path);
    // Reads a join's second file into standardFile2, as the join command does.
    bool openSecond(const std::string& path);
    FormatHandler& handler() { return *handler_; }

private:
    std::unique_ptr<FormatHandler> handler_;
};

// The fixture file of that name in tests/fixtures.
std::string fixturePath(const std::string& name);
// A file of ../shared/realworld (e.g. "repro3/n9_join_first.sub").
std::string realWorldPath(const std::string& name);
