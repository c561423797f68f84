/*
 * Runs any format's line rule over a source file and turns the result into a standard file. The
 * source is first copied to a work file as held text, then the main loop hands each line to the
 * rule, which writes records through the session and may take further lines itself. The verdict
 * decides whether the loop goes on, saves the line as header or ends the read. Records gather in
 * the session's buffer, so the final flush and close must succeed before the read counts as done.
 * Failures delete the standard file.
 */
#include "formats/reader_frame.h"

#include <algorithm>
#include <string_view>

#include "core/app_state.h"
#include "core/language_texts.h"
#include "core/messages.h"
#include "core/operation_frame.h"
#include "core/text_ids.h"
#include "formats/encoded_files.h"
#include "formats/line_fields.h"
#include "formats/offer_editor.h"

namespace {

// The files one read works on; whatever is still open when it goes away is
// closed.
struct ReaderFiles {
    File workCopy;
    File standard;
    File header;
    FileEncoding encoding;  // the source's; the work copy holds its text as UTF-8 when Unicode
};

// Copies the source's text to the work copy and opens everything the rules
// need.
bool openFiles(const ReaderRules& rules, const std::string& sourcePath, const std::string& standardPath,
               ReaderFiles& files)
{
    const std::string& workCopy = appState().outputPath;
    if (!copyAsHeldText(sourcePath, workCopy, &files.encoding)) return false;
    // The program's source: its results are written back in its encoding.
    if (standardPath == appState().standardFile1) appState().sourceEncoding = files.encoding;
    // Done before the copy is opened for reading, so the line loop sees the completed last line.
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
    // A file that was never opened counts as finished, which covers the header file of formats
    // that capture none.
    if (!file) return true;
    // The flush covers bytes still buffered, and the error flag covers writes that failed earlier.
    const bool written = std::fflush(file.get()) == 0 && !std::ferror(file.get());
    file.close();
    return written;
}

// The lines passed over that looked like times.
struct PassedOverTimes {
    int count = 0;
    int firstLine = 0;

    void add(int lineNumber)
    {
        // The old count is tested, so only the first call stores its line number.
        if (count++ == 0) firstLine = lineNumber;
    }
    std::string message() const
    {
        return textWith(kTextTimeLikeLinesPassedOver, {std::to_string(count), std::to_string(firstLine)});
    }
};

// Where the program keeps what a source's standard file lacks: the first
// source's and the second's (a join); null for any other file.
std::string* cutOfStandardFile(const std::string& standardPath)
{
    AppState& state = appState();
    if (standardPath == state.standardFile1) return &state.sourceCut;
    if (standardPath == state.standardFile2) return &state.source2Cut;
    return nullptr;
}

void discard(ReaderFiles& files, const std::string& standardPath)
{
    // The files are closed first because Windows does not normally delete a file that is still
    // open.
    files.workCopy.close();
    files.standard.close();
    files.header.close();
    removeFile(standardPath);
    removeFile(appState().outputPath);
}

}  // namespace

std::string standardRecordLine(int start, int end, const std::string& text, int event, bool utf8)
{
    std::string line;
    appendStandardRecordLine(line, start, end, text, event, utf8);
    return line;
}

void appendStandardRecordLine(std::string& line, int start, int end, const std::string& text, int event, bool utf8)
{
    std::size_t ownEnd = 0;
    // The text's own line end is 2 bytes for CR LF, 1 for a lone LF and 0 for none; it is set
    // apart so that a cut shortens the body and not the line end.
    if (!text.empty() && text.back() == '\n') ownEnd = text.size() >= 2 && text[text.size() - 2] == '\r' ? 2 : 1;
    const std::string_view lineEnd = ownEnd > 0 ? std::string_view(text).substr(text.size() - ownEnd) : "\r\n";
    const std::string reference = eventReference(event);
    // 16 bytes are set aside for the two time values. With a 999-byte limit, a CR LF and an empty
    // reference, 981 bytes remain for the body.
    const std::size_t room = kMaxLineBytes - 16 - reference.size() - lineEnd.size();
    const std::size_t bodyLength = text.size() - ownEnd <= room ? text.size() - ownEnd
                                                                : characterBoundary(text, room, utf8);
    line.reserve(line.size() + 16 + reference.size() + bodyLength + lineEnd.size());
    appendStandardValue(line, start);
    appendStandardValue(line, end);
    line += reference;
    // The string may already hold earlier records, so the place where this text begins has to be
    // remembered.
    const std::size_t textAt = line.size();
    line.append(text, 0, bodyLength);
    line += lineEnd;
    // A source text never reads as a reference (see formatStandardLine).
    if (event == kNoEvent && bodyLength > 0 && line[textAt] == kEventMark) line[textAt] = ' ';
}

bool looksLikeTimeLine(const std::string& line)
{
    if (line.find("-->") != std::string::npos) return true;
    const std::size_t from = line_fields::byteAt(line, 0) == '[' ? 1 : 0;
    return line_fields::matches(line, "#:#", from) || line_fields::matches(line, "##:#", from);
}

void ReaderSession::writeRecord(int start, int end, const std::string& text, int event)
{
    appendStandardRecordLine(pending_, start, end, text, event, utf8_);
    constexpr std::size_t kPendingBytes = 32768;
    // A failed write is not reported here; the session remembers it and the last flush in
    // runReader returns false.
    if (pending_.size() >= kPendingBytes) flush();
    ++records_;
}

std::string badLineMessage(int lineNumber, const std::string& line)
{
    const std::string intro = text(kTextBadLine);
    const std::string advice = text(kTextRepairInEditor);
    const std::string message = intro + " (" + std::to_string(lineNumber) + "): \r\n\r\n" + line + "\r\n" + advice;
    return fitTo(message, kTextBufferSize);
}

int runReader(const ReaderRules& rules, const std::string& sourcePath, const std::string& standardPath)
{
    // Cleared before anything can fail, so a notice from an earlier read into the same file never
    // outlives it.
    if (std::string* cut = cutOfStandardFile(standardPath)) cut->clear();
    ReaderFiles files;
    if (!openFiles(rules, sourcePath, standardPath, files)) {
        showTempFileError();
        discard(files, standardPath);
        return -1;
    }

    LineReader lines(files.workCopy.get());
    ReaderSession session(lines, files.standard, files.encoding.isUnicode());
    bool inHeader = rules.capturesHeader;
    bool headerWritten = true;
    PassedOverTimes passedOver;
    std::string line;
    int counter = 0;
    // The counter moves once per turn of this loop. Lines a rule takes with nextLine are not
    // counted, so a read may cover more file lines than the limit.
    for (; counter < rules.lineLimit && lines.next(line); ++counter) {
        session.startLine(line);
        // The rule can take more lines of the record, so the test for stray CRs has to wait until
        // it returns.
        LineVerdict verdict = rules.rule(line, session);
        // Lines ended by CR alone run into each other: nothing read from
        // them can be trusted, whatever the rule made of them.
        if (session.carriageReturnLine() != 0)
            verdict = session.refuse(RefusalCause::CrLineEnds, crLineEndsText(session.carriageReturnLine()));
        if (verdict == LineVerdict::Refused) {
            discard(files, standardPath);
            showRefusal(nullptr, session.refusal());
            return -1;
        }
        if (verdict == LineVerdict::NotRecognised && rules.looksLikeTime && rules.looksLikeTime(line))
            passedOver.add(session.lineNumber());
        if (verdict == LineVerdict::Bad) {
            setTextBuffer(badLineMessage(counter + 1, inLanguageCodePage(line, files.encoding.isUnicode())));
            const std::string message = appState().textBuffer;
            // The files are removed before the dialog appears, so none are left behind while the
            // user decides.
            discard(files, standardPath);
            offerEditor(sourcePath, message);
            return -1;
        }
        // The first recognised line ends the header for good; later unrecognised lines are not
        // saved. A failed header write is only noted here and fails the read after the loop.
        if (verdict == LineVerdict::Recognised)
            inHeader = false;
        else if (inHeader && !files.header.write(line))
            headerWritten = false;
    }

    // One more line is tried only when the limit was reached: a file of exactly 20000 counted
    // lines is complete, and one with a further line is cut.
    const bool cutAtLimit = counter == rules.lineLimit && lines.next(line);
    // The order matters: pending records must reach the standard file before it is closed. If a
    // step fails, the rest are skipped and discard closes what is still open.
    const bool complete = session.flush() && headerWritten && finish(files.standard) && finish(files.header);
    if (!complete) {
        showTempFileError();
        discard(files, standardPath);
        return -1;
    }
    files.workCopy.close();
    removeFile(appState().outputPath);
    // A file without a single record is treated as a failure, and its empty standard file is
    // removed so that no caller can mistake it for a result.
    if (session.recordsWritten() == 0) {
        removeFile(standardPath);
        std::string cause = text(kTextNothingRead);
        if (passedOver.count > 0) cause += "\r\n" + passedOver.message();
        showRefusal(nullptr, Refusal{RefusalCause::NothingRead, cause});
        return -1;
    }
    if (passedOver.count > 0) {
        showMessage(nullptr, passedOver.message(), kTextWarningCaption, Icon::Warning, Buttons::Ok);
    }
    if (cutAtLimit) {
        const std::string notice = textWith(kTextLinesPastLimit, {std::to_string(rules.lineLimit)});
        // The read still succeeds; the same notice is also kept with the standard file's state
        // when it belongs to the first or second source.
        reportCut(notice);
        if (std::string* cut = cutOfStandardFile(standardPath)) *cut = notice;
    }
    return 0;
}
