/*
 * Opens a subtitle file through format detection and its handler and leaves the shared state as a
 * command expects it. Call open before openSecond, which reads with the handler made there and
 * returns false without one.
 */
#include "tests/unit/opened_subtitle_file.h"

#include "core/app_state.h"
#include "formats/detect_format.h"

#ifndef SUBLIRA_SOURCE_DIR
#define SUBLIRA_SOURCE_DIR "."
#endif

OpenedSubtitleFile::~OpenedSubtitleFile()
{
    // The state holds a bare pointer, so it is cleared before the handler goes, unless another
    // reader has taken its place.
    if (appState().sourceReader == handler_.get()) appState().sourceReader = nullptr;
}

bool OpenedSubtitleFile::open(const std::string& path)
{
    AppState& state = appState();
    const int format = detectFormat(nullptr, path);
    if (format == NotRecognised) return false;
    state.sourcePath = path;
    state.sourceFormat = format;
    handler_ = createHandler(format, path);
    state.sourceReader = handler_.get();
    state.sourceOpen = 1;
    // A "+" in textBuffer marks a successful read; on failure the state set above stays.
    return state.textBuffer == "+";
}

bool OpenedSubtitleFile::openSecond(const std::string& path)
{
    AppState& state = appState();
    state.source2Path = path;
    return handler_ && handler_->readJoined(path, state.standardFile2) == 0;
}

std::string fixturePath(const std::string& name)
{
    return std::string(SUBLIRA_SOURCE_DIR) + "/tests/fixtures/" + name;
}

std::string realWorldPath(const std::string& name)
{
    return std::string(SUBLIRA_SHARED_DIR) + "/realworld/" + name;
}
