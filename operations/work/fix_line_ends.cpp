#include "operations/work/fix_line_ends.h"

#include <cstring>
#include <vector>

#include "core/app_state.h"
#include "core/language_texts.h"
#include "core/operation_frame.h"
#include "core/text_ids.h"
#include "formats/encoded_files.h"
#include "formats/refusal.h"
#include "formats/standard_file.h"
#include "operations/work/work_files.h"

namespace {

std::string scratchPath()
{
    return workFilePath("\\_LSv1_0__TEMP2_FILE_BADENTERS.tmp");
}

// Turns every line end of a byte stream into CR LF: a lone LF, a CR
// without an LF after it, and a run of CRs before an LF; CR LF stays as it
// is. A run of CRs before an LF is one line end in a file damaged by a
// doubled CR, but one line end a CR in a file whose lines end in CR alone
// (`crEndsLines`). Fed in blocks, it keeps the CRs at a block's end until
// the next byte tells what they are.
class LineEndRepairStream {
public:
    explicit LineEndRepairStream(bool crEndsLines) : crEndsLines_(crEndsLines) {}

    // Appends the repaired bytes of `block` to `out`.
    void feed(const char* block, std::size_t size, std::string& out)
    {
        for (std::size_t i = 0; i < size; ++i) {
            if (pendingCarriageReturns_ == 0) {
                // The bytes up to the next line end are copied as they are.
                std::size_t end = i;
                while (end < size && block[end] != '\r' && block[end] != '\n') ++end;
                out.append(block + i, end - i);
                i = end;
                if (i == size) break;
            }
            const char c = block[i];
            if (c == '\r') {
                ++pendingCarriageReturns_;
                continue;
            }
            if (c == '\n') {
                if (pendingCarriageReturns_ != 1) repaired_ = true;
                if (crEndsLines_ && pendingCarriageReturns_ > 1) {
                    --pendingCarriageReturns_;
                    endLinesOfPendingCarriageReturns(out);
                }
                out += "\r\n";
                pendingCarriageReturns_ = 0;
                continue;
            }
            endLinesOfPendingCarriageReturns(out);
            out += c;
        }
    }
    // The CRs still pending at the end of the stream each end a line.
    void finish(std::string& out) { endLinesOfPendingCarriageReturns(out); }
    bool repaired() const { return repaired_; }

private:
    void endLinesOfPendingCarriageReturns(std::string& out)
    {
        if (pendingCarriageReturns_ == 0) return;
        for (; pendingCarriageReturns_ > 0; --pendingCarriageReturns_) out += "\r\n";
        repaired_ = true;
    }

    bool crEndsLines_;
    int pendingCarriageReturns_ = 0;
    bool repaired_ = false;
};

// True when a CR stands before a byte that is neither CR nor LF: the
// file's lines (some or all) end in CR alone.
bool hasCarriageReturnAlone(std::FILE* file)
{
    std::vector<char> block(65536);
    bool afterCarriageReturn = false;  // the last byte looked at was a CR
    std::size_t got;
    while ((got = std::fread(block.data(), 1, block.size(), file)) > 0) {
        const char* bytes = block.data();
        for (std::size_t i = 0; i < got;) {
            if (afterCarriageReturn && bytes[i] != '\r' && bytes[i] != '\n') return true;
            const void* next = std::memchr(bytes + i, '\r', got - i);
            if (!next) {
                afterCarriageReturn = false;
                break;
            }
            afterCarriageReturn = true;
            i = static_cast<std::size_t>(static_cast<const char*>(next) - bytes) + 1;
        }
    }
    return false;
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
    // The repair reads the file itself, whole: its result lacks nothing.
    state.outputCut.clear();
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

    LineEndRepairStream repair(hasCarriageReturnAlone(files.input.get()));
    std::rewind(files.input.get());
    unsigned long long bytesRead = 0;
    std::vector<char> block(65536);
    std::string repaired;
    std::size_t got;
    while ((got = std::fread(block.data(), 1, block.size(), files.input.get())) > 0) {
        bytesRead += got;
        repaired.clear();
        repair.feed(block.data(), got, repaired);
        files.write(repaired);
        reportProgress(percentOf(bytesRead, size));
    }
    repaired.clear();
    repair.finish(repaired);
    files.write(repaired);
    if (std::ferror(files.input.get())) files.writeFailed = true;
    const bool written = files.close() && copyFileOver(scratch, copyPath) && writeInEncoding(copyPath, encoding);
    removeFile(scratch);
    if (!written) {
        platform().progressClose();
        failRepair(copyPath, scratch);
        showTempFileError();
        return;
    }
    state.outputModified = repair.repaired() ? 1 : 0;
    finishProgress(text(repair.repaired() ? kTextRepaired : kTextWorkDone));
}

FirstLineEnd firstLineEnd(const std::string& path)
{
    // The first line of the text: in UTF-16 its CR LF is 0D 00 0A 00.
    std::string text;
    FileEncoding encoding;
    if (!readHeldText(path, text, encoding)) return FirstLineEnd::Unreadable;
    const std::size_t end = text.find_first_of("\r\n");
    if (end == std::string::npos) return FirstLineEnd::None;
    if (text[end] == '\n') return FirstLineEnd::LfAlone;
    return end + 1 < text.size() && text[end + 1] == '\n' ? FirstLineEnd::CrLf : FirstLineEnd::CrAlone;
}

int checkLineEnds(const std::string& path)
{
    switch (firstLineEnd(path)) {
    case FirstLineEnd::CrLf:
    case FirstLineEnd::None: return 0;
    case FirstLineEnd::Unreadable: showTempFileError(); return -1;
    case FirstLineEnd::LfAlone:
    case FirstLineEnd::CrAlone: break;
    }
    return -1;
}
