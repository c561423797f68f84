// What an alignment found, in the language file's words: the frame-rate
// ratio, where each block begins and its offset, and the confidence. The
// command line prints these lines; the program shows them as the progress
// window's last status.
#pragma once

#include <string>
#include <vector>

#include "operations/work/auto_sync/alignment.h"

// `firstNumber` is the number (from 1) of the file's first aligned line, as
// 'sublira-cli read' counts them (2 after a MicroDVD frame-rate line);
// `lineStarts` the lines' starts in ms, for the time each block begins.
std::vector<std::string> alignmentSummary(const Alignment& alignment, int firstNumber,
                                          const std::vector<double>& lineStarts);

// The summary for the progress window's status, which holds six lines: the
// ratio, at most four block lines (the first two, "...", the last), the
// confidence, joined by line breaks.
std::string shortSummary(const std::vector<std::string>& summary);

// The ratio as shown: six decimals, with the frame rates it stands for when
// it is one of the usual ones ("1.042709 (25/23.976)").
std::string ratioText(double ratio);
// "+7.300", "-12.600": seconds with three decimals and a sign.
std::string offsetText(double milliseconds);
// "1:02:03.456"
std::string clockText(double milliseconds);
// "97 %"
std::string percentText(double share);
