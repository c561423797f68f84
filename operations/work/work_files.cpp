#include "operations/work/work_files.h"

#include "core/text_ids.h"
#include "formats/refusal.h"

#include "core/app_state.h"
#include "formats/format_handler.h"

void WorkPair::write(const std::string& bytes)
{
    if (!output.write(bytes)) writeFailed = true;
}

bool WorkPair::close()
{
    if (output && std::fflush(output.get()) != 0) writeFailed = true;
    input.close();
    output.close();
    return !writeFailed;
}

bool openWorkPair(const std::string& inputPath, const std::string& outputPath, WorkPair& files)
{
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
    StandardLine record;
    while (static_cast<int>(records.size()) < limit && reader.next(record)) records.push_back(record);
    if (static_cast<int>(records.size()) == limit && reader.next(record))
        reportCut(textWith(kTextRecordsPastLimit, {std::to_string(limit)}));
    return records;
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
    return text.size() >= 2 && text[text.size() - 2] == '\r' ? 2 : 1;
}

std::string withoutLineEnd(const std::string& text)
{
    return text.substr(0, text.size() - lineEndLength(text));
}

bool sourceIsFrameBased()
{
    const FormatHandler* handler = appState().sourceReader;
    return handler && handler->frameBased;
}
