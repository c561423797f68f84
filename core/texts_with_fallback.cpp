#include "core/texts_with_fallback.h"

#include <cstring>

#include "core/language_texts.h"

namespace {
bool loaded = false;
}

bool loadTextsIfReadable(const std::string& path, int leastCount)
{
    loaded = !path.empty() && loadTextsFromFile(path) && loadedTextCount() >= leastCount;
    // Texts that did load from a file with too few lines are released here as well.
    if (!loaded) freeTexts();
    return loaded;
}

std::string textOr(int id, const char* english)
{
    if (!loaded) return english;
    const char* found = text(id);
    // An empty line is a spare one: the file is older than the text.
    if (!found || !*found || std::strcmp(found, kMissingTextError) == 0) return english;
    return found;
}
