// sublira-cli detect, read and info: what the open command and the file
// information dialog find out about a subtitle file.
#include <cstdio>
#include <string>

#include "cli/cli_command.h"
#include "cli/exit_status.h"
#include "cli/subtitle_io.h"
#include "cli/terminal_text.h"
#include "core/app_state.h"
#include "core/language_texts.h"
#include "core/text_ids.h"
#include "formats/encoded_files.h"
#include "formats/format_handler.h"
#include "formats/format_table.h"
#include "formats/standard_file.h"
#include "operations/file_information/file_information_rules.h"

namespace {

const char* const kDetectHelp =
    "Usage: sublira-cli detect FILE\n"
    "Prints the format code (1-8) of FILE and its label, as the open command\n"
    "recognises it from the first 15 bytes. Status 2 when no format matches or\n"
    "the file is refused when read (the cause is printed).\n\n"
    "Example: sublira-cli detect film.srt    (prints: 5 00:00:00 --> 00:00:00)\n";

const char* const kReadHelp =
    "Usage: sublira-cli read FILE\n"
    "Reads FILE as the open command does and prints the standard file: one line per\n"
    "subtitle, start|end|text, in frames for MicroDVD and tenths of a second\n"
    "otherwise. The text of a UTF-8 or UTF-16 file is printed in UTF-8 (on a Windows\n"
    "console, in the console's code page); an ANSI file's text as it stands. Status 2\n"
    "when a line cannot be read (the line is reported).\n\n"
    "Example: sublira-cli read film.sub\n";

const char* const kInfoHelp =
    "Usage: sublira-cli info FILE\n"
    "Prints the file size, the number of subtitles, the format description and the\n"
    "text encoding, as the subtitle file information window shows them. Status 2\n"
    "when the file is refused (the cause is printed).\n\n"
    "Example: sublira-cli info film.srt\n";

// The format is named only for a file its reader takes: one that the first
// bytes match but whose reading is refused is refused here too.
int runDetect(CliContext& context)
{
    OpenedSource source;
    if (const int status = source.open(context.options.positional()[0])) return status;
    std::printf("%d %s\n", source.format(), formatLabel(source.format()));
    return kSuccess;
}

int runRead(CliContext& context)
{
    OpenedSource source;
    if (const int status = source.open(context.options.positional()[0])) return status;
    File standard(appState().standardFile1, "rb");
    if (!standard) return kRefused;
    // Each record as the user reads it: an SSA record's reference to its
    // event is the program's own bookkeeping. A Unicode file's text is held
    // as UTF-8.
    const bool utf8 = appState().sourceEncoding.isUnicode();
    LineReader lines(standard.get());
    std::string line;
    while (lines.next(line)) {
        const std::string record = withoutEventReference(line);
        const std::string shown = utf8 ? terminalTextFromUtf8(record, stdout) : record;
        std::fwrite(shown.data(), 1, shown.size(), stdout);
    }
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? kSuccess : kRefused;
}

// What the information window shows, for any file that can be opened;
// status 2 when the file is refused, by its first bytes or by its reader.
int runInfo(CliContext& context)
{
    OpenedSource source;
    const int status = source.open(context.options.positional()[0]);
    const std::string& path = appState().sourcePath;
    if (path.empty()) return status;
    const int code = source.format();
    const int count = subtitleCountOf(path);
    const std::string sizeLabel = shownOnStdout(text(kTextFileSize));
    std::printf("%s %.2f kb\n", sizeLabel.c_str(), static_cast<double>(fileSize(path)) / 1024.0);
    const std::string countLabel = shownOnStdout(text(kTextTextLines));
    std::printf("%s %d\n", countLabel.c_str(), count);
    const std::string formatTitle = shownOnStdout(text(kTextFileFormat));
    std::printf("%s\n%s\n", formatTitle.c_str(), shownOnStdout(text(formatDescriptionText(code))).c_str());
    const std::string encodingLabel = shownOnStdout(text(kTextEncodingLabel));
    const std::string encoding = shownOnStdout(encodingDescription(encodingOfFile(path)));
    std::printf("%s %s\n", encodingLabel.c_str(), encoding.c_str());
    return status;
}

}  // namespace

const std::vector<CliCommand>& queryCommands()
{
    static const std::vector<CliCommand> commands = {
        {"detect", "print the format code and label of a subtitle file", kDetectHelp, {}, 1, 1, runDetect},
        {"read", "print the standard file (start|end|text) of a subtitle file", kReadHelp, {}, 1, 1, runRead},
        {"info", "print size, number of subtitles and format description", kInfoHelp, {}, 1, 1, runInfo},
    };
    return commands;
}
