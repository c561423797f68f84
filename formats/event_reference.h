// The reference a standard record carries to the source event it came from.
// An SSA source keeps each "Dialogue:" line's style, name, margins, effect and
// text in its handler's event table; the record of that event carries the
// event's number at the front of its text, between two record-separator
// bytes (0x1E): "0000015|0000040|\x1E" "12\x1E" "text". Every command that
// moves, reorders, joins or splits records keeps the reference with the
// record, so the writer finds the record's own event wherever it stands. The
// records of every other format carry none, and their standard lines are as
// they always were.
#pragma once

#include <string>

constexpr int kNoEvent = -1;
constexpr char kEventMark = '\x1E';

// The reference for event `event` (0 or more), to stand at the front of a
// record's text; empty for kNoEvent.
std::string eventReference(int event);

// Splits a reference off the front of `text`: the event number, or kNoEvent
// when the text does not begin with a complete reference (then `text` is left
// whole).
int takeEventReference(std::string& text);

// A text that is to stand in a standard line without a reference of its own:
// a leading mark byte (which a source text may hold) becomes a space, so that
// the text can never be taken for a reference.
std::string withoutLeadingMark(std::string text);
