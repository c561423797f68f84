// The handler that read Sublira's first source. It lives from the open until
// the source window closes (or the frame does); appState().sourceReader
// points at it meanwhile, for the commands to read and write with.
#pragma once

#include <memory>

class FormatHandler;

// Takes `reader` (null when the format is unknown) in place of the one held.
void holdSourceReader(std::unique_ptr<FormatHandler> reader);
// Lets the held reader go; appState().sourceReader is null afterwards.
void releaseSourceReader();
