// The work of the join and split commands once their dialogs have the
// amount: the times proposed to the user, the amount from clock values,
// and the sequences of shifts, stamp-lines and writes.
#pragma once

#include <string>

#include "platform/platform.h"

// The reference times the dialogs propose, in the standard file's unit:
// join: the start of the last record of standardFile1; split: the start of
// the record before `firstSecondRecord` (the last of the first part). 0 when
// there is no such record (an empty file, or one that cannot be opened).
int joinReferenceTime();
int splitReferenceTime(int firstSecondRecord);

// The first record of the second part for the selected source line: the
// line itself for one-line-per-record formats, otherwise the number of
// records that begin within the first `selectedLine` lines of the source.
// Below 1 (nothing to split off, or the source cannot be read) the split
// dialog closes.
int splitRecordIndex(int selectedLine);

// ((hours × 60 + minutes) × 60 + seconds) × 10 TPOS; a time past the int
// range (edit boxes take any number) gives the nearest int.
int clockAmountInTpos(int hours, int minutes, int seconds);
// The same time in frames at `framesPerSecond`, truncated toward zero and
// held within int likewise (the dialog refuses a rate that is not above 0
// with text 0074 / 0073).
int clockAmountInFrames(int hours, int minutes, int seconds, double framesPerSecond);
// `tenths` of a second in frames at `framesPerSecond`, by the same rule: a
// whole number of seconds gives what clockAmountInFrames gives for it.
int tenthsInFrames(long long tenths, double framesPerSecond);

// Whether the file at `secondPath` may be joined to the source: two ANSI
// files, or two Unicode files (the second one's text is then written in the
// first one's encoding, never a mix). Otherwise a box owned by `owner` names
// both encodings (text 0485, caption 0052) and the answer is false.
bool secondSourceEncodingJoins(WindowHandle owner, const std::string& secondPath);

// standardFile2 moved later by `amount` and appended to standardFile1; the
// result, after the automatic stamp-line, is written in the source's format
// to outputPath. outputModified 1 when there is a result.
void joinFiles(int amount);

// standardFile1 cut before record `firstSecondRecord`: the first part (after
// the automatic stamp-line) is written to outputPath, the second, moved
// earlier by `amount` and stamped, to output2Path with that record's index
// as its first record index. outputModified and output2Modified 1 when both
// parts were written.
void splitFile(int firstSecondRecord, int amount);
