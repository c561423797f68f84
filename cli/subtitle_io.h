// The steps every subtitle command of sublira-cli shares: reading the source
// into standardFile1 as the open command does, and handing a result work
// file over to the user's -o file.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "cli/error_report.h"
#include "cli/options.h"
#include "core/text_encoding.h"
#include "formats/format_handler.h"

class ConsolePlatform;

// The subtitle file a command works on. While it lives, its handler is
// appState().sourceReader.
class OpenedSource {
public:
    OpenedSource() = default;
    ~OpenedSource();
    OpenedSource(const OpenedSource&) = delete;
    OpenedSource& operator=(const OpenedSource&) = delete;

    // Detects the format and reads `path` into standardFile1; an ExitStatus
    // (kRefused after the program's own message when it cannot).
    int open(const std::string& given);

    FormatHandler& handler() { return *handler_; }
    int format() const { return format_; }

private:
    std::unique_ptr<FormatHandler> handler_;
    int format_ = NotRecognised;
};

// Makes `given` ("-" for standard input) the source of the run (sourcePath
// and sourceTitle), as the open command does, with the path the readers use
// in `path` (resolveSourceFile); kRefused after a message when the file
// cannot be read or its path is longer than the program's 259-character
// paths, which would otherwise be cut and name another file.
int takeSourcePath(const std::string& given, std::string& path);

// The file name without its folder.
std::string fileTitle(const std::string& path);

// Hands the result work file `workPath` over to `outputPath` ("-" writes it
// to stdout). Nothing is written when a question was declined (kDeclined).
// Without a result (`resultWritten` false) the run either failed (an error
// was shown, or there is no `unchangedSource`: kRefused) or found nothing to
// change: then `unchangedSource` itself is copied and the status is
// kSuccess. The copy is writeResultFile's: never a partial file at
// `outputPath`. Either is converted first when --encoding asked for it.
int deliverResult(const ConsolePlatform& console, bool resultWritten, const std::string& workPath,
                  const std::string& outputPath, const std::string& unchangedSource = std::string());

// --encoding of the run: every result delivered after this is written in
// `encoding` (no value: in its source's encoding, appState().sourceEncoding).
void requestResultEncoding(std::optional<TextEncoding> encoding);

// The end of every command that rewrites the source in its own format: the
// result in outputPath (or, when the work changed nothing, the source) is
// delivered to `outputFile` as above.
int deliverSourceFormatResult(const ConsolePlatform& console, const std::string& outputFile);

// The result file named by `option` (e.g. "-o"); kUsageError after a
// message when it is missing.
int requireOutput(const ParsedOptions& options, const char* option, std::string& outputFile);
