// A correctly timed subtitle file of the same film as the reference, in any
// of the formats Sublira reads: its lines' times in milliseconds.
#pragma once

#include <string>
#include <vector>

#include "operations/work/auto_sync/reference_signal.h"

// Reads `path` the way the open command reads a source, but into work files
// of its own, so the source's standard file, header and result stay as
// they are. Line ends of another kind are first repaired in a copy after
// the open command's question (text 0354). `frameRate` converts the frames of a
// MicroDVD reference that declares no rate (0: 25 frames a second, with a
// notice). False after the user has been told why it cannot be read.
bool readSubtitleReference(const std::string& path, double frameRate, std::vector<TimedSpan>& lines);

// Copies `from` to `to` with every line end made CR LF (a lone LF, a CR
// alone, a doubled CR before an LF); false when either file cannot be
// opened or written.
bool copyWithCrLf(const std::string& from, const std::string& to);
