#include "formats/reader_frame.h"

#include "formats/line_fields.h"
#include "formats/offer_editor.h"
#include "core/operation_frame.h"
#include "core/app_state.h"
#include "core/language_texts.h"
#include "core/text_ids.h"

namespace {

// The files one read works on; whatever is still open when it goes away is
// closed.
struct ReaderFiles {
    File workCopy;
    File standard;
    File header;
};

// Copies the source to the work copy and opens everything the rules need.
bool openFiles(const ReaderRules& rules, const std::string& sourcePath, const std::string& standardPath,
               ReaderFiles& files)
{
    const std::string& workCopy = appState().outputPath;
    if (!copyFileOver(sourcePath, workCopy)) return false;
    ensureFinalLineEnd(workCopy);
    files.workCopy = File(workCopy, "rb");
    if (!files.workCopy) return false;
    files.standard = File(standardPath, "wb");
    if (!files.standard) return false;
    if (rules.capturesHeader) {
        files.header = File(appState().headerFile, "wb");
        if (!files.header) return false;
    }
    return true;
}

// Flushes and closes; false when any byte did not reach the file.
bool finish(File& file)
{
    if (!file) return true;
    const bool written = std::fflush(file.get()) == 0 && !std::ferror(file.get());
    file.close();
    return written;
}

void discard(ReaderFiles& files, const std::string& standardPath)
{
    files.workCopy.close();
    files.standard.close();
    files.header.close();
    removeFile(standardPath);
    removeFile(appState().outputPath);
}

}  // namespace

std::string standardRecordLine(int start, int end, const std::string& text)
{
    std::string lineEnd = line_fields::lineEndOf(text);
    if (lineEnd.empty()) lineEnd = "\r\n";
    std::string body = line_fields::withoutLineEnd(text);
    const std::size_t room = kMaxLineBytes - 16 - lineEnd.size();
    if (body.size() > room) body.resize(room);
    return formatStandardLine(start, end, body + lineEnd);
}

void ReaderSession::writeRecord(int start, int end, const std::string& text)
{
    if (!standard_.write(standardRecordLine(start, end, text))) failed_ = true;
}

std::string badLineMessage(int lineNumber, const std::string& line)
{
    const std::string intro = text(kTextBadLine);
    const std::string advice = text(kTextRepairInEditor);
    const std::string message =
        intro + " (" + std::to_string(lineNumber) + "): \r\n\r\n" + line + "\r\n" + advice;
    return fitTo(message, kTextBufferSize);
}

int runReader(const ReaderRules& rules, const std::string& sourcePath, const std::string& standardPath)
{
    ReaderFiles files;
    if (!openFiles(rules, sourcePath, standardPath, files)) {
        showTempFileError();
        discard(files, standardPath);
        return -1;
    }

    LineReader lines(files.workCopy.get());
    ReaderSession session(lines, files.standard);
    bool inHeader = rules.capturesHeader;
    bool headerWritten = true;
    std::string line;
    for (int counter = 0; counter < rules.lineLimit && lines.next(line); ++counter) {
        const LineVerdict verdict = rules.rule(line, session);
        if (verdict == LineVerdict::Bad) {
            setTextBuffer(badLineMessage(counter + 1, line));
            const std::string message = appState().textBuffer;
            discard(files, standardPath);
            offerEditor(sourcePath, message);
            return -1;
        }
        if (verdict == LineVerdict::Recognised) inHeader = false;
        else if (inHeader && !files.header.write(line)) headerWritten = false;
    }

    const bool complete = !session.failed() && headerWritten && finish(files.standard) && finish(files.header);
    if (!complete) {
        showTempFileError();
        discard(files, standardPath);
        return -1;
    }
    files.workCopy.close();
    removeFile(appState().outputPath);
    return 0;
}
