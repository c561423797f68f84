/*
 * Gathers what is shown about each open file and keeps the switch for showing it on opening.
 * loadedFiles turns the open paths of the application state into entries and counts each one's
 * subtitles at once, so building the list reads every listed file. The count goes by the format
 * found in the opening bytes: a format's own handler, a plain line count, or a line count of a
 * temporary copy when the file carries an encoding mark.
 */
#include "operations/file_information/file_information_rules.h"

#include <cstdio>

#include "core/app_state.h"
#include "core/config_store.h"
#include "core/language_texts.h"
#include "core/text_ids.h"
#include "formats/detect_format.h"
#include "formats/encoded_files.h"
#include "formats/format_handler.h"
#include "formats/format_table.h"
#include "formats/standard_file.h"
#include "operations/work/standard_file_functions.h"

namespace {

constexpr int kCountedLines = 20000;
const char* const kShowOnOpening = "_CNF_ASK_6";

LoadedFile entry(int captionText, const std::string& path)
{
    LoadedFile file;
    file.caption = text(captionText);
    file.path = path;
    file.subtitleCount = subtitleCountOf(path);
    return file;
}

}  // namespace

std::vector<LoadedFile> loadedFiles(const AppState& state)
{
    std::vector<LoadedFile> files;
    if (state.sourceOpen) files.push_back(entry(kTextSourceCaption, state.sourcePath));
    if (state.source2Open && state.sourceReader) files.push_back(entry(kTextInfoSource2, state.source2Path));
    if (state.outputOpen) files.push_back(entry(kTextOutputCaption, state.outputPath));
    if (state.output2Open) files.push_back(entry(kTextInfoOutput2, state.output2Path));
    return files;
}

bool opensForReading(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    std::fclose(file);
    return true;
}

int formatOfFile(const std::string& path)
{
    return formatOfOpeningBytes(openingTextOfFile(path));
}

int subtitleCountOf(const std::string& path)
{
    if (!opensForReading(path)) return -1;
    const int format = formatOfFile(path);
    const FormatEntry* entry = findFormat(format);
    if (entry && entry->linesPerRecord != 1) return entry->make()->countRecordsInLines(kCountedLines, path);
    // countRecords gives the index of the last line, so one is added: 4 means five lines.
    if (!encodingOfFile(path).mark) return countRecords(path) + 1;
    // The lines of a file with a mark are those of its text (in UTF-16 a
    // byte after a line feed is half a character).
    const std::string copy = workFilePath("\\_SL_TMP_INFO_TEXT.tmp");
    // A copy that cannot be made gives -1, like an unreadable file, and the scratch file is
    // removed either way.
    const int count = copyAsHeldText(path, copy) ? countRecords(copy) + 1 : -1;
    removeFile(copy);
    return count;
}

std::string sizeText(unsigned long long bytes)
{
    char size[48];
    std::snprintf(size, sizeof size, "%.2f kb", static_cast<double>(bytes) / 1024.0);
    return size;
}

int formatDescriptionText(int code)
{
    const int first = kTextInfoUnknownFormat;
    // The description texts follow the unknown-format text in the order of the codes, so a new
    // format needs its text at the matching place.
    return code >= Clock2 && code <= SubViewer2 ? first + code : first;
}

bool showsOnOpening()
{
    return switchOn(kShowOnOpening);
}

void storeShowsOnOpening(bool shown)
{
    // Stored inverted: showing writes an empty value, hiding writes "1".
    configSet(kShowOnOpening, shown ? "" : "1");
}
