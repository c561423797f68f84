/*
 * Reads a second subtitle file into timed spans without disturbing the open source. The file is
 * repaired into a copy if its line ends need it, its format is detected, and that format's handler
 * writes it to a temporary standard file. The records read back from there get their times in
 * milliseconds with the help of the readable file. Two guard objects hold the temporary state: one
 * removes the work files, the other swaps the application's paths and puts them back, whichever
 * way the read ends.
 */
#include "operations/work/auto_sync/subtitle_reference.h"

#include <memory>

#include "core/app_state.h"
#include "core/messages.h"
#include "core/operation_frame.h"
#include "core/text_ids.h"
#include "formats/detect_format.h"
#include "formats/encoded_files.h"
#include "formats/format_handler.h"
#include "formats/frame_rate_record.h"
#include "formats/refusal.h"
#include "formats/standard_file.h"
#include "operations/work/auto_sync/fine_times.h"
#include "operations/work/fix_line_ends.h"
#include "operations/work/synchronize_times.h"

namespace {

constexpr double kAssumedFrameRate = 25.0;

// While a reference is read, the reader's work copy and the header it
// captures go to files of the reference's own; the source's come back after.
class ReferenceWorkFiles {
public:
    ReferenceWorkFiles()
        : standard(workFilePath("\\_SL_TMP_REFERENCE_STANDARD.tmp")),
          copy(workFilePath("\\_SL_TMP_REFERENCE_COPY.tmp")),
          repaired(workFilePath("\\_SL_TMP_REFERENCE_CRLF.tmp"))
    {
    }
    // Runs on each way out of the read, so some of these files may never have been made.
    ~ReferenceWorkFiles()
    {
        for (const std::string* path : {&standard, &copy, &repaired, &header}) removeFile(*path);
    }
    // A copy's destructor would remove files the first object still uses.
    ReferenceWorkFiles(const ReferenceWorkFiles&) = delete;
    ReferenceWorkFiles& operator=(const ReferenceWorkFiles&) = delete;

    const std::string standard;
    const std::string copy;
    const std::string repaired;
    const std::string header = workFilePath("\\_SL_TMP_REFERENCE_HEADER.tmp");
};

// Points the application's output path and header file at the reference's files for as long as it
// lives. The old values are saved in the initialiser list, before the body overwrites them.
class RedirectedWorkFiles {
public:
    RedirectedWorkFiles(const std::string& copy, const std::string& header)
        : outputPath_(appState().outputPath), headerFile_(appState().headerFile)
    {
        appState().outputPath = copy;
        appState().headerFile = header;
    }
    ~RedirectedWorkFiles()
    {
        appState().outputPath = outputPath_;
        appState().headerFile = headerFile_;
    }
    RedirectedWorkFiles(const RedirectedWorkFiles&) = delete;
    RedirectedWorkFiles& operator=(const RedirectedWorkFiles&) = delete;

private:
    std::string outputPath_;
    std::string headerFile_;
};

}  // namespace

bool copyWithCrLf(const std::string& from, const std::string& to)
{
    // The text's line ends (in UTF-16 a line feed is two bytes); the copy
    // holds the text as the program does, UTF-8 for a Unicode file.
    std::string bytes;
    FileEncoding encoding;
    if (!readHeldText(from, bytes, encoding)) return false;
    std::string repaired;
    // A lone line end grows by one byte; the spare sixteenth holds that without regrowth while
    // lines average sixteen bytes or more.
    repaired.reserve(bytes.size() + bytes.size() / 16);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char byte = bytes[i];
        if (byte != '\r' && byte != '\n') {
            repaired += byte;
            continue;
        }
        // CR LF, a lone LF, a CR alone and a doubled CR before an LF each
        // end one line.
        if (byte == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        else if (byte == '\r' && i + 2 < bytes.size() && bytes[i + 1] == '\r' && bytes[i + 2] == '\n')
            i += 2;
        // CR CR LF comes here once, but CR CR without a line feed comes twice and gives two line
        // ends. Two line feeds also give two, so blank lines survive.
        repaired += "\r\n";
    }
    File out(to, "wb");
    return out && out.write(repaired);
}

bool readSubtitleReference(const std::string& path, double frameRate, std::vector<TimedSpan>& lines)
{
    // Emptied first, so each failure below leaves the caller with no lines.
    lines.clear();
    ReferenceWorkFiles work;
    std::string readable = path;
    if (!fileExists(path)) {
        showTempFileError();
        return false;
    }
    if (checkLineEnds(path) == -1) {
        if (showTextMessage(nullptr, kTextRepairLineEnds, kTextWarningCaption, Icon::Warning, Buttons::YesNo) !=
            Answer::Yes)
            return false;
        if (!copyWithCrLf(path, work.repaired)) {
            showTempFileError();
            return false;
        }
        readable = work.repaired;
    }
    const int format = detectFormat(nullptr, readable);
    if (format == NotRecognised) return false;
    std::unique_ptr<FormatHandler> handler(createWriterHandler(format));
    if (!handler) return false;
    {
        // The block ends the redirection as soon as the handler is done, even when its read fails,
        // so the source's paths are back before anything else runs.
        RedirectedWorkFiles redirected(work.copy, work.header);
        if (handler->read(readable, work.standard) != 0) return false;
    }
    std::vector<StandardLine> records;
    if (readStandardLines(records, work.standard) < 0) return false;
    // One unit is a tenth of a second, unless the format counts frames: at 25 frames a second a
    // unit is 40 ms, and frame 250 falls at 10000 ms.
    double msPerUnit = 100.0;
    if (handler->frameBased) {
        double declared = 0;
        // A first record that declares the rate is no subtitle, so it leaves the list even when
        // its rate is of no use.
        if (!records.empty() && isFrameRateRecord(records.front(), &declared)) records.erase(records.begin());
        // The file's own rate goes before the caller's; the assumed one serves only when neither
        // is above zero.
        double rate = declared > 0 ? declared : frameRate;
        if (rate <= 0) {
            rate = kAssumedFrameRate;
            platform().notice(textWith(kTextAssumedFrameRate, {"25"}));
        }
        msPerUnit = 1000.0 / rate;
    }
    // An end before its start is raised to the start, so no span has a negative length: 5000 to
    // 4000 becomes 5000 to 5000.
    for (const FineSpan& span : fineRecordTimes(format, readable, records, msPerUnit))
        lines.push_back({span.start, span.end > span.start ? span.end : span.start});
    return true;
}
