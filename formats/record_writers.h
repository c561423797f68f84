// Each format's record rule for the writer frame: a pure function from one
// (already converted) standard record to the bytes of that record in the
// format, or no value when the record is out of the format's range. The
// rules live beside their format's write() in formats/<format>_writer.cpp.
#pragma once

#include <string>

#include "formats/format_handlers.h"
#include "formats/writer_frame.h"

// "00:00:00:" clock formats, start only, tenths dropped; hour limit 99 / 9.
RecordBytes clock2Record(const StandardLine& record);
RecordBytes clock1Record(const StandardLine& record);
// The shared shape of the two: hours padded to `hourWidth` digits (followed by ":"),
// two-digit minutes and seconds each followed by ":", then the text.
RecordBytes clockRecord(const StandardLine& record, int hourLimit, int hourWidth);

// "[start][end]" (MPL2, tenths) and "{start}{end}" (MicroDVD, frames); an
// end of 0 or below leaves the second pair empty. Out of range when a value
// is below 0 or past 9,999,999, which the readers would refuse.
RecordBytes mpl2Record(const StandardLine& record);
RecordBytes microDvdRecord(const StandardLine& record);
// The shared shape of the two: open, start, close, open, end (if any), close.
RecordBytes bracketedRecord(const StandardLine& record, char open, char close);

// SubRip: `number` is the counter written before the times (1 for the first
// record written); "|" in the text becomes a line break.
RecordBytes srtRecord(const StandardLine& record, int number);

// SubViewer 2: "hh:mm:ss.hh,hh:mm:ss.hh", the text, an empty line.
RecordBytes subViewer2Record(const StandardLine& record);
std::string subViewer2BuiltInHeader();

// SubViewer 1: "[hh:mm:ss]" and the text on the next line.
RecordBytes subViewer1Record(const StandardLine& record);
extern const char* const kSubViewer1BuiltInHeader;
extern const char* const kSubViewer1ClosingLines;

// SSA: one "Dialogue:" event. With `extra` (the event the reader kept) the
// source's own Marked value and fields from Style on are written and only
// the times come from the record; without it the NORMAL style and the
// record's text with "|" turned into "\n".
RecordBytes ssaRecord(const StandardLine& record, const SsaEventExtra* extra);
// The record's text for an SSA event: "|" becomes backslash + "n"; the
// result, line end included, holds at most 999 bytes (the text is cut
// before its line end, never inside a "\n", nor inside a character of a
// UTF-8 text: `utf8`).
std::string ssaEventText(const std::string& text, bool utf8 = false);
std::string ssaBuiltInHeader();
