// The eight subtitle formats in one table: code, name, the label of the
// format radio buttons, the handler's fields and its factory. The
// constructors, createHandler and every list of formats come from it.
#pragma once

#include <memory>
#include <string>

#include "formats/format_handler.h"

struct FormatEntry {
    SubtitleFormat code;
    const char* name;   // as the command line spells it, e.g. "Srt"
    const char* label;  // the radio-button label, inner blanks included
    int linesPerRecord;
    int frameBased;
    int hasEndTimes;
    std::unique_ptr<FormatHandler> (*make)();
};

constexpr int kFormatCount = 8;

// The entry of `code`, or null for a code outside 1..8.
const FormatEntry* findFormat(int code);
// The label and name of `code`; the empty text for a code outside 1..8.
const char* formatLabel(int code);
const char* formatName(int code);
// The code whose name matches (letter case ignored), 0 when none does.
int formatCodeByName(const std::string& name);
