// Stamp-lines: an extra subtitle (a credit line) at the beginning or the end
// of a standard file, added once from the stamp-line dialog or automatically
// before every command.
#pragma once

#include <string>

// resultStdPath := sourceStdPath with a record "start|0000000|stampText"
// appended, start being the last record's end + 10 TPOS (25 frames), or,
// when that record has no end time, its start + 40 TPOS (100 frames). A
// file of one record treats it as the last one; an empty file gets the
// stamp at 40 TPOS (100 frames). When the last record's text already equals
// stampText the result is an unchanged copy and, with report 1, a beep and
// text 0375 tell the user. outputModified 1 only when the stamp was added.
void addStampAtEnd(const std::string& sourceStdPath, const std::string& resultStdPath,
                   const std::string& stampText, int report);

// The same for the beginning: when the first record starts after 20 TPOS
// (50 frames) the stamp becomes a record of its own at 0000000|0000000|;
// otherwise it becomes the first display line of the first record, which
// then starts at 0 and keeps its end; when the merged line would pass 999
// bytes the stamp becomes a record of its own instead. Line breaks in
// stampText become "|", so a stamp is always one record. A first display line that already equals
// stampText is not stamped again (text 0374 with report 1). An empty file
// gets the stamp as its only record.
void addStampAtStart(const std::string& sourceStdPath, const std::string& resultStdPath,
                     const std::string& stampText, int report);

// A text in the language's code page (a stored stamp-line, the proposed
// text 0385) as the source's text is held: UTF-8 for a Unicode source,
// unchanged for an ANSI one.
std::string stampTextForSource(const std::string& languageText);

// The automatic step: with STOPKA_AUTO on, adds the stored stamp-lines to
// `stdPath` in place as STOPKA_SELECTION says (1 beginning, 2 end, 3 both,
// the end first), in the source's encoding. Leaves outputModified as it
// found it.
void applyAutoStamp(const std::string& stdPath);
