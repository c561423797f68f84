/*
 * Builds format handlers from one constant table that is indexed by format code. Each constructor
 * hands its code to the base class and then copies its starting fields from the row of that code,
 * so a handler starts alike whichever way it is made. createWriterHandler looks up the row and
 * calls its factory; createHandler builds on that, reads the source at once and reports the
 * outcome through the text buffer.
 */
#include "formats/format_table.h"

#include <cctype>

#include "core/app_state.h"
#include "formats/encoded_files.h"
#include "formats/format_handlers.h"
#include "formats/standard_file.h"

namespace {

template <class Handler>
std::unique_ptr<FormatHandler> make()
{
    // One instance per handler class gives the table a plain function pointer with the common
    // return type, which a constructor cannot provide.
    return std::make_unique<Handler>();
}

// findFormat picks a row by position, so the rows must stay in code order without gaps: Srt is 5
// and sits at index 4. A new format needs its row at index code - 1 and a larger kFormatCount.
const FormatEntry kFormats[kFormatCount] = {
    {Clock2, "Clock2", "00:00:00", 1, 0, 0, make<Clock2Handler>},
    {Clock1, "Clock1", "0:00:00", 1, 0, 0, make<Clock1Handler>},
    {MicroDvd, "MicroDvd", "{xxx}{xxx}    (mDVD)", 1, 1, 1, make<MicroDvdHandler>},
    {Mpl2, "Mpl2", "[xxx][xxx]    (MPL2)", 1, 0, 1, make<Mpl2Handler>},
    {Srt, "Srt", "00:00:00 --> 00:00:00", 99, 0, 1, make<SrtHandler>},
    {SubViewer1, "SubViewer1", "[00:00:00]  (SUB)", 99, 0, 1, make<SubViewer1Handler>},
    {Ssa, "Ssa", "Dialogue:   (SSA)", 99, 0, 1, make<SsaHandler>},
    {SubViewer2, "SubViewer2", "hh:mm:ss.xx,hh ...", 99, 0, 1, make<SubViewer2Handler>},
};

// The fields every handler of `code` starts with.
void applyEntry(FormatHandler& handler)
{
    // No null check is needed: the base constructor has already stored the code, and the eight
    // constructors pass only codes that have a row.
    const FormatEntry* entry = findFormat(handler.code());
    handler.linesPerRecord = entry->linesPerRecord;
    handler.frameBased = entry->frameBased;
    handler.hasEndTimes = entry->hasEndTimes;
    handler.headerCaptured = 0;
}

bool sameLetters(const std::string& a, const char* b)
{
    const std::string other = b;
    // Equal sizes are settled first, so the loop can index both strings with one counter.
    if (a.size() != other.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(other[i])))
            return false;
    return true;
}

}  // namespace

const FormatEntry* findFormat(int code)
{
    // Code 0 (NotRecognised) is turned away here too; without the check it would index the row
    // before the table.
    if (code < 1 || code > kFormatCount) return nullptr;
    return &kFormats[code - 1];
}

const char* formatLabel(int code)
{
    const FormatEntry* entry = findFormat(code);
    return entry ? entry->label : "";
}

const char* formatName(int code)
{
    const FormatEntry* entry = findFormat(code);
    return entry ? entry->name : "";
}

int formatCodeByName(const std::string& name)
{
    for (const FormatEntry& entry : kFormats)
        if (sameLetters(name, entry.name)) return entry.code;
    // 0 equals NotRecognised, and findFormat answers it with null, so an unknown name can be
    // passed on as a code.
    return 0;
}

// ---- the eight constructors -------------------------------------------------

Clock2Handler::Clock2Handler() : FormatHandler(Clock2)
{
    applyEntry(*this);
}
Clock1Handler::Clock1Handler() : FormatHandler(Clock1)
{
    applyEntry(*this);
}
MicroDvdHandler::MicroDvdHandler() : FormatHandler(MicroDvd)
{
    applyEntry(*this);
}
Mpl2Handler::Mpl2Handler() : FormatHandler(Mpl2)
{
    applyEntry(*this);
}
SrtHandler::SrtHandler() : FormatHandler(Srt)
{
    applyEntry(*this);
}
SubViewer1Handler::SubViewer1Handler() : FormatHandler(SubViewer1)
{
    applyEntry(*this);
}
SubViewer2Handler::SubViewer2Handler() : FormatHandler(SubViewer2)
{
    applyEntry(*this);
}
SsaHandler::SsaHandler() : FormatHandler(Ssa)
{
    applyEntry(*this);
}

// ---- creation -----------------------------------------------------------------

std::unique_ptr<FormatHandler> createWriterHandler(int code)
{
    const FormatEntry* entry = findFormat(code);
    if (!entry) return nullptr;
    // Must come before any read: createHandler takes standardFile1 from the application state
    // straight after this call.
    standardPaths();
    return entry->make();
}

std::unique_ptr<FormatHandler> createHandler(int code, const std::string& sourcePath)
{
    std::unique_ptr<FormatHandler> handler = createWriterHandler(code);
    if (!handler) {
        setTextBuffer("-");
        return nullptr;
    }
    // Every result of this source is written back in its encoding, which
    // the reader finds as it copies the source (ANSI when it cannot).
    appState().sourceEncoding = kAnsiEncoding;
    // A failed read changes only the sign in the text buffer; the handler is still returned, and
    // null means an unknown code.
    const int result = handler->read(sourcePath, appState().standardFile1);
    setTextBuffer(result == 0 ? "+" : "-");
    return handler;
}
