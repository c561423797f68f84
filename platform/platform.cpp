/*
 * Keeps one unowned pointer to the platform in use, so an installed object must outlive its use.
 */
#include "platform/platform.h"

#include <cstdio>
#include <cstdlib>

void proposeExtension(FileDialogRequest& request, const std::string& extension)
{
    request.defaultExtension = extension;
    // With "srt", a second filter "*.srt" gives filterIndex 2; "*.srt;*.sub" never matches, and
    // without a match the index stays.
    for (std::size_t i = 0; i < request.filters.size(); ++i)
        if (request.filters[i].second == "*." + extension) request.filterIndex = static_cast<int>(i) + 1;
}

namespace {
Platform* installed = nullptr;
}

Platform& platform()
{
    if (!installed) {
        std::fputs("internal error: no platform installed\n", stderr);
        std::abort();
    }
    return *installed;
}

Platform* installPlatform(Platform* p)
{
    Platform* previous = installed;
    installed = p;
    return previous;
}
