// Why a subtitle file is refused. Every refusal shows text 0045 "Invalid
// file format !" and below it one line that names the cause and, where there
// is one, the way out; the command line prints the same lines.
#pragma once

#include <string>
#include <vector>

#include "core/language_texts.h"
#include "formats/format_handler.h"
#include "platform/platform.h"

// The causes a refusal can name; the command line adds its own way out for
// some of them.
enum class RefusalCause {
    None,
    ByteOrderMark,     // UTF-32 text (with its mark)
    Utf16WithoutMark,  // UTF-16 text that does not begin with its mark
    LfLineEnds,        // would be recognised with CR LF line ends
    CrLineEnds,        // lines ended by CR alone, in the whole file or here and there
    NegativeTime,      // a time line with a time before 0:00:00
    BlankFirstLine,
    LongFirstCounter,  // an SRT file whose first counter has two or more digits
    UnknownOpening,    // none of the above: the first line is quoted
    SsaVersion4Plus,   // an SSA v4+ (ASS) script
    SsaEventLayout,    // a "Dialogue:" line not in the SSA v4 positions
    SsaFormatLine,     // the events' Format line is not the SSA v4 one
    NothingRead,       // no subtitle in the file
};

struct Refusal {
    RefusalCause cause = RefusalCause::None;
    std::string text;  // the cause's line(s), in the language file's words
};

// Where a refusal of damaged line ends sends the user: the program's repair
// dialog (the default) or sublira-cli fix-line-ends.
enum class LineEndRepair { RepairDialog, CommandLine };
void setLineEndRepair(LineEndRepair where);
// The cause's line for lines ending in LF only (text 0302 or 0422), and for
// line `lineNumber` ending in CR alone (text 0420 or 0421).
std::string lfLineEndsText();
std::string crLineEndsText(int lineNumber);
// The cause's line for line `lineNumber`, a time line with a negative time
// (text 0423; the line is quoted without its line end, cut to 60 bytes).
std::string negativeTimeText(int lineNumber, const std::string& line);

// True when a CR stands inside the line: one followed by a byte other than
// CR or LF. The CRs before a line's LF are its line end.
bool hasCarriageReturnInside(const std::string& line);

// The encoding a byte-order mark at the start of `bytes` names ("UTF-8",
// "UTF-16", "UTF-32"), or empty.
std::string byteOrderMarkName(const std::string& bytes);
// True when the bytes read as mostly-ASCII UTF-16 without a mark: zero
// bytes on (nearly) every other place.
bool looksLikeUtf16WithoutMark(const std::string& bytes);
// The refusal of text of two or four bytes a character that the program
// does not read (UTF-32, UTF-16 without its mark); cause None otherwise.
Refusal wideTextRefusal(const std::string& openingBytes);

// Why a file whose opening bytes match no format is refused: its first
// bytes (up to a kilobyte) give the most useful cause. `decide` is format
// detection's decision on opening bytes, asked again of the bytes with CR LF
// line ends.
Refusal refusalOfOpening(const std::string& openingBytes, SubtitleFormat (*decide)(const std::string& bytes));

// Shows the refusal box: caption 0044, text 0045 and the cause, error icon.
// The cause is kept for lastRefusal().
void showRefusal(WindowHandle owner, const Refusal& refusal);
// The cause of the last refusal shown; None after forgetRefusal().
RefusalCause lastRefusal();
void forgetRefusal();
