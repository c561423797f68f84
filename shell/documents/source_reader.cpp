#include "shell/documents/source_reader.h"

#include <utility>

#include "core/app_state.h"
#include "formats/format_handler.h"

namespace {

std::unique_ptr<FormatHandler>& heldReader()
{
    static std::unique_ptr<FormatHandler> reader;
    return reader;
}

}  // namespace

void holdSourceReader(std::unique_ptr<FormatHandler> reader)
{
    releaseSourceReader();
    heldReader() = std::move(reader);
    appState().sourceReader = heldReader().get();
}

void releaseSourceReader()
{
    // Nothing may reach the reader once it starts going.
    appState().sourceReader = nullptr;
    heldReader().reset();
}
