#include "formats/record_writers.h"

#include "core/app_state.h"
#include "formats/ssa_header.h"

namespace {

// ssaTime writes a single hour digit and the reader takes fields at fixed positions, so ten hours
// would move every later field by one byte.
constexpr int kSsaHourLimit = 9;

// "h:mm:ss.hh,": one-digit hours, the hundredths are the tenths and "0".
void appendSsaTime(std::string& out, int value)
{
    appendClockTime(out, splitTpos(value), 1, '.', "0,");
}

// The line end at the end of a text ("\r\n", "\n" or none for a cut line).
std::size_t lineEndLength(const std::string& text)
{
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0) return 2;
    if (!text.empty() && text.back() == '\n') return 1;
    return 0;
}

// The event a record refers to; null for a record without one (a record a
// command added, or one of another format's file).
const SsaEventExtra* eventOf(const SsaHandler& handler, int event)
{
    if (event < 0 || static_cast<std::size_t>(event) >= handler.eventExtras.size()) return nullptr;
    return handler.eventExtras[static_cast<std::size_t>(event)].get();
}

}  // namespace

std::string ssaEventText(const std::string& text, bool utf8)
{
    const std::size_t endLength = lineEndLength(text);
    const std::size_t bodyLength = text.size() - endLength;
    const std::size_t room = kMaxLineBytes - endLength;
    std::string converted;
    converted.reserve(text.size() + 16);
    for (std::size_t i = 0; i < bodyLength; ++i) {
        const bool separator = text[i] == '|';
        if (converted.size() + (separator ? 2 : 1) > room) {
            // The bytes of a character cut in two go with it.
            for (std::size_t at = i; utf8 && at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80; --at)
                converted.pop_back();
            break;
        }
        if (separator)
            converted += "\\n";
        else
            converted += text[i];
    }
    return converted + text.substr(bodyLength);
}

std::string ssaBuiltInHeader()
{
    SsaOutputSettings builtIn;
    // The shadow differs from the 0 that SsaOutputSettings starts with, so this header is not the
    // one writeSsaHeader gives for default settings.
    builtIn.shadow = 5;
    return ssaScriptInfoAndStylesHead(builtIn.playResY) + ssaStyleLine("NORMAL", 0, builtIn) +
           ssaStyleLine("ITALIC", 1, builtIn) + ssaStyleLine("NORMAL", 0, builtIn) + kSsaEventsHead;
}

RecordBytes ssaRecord(const StandardLine& record, const SsaEventExtra* extra)
{
    if (!fitsClock(record.start, kSsaHourLimit) || !fitsClock(record.end, kSsaHourLimit)) return std::nullopt;
    std::string event;
    event.reserve(48 + (extra ? extra->remainder.size() : record.text.size() + 32));
    event += "Dialogue: Marked=";
    appendDecimal(event, extra ? extra->marked : 0);
    event += ',';
    appendSsaTime(event, record.start);
    appendSsaTime(event, record.end);
    if (extra) {
        event += extra->remainder;
        return event;
    }
    event += "NORMAL,00,0000,0000,0000,,";
    event += ssaEventText(record.text, appState().sourceEncoding.isUnicode());
    return event;
}

void SsaHandler::write(const std::string& standardPath, const std::string& outputPath, int deleteStandardAfter,
                       int showProgress, int)
{
    WriterRules rules;
    rules.givesMissingEnds = true;
    rules.lineLimit = kSsaWriterLineLimit;
    rules.startsWithHeader = true;
    rules.builtInHeader = ssaBuiltInHeader();
    rules.formatRecord = [this](const StandardLine& record, const RecordPosition&) {
        return ssaRecord(record, eventOf(*this, record.event));
    };
    runWriter(*this, rules, {standardPath, outputPath, deleteStandardAfter, showProgress});
}
