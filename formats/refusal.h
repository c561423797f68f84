// Why a subtitle file is refused. Every refusal shows text 0045 "Invalid
// file format !" and below it one line that names the cause and, where there
// is one, the way out; the command line prints the same lines.
#pragma once

#include <string>
#include <vector>

#include "formats/format_handler.h"
#include "platform/platform.h"

// The causes a refusal can name; the command line adds its own way out for
// some of them.
enum class RefusalCause {
    None,
    ByteOrderMark,       // UTF-32 text (with its mark)
    Utf16WithoutMark,    // UTF-16 text that does not begin with its mark
    LfLineEnds,          // would be recognised with CR LF line ends
    BlankFirstLine,
    LongFirstCounter,    // an SRT file whose first counter has two or more digits
    UnknownOpening,      // none of the above: the first line is quoted
    SsaVersion4Plus,     // an SSA v4+ (ASS) script
    SsaEventLayout,      // a "Dialogue:" line not in the SSA v4 positions
    SsaFormatLine,       // the events' Format line is not the SSA v4 one
    NothingRead,         // no subtitle in the file
};

struct Refusal {
    RefusalCause cause = RefusalCause::None;
    std::string text;  // the cause's line(s), in the language file's words
};

// A language text with its "%d" and "%s" place holders filled in order.
std::string textWith(int id, const std::vector<std::string>& values);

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
