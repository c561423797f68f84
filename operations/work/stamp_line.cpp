#include "operations/work/stamp_line.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "core/app_state.h"
#include "core/code_pages.h"
#include "core/config_store.h"
#include "core/language_texts.h"
#include "core/messages.h"
#include "core/operation_frame.h"
#include "core/text_ids.h"
#include "formats/encoded_files.h"
#include "formats/frame_rate_record.h"
#include "formats/reader_frame.h"
#include "formats/standard_file.h"
#include "operations/work/work_files.h"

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
    showMessage(nullptr, shown + "\n\n" + text(textId), kTextWarningCaption, Icon::Warning, Buttons::Ok);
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

// Display lines a subtitle keeps in every format: the SubRip and SubViewer 2
// readers take five text lines of a record.
constexpr std::size_t kMaxDisplayLines = 5;

std::size_t displayLines(const std::string& text)
{
    const std::string body = withoutLineEnd(text);
    return 1 + static_cast<std::size_t>(std::count(body.begin(), body.end(), '|'));
}

// A stamp is one subtitle in whatever format it is written: its line breaks
// and "|" separate its display lines; an empty display line (which ends a
// SubRip subtitle) is left out; a display line that a reader could take for
// a time line, or one past the fifth, continues the line before it after a
// blank instead of starting a line of its own; control bytes become blanks;
// and it is cut to what one standard line holds.
std::string oneSubtitleStamp(const std::string& stampText)
{
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < stampText.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(stampText[i]);
        if (c == '\r' && i + 1 < stampText.size() && stampText[i + 1] == '\n') continue;
        if (c == '\r' || c == '\n' || c == '|')
            lines.emplace_back();
        else
            lines.back() += c < 0x20 && c != '\t' ? ' ' : static_cast<char>(c);
    }
    std::vector<std::string> kept;
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        if (!kept.empty() && (looksLikeTimeLine(line) || kept.size() == kMaxDisplayLines))
            kept.back() += ' ' + line;
        else
            kept.push_back(line);
    }
    std::string stamp;
    for (const std::string& line : kept) stamp += (stamp.empty() ? "" : "|") + line;
    const std::size_t room = kMaxLineBytes - kTimeFieldsBytes - 2;
    if (stamp.size() > room) stamp.resize(room);
    return stamp;
}

// The first line of `bytes`, its line end included (all of `bytes` when it
// has none).
std::string firstLineOf(std::string_view bytes)
{
    const std::size_t lineFeed = bytes.find('\n');
    return std::string(bytes.substr(0, lineFeed == std::string_view::npos ? bytes.size() : lineFeed + 1));
}

// A MicroDVD file's frame-rate line ("{1}{1}23.976") stays its first line:
// it is returned (with a line end), `skip` receiving its length in `bytes`,
// and the stamp goes to the subtitles after it. Empty when the file
// declares no rate.
std::string frameRateLineOf(const std::string& bytes, std::size_t& skip)
{
    skip = 0;
    if (!sourceIsFrameBased()) return std::string();
    std::string line = firstLineOf(bytes);
    if (!isFrameRateRecord(parseStandardLine(line))) return std::string();
    skip = line.size();
    if (line.back() != '\n') line += "\r\n";
    return line;
}

bool readSource(const std::string& sourceStdPath, const std::string& resultStdPath, std::string& bytes)
{
    if (readFileBytes(sourceStdPath, bytes)) return true;
    showTempFileError();
    removeFile(resultStdPath);
    return false;
}

// Writes the pieces one after another: the file is never joined in memory.
bool writeResult(const std::string& resultStdPath, std::initializer_list<std::string_view> pieces)
{
    File result(resultStdPath, "wb");
    bool written = static_cast<bool>(result);
    for (const std::string_view piece : pieces)
        written = written && std::fwrite(piece.data(), 1, piece.size(), result.get()) == piece.size();
    if (written && std::fflush(result.get()) == 0) return true;
    result.close();
    showTempFileError();
    removeFile(resultStdPath);
    return false;
}

}  // namespace

void addStampAtEnd(const std::string& sourceStdPath, const std::string& resultStdPath, const std::string& givenText,
                   int report)
{
    const std::string stampText = oneSubtitleStamp(givenText);
    appState().outputModified = 0;
    std::string bytes;
    if (!readSource(sourceStdPath, resultStdPath, bytes)) return;
    const StampGaps gaps = stampGaps();
    int newStart = gaps.afterStart;
    if (!bytes.empty()) {
        const StandardLine last = parseStandardLine(bytes.substr(lastLineStart(bytes)));
        if (withoutLineEnd(last.text) == stampText) {
            if (report == 1) announcePresent(stampText, kTextStampAtEndExists);
            writeResult(resultStdPath, {bytes});
            return;
        }
        const long long start = last.end != 0 ? static_cast<long long>(last.end) + gaps.afterEnd
                                              : static_cast<long long>(last.start) + gaps.afterStart;
        newStart = start > kMaxStandardValue ? kMaxStandardValue : static_cast<int>(start);
    }
    const char* lastLineEnd = !bytes.empty() && bytes.back() != '\n' ? "\r\n" : "";
    if (writeResult(resultStdPath, {bytes, lastLineEnd, formatStandardLine(newStart, 0, stampText + "\r\n")}))
        appState().outputModified = 1;
}

void addStampAtStart(const std::string& sourceStdPath, const std::string& resultStdPath, const std::string& givenText,
                     int report)
{
    const std::string stampText = oneSubtitleStamp(givenText);
    appState().outputModified = 0;
    std::string bytes;
    if (!readSource(sourceStdPath, resultStdPath, bytes)) return;
    std::size_t rateLineBytes = 0;
    const std::string rateLine = frameRateLineOf(bytes, rateLineBytes);
    const std::string_view subtitles = std::string_view(bytes).substr(rateLineBytes);
    const std::string ownRecord = formatStandardLine(0, 0, stampText) + "\r\n";
    const std::string firstLine = firstLineOf(subtitles);
    const StandardLine first = parseStandardLine(firstLine);
    bool written = false;
    if (subtitles.empty() || first.start > stampGaps().ownRecordAfter) {
        written = writeResult(resultStdPath, {rateLine, ownRecord, subtitles});
    } else if (firstDisplayLineIs(first.text, stampText)) {
        if (report == 1) announcePresent(stampText, kTextStampAtStartExists);
        writeResult(resultStdPath, {rateLine, subtitles});
        return;
    } else if (kTimeFieldsBytes + stampText.size() + 1 + first.text.size() > kMaxLineBytes ||
               displayLines(stampText) + displayLines(first.text) > kMaxDisplayLines) {
        // Merged, the first subtitle would pass what the line rule reads
        // back, or hold more display lines than every format keeps.
        written = writeResult(resultStdPath, {rateLine, ownRecord, subtitles});
    } else {
        // The merged record is a new subtitle: it starts at 0, keeps the
        // first record's end and has no source event of its own.
        written = writeResult(resultStdPath, {rateLine, formatStandardLine(0, first.end, stampText + "|" + first.text),
                                              subtitles.substr(firstLine.size())});
    }
    if (written) appState().outputModified = 1;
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
