/*
 * Proposes a result's file name from a path and an extension, the format being detected from the
 * file's opening text.
 */
#include "formats/result_file_name.h"

#include "formats/detect_format.h"
#include "formats/format_handler.h"

const char* resultExtension(int format)
{
    switch (format) {
    case Srt: return "srt";
    case Ssa: return "ssa";
    case MicroDvd:
    case SubViewer1:
    case SubViewer2: return "sub";
    default: return "txt";
    }
}

std::string nameWithExtension(const std::string& sourcePath, const std::string& extension)
{
    // Without a separator, npos + 1 wraps to 0 and the whole path is the name.
    const std::size_t nameStart = sourcePath.find_last_of("\\/:") + 1;
    const std::size_t dot = sourcePath.find_last_of('.');
    // A dot in a folder name or opening the file name starts no extension: ".srt" becomes
    // ".srt.ssa".
    const bool hasExtension = dot != std::string::npos && dot >= nameStart && dot > nameStart;
    return (hasExtension ? sourcePath.substr(0, dot) : sourcePath) + "." + extension;
}

int resultFormat(const std::string& path)
{
    return formatOfOpeningBytes(openingTextOfFile(path));
}
