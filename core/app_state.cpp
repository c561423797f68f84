/*
 * Holds the one AppState behind a pointer; a reset replaces the object, so references taken from
 * appState() earlier must not be used afterwards.
 */
#include "core/app_state.h"

#include <memory>

namespace {
std::unique_ptr<AppState>& instance()
{
    static std::unique_ptr<AppState> state = std::make_unique<AppState>();
    return state;
}
}  // namespace

AppState& appState()
{
    return *instance();
}

void resetAppState()
{
    instance() = std::make_unique<AppState>();
}

std::string fitTo(const std::string& text, std::size_t size)
{
    if (size == 0) return std::string();
    // At size 260, a 260-character text loses its last character.
    return text.size() < size ? text : text.substr(0, size - 1);
}

void setTextBuffer(const std::string& text)
{
    appState().textBuffer = fitTo(text, kTextBufferSize);
}
