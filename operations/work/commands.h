// What follows each command dialog: the command's work function, the
// automatic stamp-line on its result and the write of the result in the
// source's format (or the chosen one). The dialogs and sublira-cli call these same functions; each
// leaves outputModified at 1 when outputPath holds a result. The source is
// appState().sourceReader, read into standardFile1 by the open command.
#pragma once

#include <string>
#include <vector>

#include "formats/ssa_header.h"
#include "operations/work/auto_sync/align_records.h"
#include "operations/work/lengthen_short_lines.h"
#include "operations/work/synchronize_times.h"

// Move time: every start and end by `shift` units of the source.
void runMoveTime(int shift);
// Synchronize: the straight line through (firstOld, firstNew) and
// (secondOld, secondNew).
void runSynchronize(int firstOld, int firstNew, int secondNew, int secondOld);
// Synchronize by any number of points: (old start, new start) pairs, at
// least two with different old starts; piecewise linear between them.
void runSynchronizeByPoints(const std::vector<SyncTimePoint>& points);
// Automatic synchronization to a reference subtitle file or the film's
// sound; the result keeps the finer digits (milliseconds, hundredths) of
// formats that have them. Returns what was found (empty when nothing was).
std::vector<std::string> runAlign(const AlignRequest& request);
// Convert into `targetFormat` with `frameRate` as the conversion factor
// (1.0 when neither side counts frames); `ssa` is stored and written as the
// header when the target is SSA. A MicroDVD source's frame-rate line
// ("{1}{1}23.976") is left out of any other target.
void runConvert(int targetFormat, float frameRate, const SsaOutputSettings& ssa);
// Repair of the line order.
void runSortByStart();
// Repair of too quickly disappearing subtitles; the default settings add the
// automatic stamp-line, the advanced ones do not.
void runLengthenShortLines(const LengthenSettings& settings, bool stamp);
// Stamp-line: the end line, the beginning line or both (an empty text is not
// added).
void runAddStampLines(const std::string& startText, const std::string& endText);

// Writes outputStandardFile1 in the source's format into outputPath when the
// work left a result, after the automatic stamp-line when `stamp`.
void writeResultInSourceFormat(bool stamp);
