/*
 * Keeps a plain pointer to the current platform without owning it; asking for one before any is
 * installed aborts the process.
 */
#include "platform/platform.h"

#include <cstdio>
#include <cstdlib>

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
