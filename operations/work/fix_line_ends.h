// Repair of line ends damaged by a binary-mode transfer: a lone line feed
// becomes CR LF.
#pragma once

#include <string>

// Copies `subtitlePath` over appState().outputPath (with a final line end),
// then rewrites the copy with every line end as CR LF: a lone LF, a CR alone
// (a file whose lines end in CR, or a mixed one) and a doubled CR before an
// LF, through the scratch file "_LSv1_0__TEMP2_FILE_BADENTERS.tmp" in the
// temp folder, under the operation frame (progress by bytes). Status text
// 0054 and outputModified 1 when a line end was repaired, text 0025 and
// outputModified 0 otherwise. Bytes other than line ends are never changed,
// and the whole file is repaired, however many lines it has. A Unicode file
// is repaired in its text and written back in its encoding (UTF-16 stays
// UTF-16, a mark stays); UTF-32 and UTF-16 without a mark are refused (text
// 0045 and the cause) and nothing is made.
void fixLineEnds(const std::string& subtitlePath);

// How the first line of a file's text ends.
enum class FirstLineEnd {
    CrLf,
    LfAlone,     // LF without CR before it
    CrAlone,     // CR followed by anything but LF
    None,        // no line end at all
    Unreadable,  // the file cannot be opened
};
FirstLineEnd firstLineEnd(const std::string& path);

// The quick scan at open: 0 when the first line of the text ends in CR LF or
// the text has no line end at all, -1 when it ends in a lone LF or a CR
// alone, or the file cannot be opened (after text 0046 / 0044).
int checkLineEnds(const std::string& path);
