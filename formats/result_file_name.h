// The name a save proposes for a result: the source's name with the
// extension of the result's own format.
#pragma once

#include <string>

// "srt" for SRT, "ssa" for SSA, "sub" for MicroDVD and the two SubViewer
// formats, "txt" for the others (and for a file in no known format).
const char* resultExtension(int format);

// `sourcePath` (a Windows path) with its file name's extension replaced by
// `extension`, or the extension added when the name has none.
std::string nameWithExtension(const std::string& sourcePath, const std::string& extension);

// The format of the result file at `path`, from its first bytes; 0 when it
// cannot be read or matches no format. Shows nothing.
int resultFormat(const std::string& path);
