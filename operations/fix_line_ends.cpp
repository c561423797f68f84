#include "operations/fix_line_ends.h"

#include "formats/encoded_files.h"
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

// A text of two or four bytes a character that the program does not read
// (UTF-32, UTF-16 without its mark): a CR put before each "0A" byte would
// break it, so such a file is refused naming its encoding.
bool isUnreadWideText(const std::string& path)
{
    std::string opening;
    File file(path, "rb");
    if (!file) return false;
    char bytes[1024];
    opening.assign(bytes, std::fread(bytes, 1, sizeof bytes, file.get()));
    const Refusal refusal = wideTextRefusal(opening);
    if (refusal.cause == RefusalCause::None) return false;
    showRefusal(nullptr, refusal);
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
    if (isUnreadWideText(subtitlePath)) return;
    // The repair works on the text; the result goes back into the file's
    // encoding (UTF-16 stays UTF-16, a mark stays).
    FileEncoding encoding;
    if (!copyAsHeldText(subtitlePath, copyPath, &encoding)) {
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
    const bool written = files.close() && copyFileOver(scratch, copyPath) && writeInEncoding(copyPath, encoding);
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
    // The first line of the text: in UTF-16 its CR LF is 0D 00 0A 00.
    std::string text;
    FileEncoding encoding;
    if (!readHeldText(path, text, encoding)) {
        showTempFileError();
        return -1;
    }
    const std::size_t lineFeed = text.find('\n');
    if (lineFeed == std::string::npos) return 0;
    return lineFeed > 0 && text[lineFeed - 1] == '\r' ? 0 : -1;
}
