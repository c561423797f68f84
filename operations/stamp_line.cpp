#include "operations/stamp_line.h"

#include "core/code_pages.h"
#include "formats/encoded_files.h"
#include "formats/standard_file.h"
#include "core/operation_frame.h"
#include "operations/work_files.h"
#include "core/app_state.h"
#include "core/config_store.h"
#include "core/language_texts.h"
#include "core/messages.h"
#include "core/text_ids.h"

namespace {

// Bytes of a standard line before its text.
constexpr std::size_t kTimeFieldsBytes = 16;

// The gaps and the threshold in the file's unit.
struct StampGaps {
    int ownRecordAfter;  // the first record must start later for a record of its own
    int afterEnd;        // gap after the last record's end
    int afterStart;      // gap after the last record's start when it has no end
};

StampGaps stampGaps()
{
    return sourceIsFrameBased() ? StampGaps{50, 25, 100} : StampGaps{20, 10, 40};
}

void announcePresent(const std::string& stampText, int textId)
{
    platform().beep();
    const std::string shown = inLanguageCodePage(stampText, appState().sourceEncoding.isUnicode());
    showMessage(nullptr, shown + "\n\n" + text(textId), kTextWarningCaption,
                Icon::Warning, Buttons::Ok);
}

// Offset of the last line of `bytes` (which ends in a line feed when it is
// not empty).
std::size_t lastLineStart(const std::string& bytes)
{
    if (bytes.size() < 2) return 0;
    const std::size_t lineFeed = bytes.rfind('\n', bytes.size() - 2);
    return lineFeed == std::string::npos ? 0 : lineFeed + 1;
}

// True when `text` (bytes 16 on of the first line) begins with the whole
// first display line `stampText`.
bool firstDisplayLineIs(const std::string& text, const std::string& stampText)
{
    if (text.compare(0, stampText.size(), stampText) != 0) return false;
    if (text.size() == stampText.size()) return true;
    const char after = text[stampText.size()];
    return after == '|' || after == '\r' || after == '\n';
}

// A stamp is one display line of one record: its line breaks become "|",
// and it is cut to what one standard line holds.
std::string oneLineStamp(const std::string& stampText)
{
    std::string line;
    for (std::size_t i = 0; i < stampText.size(); ++i) {
        const char c = stampText[i];
        if (c == '\r' && i + 1 < stampText.size() && stampText[i + 1] == '\n') continue;
        line += c == '\r' || c == '\n' ? '|' : c;
    }
    const std::size_t room = kMaxLineBytes - kTimeFieldsBytes - 2;
    if (line.size() > room) line.resize(room);
    return line;
}

bool readSource(const std::string& sourceStdPath, const std::string& resultStdPath, std::string& bytes)
{
    if (readFileBytes(sourceStdPath, bytes)) return true;
    showTempFileError();
    removeFile(resultStdPath);
    return false;
}

bool writeResult(const std::string& resultStdPath, const std::string& bytes)
{
    File result(resultStdPath, "wb");
    if (result && result.write(bytes) && std::fflush(result.get()) == 0) return true;
    result.close();
    showTempFileError();
    removeFile(resultStdPath);
    return false;
}

}  // namespace

void addStampAtEnd(const std::string& sourceStdPath, const std::string& resultStdPath,
                   const std::string& givenText, int report)
{
    const std::string stampText = oneLineStamp(givenText);
    appState().outputModified = 0;
    std::string bytes;
    if (!readSource(sourceStdPath, resultStdPath, bytes)) return;
    const StampGaps gaps = stampGaps();
    int newStart = gaps.afterStart;
    if (!bytes.empty()) {
        const StandardLine last = parseStandardLine(bytes.substr(lastLineStart(bytes)));
        if (withoutLineEnd(last.text) == stampText) {
            if (report == 1) announcePresent(stampText, kTextStampAtEndExists);
            writeResult(resultStdPath, bytes);
            return;
        }
        const long long start = last.end != 0 ? static_cast<long long>(last.end) + gaps.afterEnd
                                               : static_cast<long long>(last.start) + gaps.afterStart;
        newStart = start > kMaxStandardValue ? kMaxStandardValue : static_cast<int>(start);
        if (bytes.back() != '\n') bytes += "\r\n";
    }
    bytes += formatStandardLine(newStart, 0, stampText + "\r\n");
    if (writeResult(resultStdPath, bytes)) appState().outputModified = 1;
}

void addStampAtStart(const std::string& sourceStdPath, const std::string& resultStdPath,
                     const std::string& givenText, int report)
{
    const std::string stampText = oneLineStamp(givenText);
    appState().outputModified = 0;
    std::string bytes;
    if (!readSource(sourceStdPath, resultStdPath, bytes)) return;
    const std::string ownRecord = formatStandardLine(0, 0, stampText) + "\r\n";
    const std::size_t firstLineEnd = bytes.find('\n');
    const std::string firstLine = bytes.substr(0, firstLineEnd == std::string::npos ? bytes.size() : firstLineEnd + 1);
    const StandardLine first = parseStandardLine(firstLine);
    std::string result;
    if (bytes.empty() || first.start > stampGaps().ownRecordAfter) {
        result = ownRecord + bytes;
    } else if (firstDisplayLineIs(first.text, stampText)) {
        if (report == 1) announcePresent(stampText, kTextStampAtStartExists);
        writeResult(resultStdPath, bytes);
        return;
    } else if (kTimeFieldsBytes + stampText.size() + 1 + first.text.size() > kMaxLineBytes) {
        // Merged, the first line would pass what the line rule reads back.
        result = ownRecord + bytes;
    } else {
        // The merged record starts at 0 and keeps the first record's end.
        result = formatStandardLine(0, first.end, stampText) + "|" + bytes.substr(kTimeFieldsBytes);
    }
    if (writeResult(resultStdPath, result)) appState().outputModified = 1;
}

std::string stampTextForSource(const std::string& languageText)
{
    return appState().sourceEncoding.isUnicode() ? utf8FromCodePage(languageText, textCodePage()) : languageText;
}

void applyAutoStamp(const std::string& stdPath)
{
    if (configInt("STOPKA_AUTO") == 0) return;
    AppState& state = appState();
    const int savedModified = state.outputModified;
    const std::string scratch = state.outputStandardFile1 + "_TEMP_STOPKA";
    const int selection = configInt("STOPKA_SELECTION");
    const std::string endText = stampTextForSource(configGet("STOPKA_KONIEC"));
    const std::string startText = stampTextForSource(configGet("STOPKA_POCZATEK"));
    if (selection == 2 || selection == 3) {
        addStampAtEnd(stdPath, scratch, endText, 0);
        if (state.outputModified) copyFileOver(scratch, stdPath);
    }
    if (selection == 1 || selection == 3) {
        addStampAtStart(stdPath, scratch, startText, 0);
        if (state.outputModified) copyFileOver(scratch, stdPath);
    }
    removeFile(scratch);
    state.outputModified = savedModified;
}
