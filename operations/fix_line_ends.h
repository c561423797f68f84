// Repair of line ends damaged by a binary-mode transfer: a lone line feed
// becomes CR LF.
#pragma once

#include <string>

// Copies `subtitlePath` over appState().outputPath (with a final line end),
// then rewrites the copy with every lone LF turned into CR LF, through the
// scratch file "_LSv1_0__TEMP2_FILE_BADENTERS.tmp" in the temp folder, under
// the operation frame (progress by bytes). Status text 0054 and
// outputModified 1 when a line end was repaired, text 0025 and
// outputModified 0 otherwise. A line longer than 999 bytes is read in
// pieces; only a real line feed is ever repaired, so no CR is put inside
// text. The whole file is repaired, however many lines it has. A Unicode
// file is repaired in its text and written back in its encoding (UTF-16
// stays UTF-16, a mark stays); UTF-32 and UTF-16 without a mark are refused
// (text 0045 and the cause) and nothing is made.
void fixLineEnds(const std::string& subtitlePath);

// The quick scan at open: 0 when the first line of the text ends in CR LF
// or the text has no line feed at all, -1 when it ends in a lone LF or the
// file cannot be opened (after text 0046 / 0044).
int checkLineEnds(const std::string& path);
