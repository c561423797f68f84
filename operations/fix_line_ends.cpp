#include "operations/fix_line_ends.h"

#include "formats/refusal.h"
#include "formats/standard_file.h"
#include "core/operation_frame.h"
#include "operations/work_files.h"
#include "core/app_state.h"
#include "core/language_texts.h"
#include "core/text_ids.h"

namespace {


std::string scratchPath()
{
    return workFilePath("\\_LSv1_0__TEMP2_FILE_BADENTERS.tmp");
}

// Puts CR before a line's closing LF when the byte before that LF (the last
// byte of the previous piece when the line starts with it) is not CR.
bool repairLineEnd(std::string& line, char byteBefore)
{
    if (line.empty() || line.back() != '\n') return false;
    const char before = line.size() >= 2 ? line[line.size() - 2] : byteBefore;
    if (before == '\r') return false;
    line.insert(line.size() - 1, 1, '\r');
    return true;
}

// A text of two or four bytes a character: a CR put before each "0A" byte
// would break it, so such a file is refused naming its encoding.
bool isWideText(const std::string& path)
{
    std::string opening;
    File file(path, "rb");
    if (!file) return false;
    char bytes[4];
    opening.assign(bytes, std::fread(bytes, 1, sizeof bytes, file.get()));
    const std::string mark = byteOrderMarkName(opening);
    if (mark != "UTF-16" && mark != "UTF-32") return false;
    showRefusal(nullptr, Refusal{RefusalCause::ByteOrderMark, textWith(kTextByteOrderMark, {mark})});
    return true;
}

void failRepair(const std::string& copyPath, const std::string& scratch)
{
    removeFile(scratch);
    removeFile(copyPath);
    appState().outputModified = 0;
}

}  // namespace

void fixLineEnds(const std::string& subtitlePath)
{
    AppState& state = appState();
    const std::string copyPath = state.outputPath;
    const std::string scratch = scratchPath();
    state.outputModified = 0;
    if (isWideText(subtitlePath)) return;
    if (!copyFileOver(subtitlePath, copyPath)) {
        showTempFileError();
        failRepair(copyPath, scratch);
        return;
    }
    ensureFinalLineEnd(copyPath);

    WorkPair files;
    if (!openWorkPair(copyPath, scratch, files)) {
        failRepair(copyPath, scratch);
        return;
    }
    startProgressWindow();
    const unsigned long long size = fileSize(copyPath);

    LineReader lines(files.input.get());
    bool repaired = false;
    char lastByte = '\n';
    std::string line;
    while (lines.next(line)) {
        if (repairLineEnd(line, lastByte)) repaired = true;
        lastByte = line.back();
        files.write(line);
        reportProgress(percentOf(lines.bytesRead(), size));
    }
    const bool written = files.close() && copyFileOver(scratch, copyPath);
    removeFile(scratch);
    if (!written) {
        platform().progressClose();
        failRepair(copyPath, scratch);
        showTempFileError();
        return;
    }
    state.outputModified = repaired ? 1 : 0;
    finishProgress(text(repaired ? kTextRepaired : kTextWorkDone));
}

int checkLineEnds(const std::string& path)
{
    File file(path, "rb");
    if (!file) {
        showTempFileError();
        return -1;
    }
    int before = '\n';
    int byte;
    while ((byte = std::fgetc(file.get())) != EOF) {
        if (byte == '\n') return before == '\r' ? 0 : -1;
        before = byte;
    }
    return 0;
}
