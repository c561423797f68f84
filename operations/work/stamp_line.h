// Stamp-lines: an extra subtitle (a credit line) at the beginning or the end
// of a standard file, added once from the stamp-line dialog or automatically
// to every command's result.
#pragma once

#include <string>

// resultStdPath := sourceStdPath with a record "start|0000000|stampText"
// appended, start being the last record's end + 10 TPOS (25 frames), or,
// when that record has no end time, its start + 40 TPOS (100 frames). A
// file of one record treats it as the last one; an empty file gets the
// stamp at 40 TPOS (100 frames). When the last record's text already equals
// stampText the result is an unchanged copy and, with report 1, a beep and
// text 0375 tell the user. outputModified 1 only when the stamp was added.
void addStampAtEnd(const std::string& sourceStdPath, const std::string& resultStdPath, const std::string& stampText,
                   int report);

// The same for the beginning: when the first record starts after 20 TPOS
// (50 frames) the stamp becomes a record of its own at 0000000|0000000|;
// otherwise it becomes the first display line of the first record, which
// then starts at 0, keeps its end and, being a new subtitle, refers to no
// source event; when the merged line would pass 999 bytes or five display
// lines the stamp becomes a record of its own instead. A first display line
// that already equals stampText is not stamped again (text 0374 with report
// 1). An empty file gets the stamp as its only record. A MicroDVD file's
// frame-rate line stays the first line, the stamp going to the subtitles
// after it.
//
// Both functions make the stamp one subtitle in every format, whatever it
// holds: line breaks and "|" separate its display lines, but an empty display
// line is left out, and one that a reader could take for a time line (or one
// past the fifth) continues the line before it; control bytes become blanks.
void addStampAtStart(const std::string& sourceStdPath, const std::string& resultStdPath, const std::string& stampText,
                     int report);

// A text in the language's code page (a stored stamp-line, the proposed
// text 0385) as the source's text is held: UTF-8 for a Unicode source,
// unchanged for an ANSI one.
std::string stampTextForSource(const std::string& languageText);

// The automatic step: with STOPKA_AUTO on, adds the stored stamp-lines to
// `stdPath` (a command's result, never the source's standardFile1) in place
// as STOPKA_SELECTION says (1 beginning, 2 end, 3 both, the end first), in
// the source's encoding. Leaves outputModified as it found it.
void applyAutoStamp(const std::string& stdPath);
