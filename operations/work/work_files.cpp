/*
 * Gives the work functions their file pair, buffered output and limited record reading. Writes
 * gather in pending_ and go to the file in pieces; an error is only remembered in writeFailed, so
 * a run must call close() and look at its answer before it reports success. abandonRun is the
 * other way to end a run and discards the result.
 */
#include "operations/work/work_files.h"

#include "core/text_ids.h"
#include "formats/refusal.h"

#include "core/app_state.h"
#include "formats/format_handler.h"

namespace {

// A threshold, not a cap: the text goes out whole once it has reached this size.
constexpr std::size_t kPendingBytes = 32768;

}  // namespace

void WorkPair::write(const std::string& bytes)
{
    pending_ += bytes;
    if (pending_.size() >= kPendingBytes) writePending();
}

void WorkPair::writeRecord(const StandardLine& record)
{
    appendStandardLine(pending_, record);
    if (pending_.size() >= kPendingBytes) writePending();
}

void WorkPair::writePending()
{
    // A later write that succeeds does not reset writeFailed. The buffer is emptied even after a
    // failure, so it cannot grow without end.
    if (!pending_.empty() && !output.write(pending_)) writeFailed = true;
    pending_.clear();
}

bool WorkPair::close()
{
    // The rest must be handed over before the flush, and the flush must come before the close, so
    // that a late error still reaches writeFailed.
    writePending();
    if (output && std::fflush(output.get()) != 0) writeFailed = true;
    input.close();
    output.close();
    return !writeFailed;
}

bool openWorkPair(const std::string& inputPath, const std::string& outputPath, WorkPair& files)
{
    // The output is created even when the input cannot be opened, so the failure path has to
    // delete it.
    files.input = File(inputPath, "rb");
    files.output = File(outputPath, "w+b");
    if (files.input && files.output) return true;
    showTempFileError();
    files.input.close();
    files.output.close();
    removeFile(outputPath);
    return false;
}

void abandonRun(WorkPair& files, const std::string& outputPath, bool writeFailed)
{
    // Closed without writePending(): text still waiting is dropped, as the file is deleted anyway.
    files.input.close();
    files.output.close();
    removeFile(outputPath);
    platform().progressClose();
    appState().outputModified = 0;
    if (writeFailed) showTempFileError();
}

std::vector<StandardLine> readRecords(RecordReader& reader, int limit)
{
    std::vector<StandardLine> records;
    forEachRecord(reader, limit, [&records](const StandardLine& record) { records.push_back(record); });
    return records;
}

int forEachRecord(RecordReader& reader, int limit, const std::function<void(const StandardLine&)>& take)
{
    StandardLine record;
    int taken = 0;
    for (; taken < limit && reader.next(record); ++taken) take(record);
    // At the limit one more record is read, and used up, just to learn whether there was a
    // surplus.
    if (taken == limit && reader.next(record)) reportCut(textWith(kTextRecordsPastLimit, {std::to_string(limit)}));
    return taken;
}

std::string fillNumber(const char* pattern, long long value)
{
    std::string filled = pattern;
    const std::string number = std::to_string(value);
    for (const char* placeholder : {"%ld", "%d"}) {
        const std::size_t at = filled.find(placeholder);
        if (at != std::string::npos) return filled.replace(at, std::string(placeholder).size(), number);
    }
    return filled;
}

std::size_t lineEndLength(const std::string& text)
{
    if (text.empty() || text.back() != '\n') return 0;
    // The size test keeps a text of just "\n" from being read before its start; it gives 1, and
    // "ab\r\n" gives 2.
    return text.size() >= 2 && text[text.size() - 2] == '\r' ? 2 : 1;
}

std::string withoutLineEnd(const std::string& text)
{
    return text.substr(0, text.size() - lineEndLength(text));
}

bool sourceIsFrameBased()
{
    const FormatHandler* handler = appState().sourceReader;
    // Without a source reader the answer is false.
    return handler && handler->frameBased;
}
