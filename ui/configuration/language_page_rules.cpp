/*
 * Decides which names the Languages page lists, in which order, and what a choice stores. The
 * folder cut from the current setting keeps its backslash, so that joining it to a listed name
 * gives a full path again.
 */
#include "ui/configuration/language_page_rules.h"

#include <algorithm>
#include <cctype>

#include "core/config_store.h"
#include "core/messages.h"
#include "core/text_ids.h"

namespace {

char lower(char c)
{
    // A negative char passed to tolower would be undefined, hence the cast.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool endsWithLanExtension(const std::string& name)
{
    static const std::string kExtension = ".lan";
    // A bare ".lan" without a name before it is refused as well.
    if (name.size() <= kExtension.size()) return false;
    for (std::size_t i = 0; i < kExtension.size(); ++i)
        if (lower(name[name.size() - kExtension.size() + i]) != kExtension[i]) return false;
    return true;
}

bool lessIgnoringCase(const std::string& a, const std::string& b)
{
    const bool aFirst = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                                     [](char x, char y) { return lower(x) < lower(y); });
    const bool bFirst = std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(),
                                                     [](char x, char y) { return lower(x) < lower(y); });
    // Names equal but for case keep a fixed order.
    return aFirst || (!bFirst && a < b);
}

}  // namespace

std::string languageFolderOf(const std::string& languageValue)
{
    if (languageValue.size() < 5) return std::string();
    const std::size_t slash = languageValue.rfind('\\');
    if (slash == std::string::npos) return std::string();
    // "C:\Lang\en.lan" gives "C:\Lang\".
    return languageValue.substr(0, slash + 1);
}

std::vector<std::string> languageFilesToList(std::vector<std::string> names)
{
    names.erase(std::remove_if(names.begin(), names.end(),
                               [](const std::string& name) { return !endsWithLanExtension(name); }),
                names.end());
    std::sort(names.begin(), names.end(), lessIgnoringCase);
    return names;
}

bool useLanguageFile(WindowHandle owner, const std::string& folder, const std::string& name)
{
    const std::string chosen = folder + name;
    if (chosen == configGet("LANGUAGE")) return false;
    // Stored before the message appears, so the choice already stands while the user reads it.
    configSet("LANGUAGE", chosen);
    showTextMessage(owner, kTextRestartForLanguage, kTextRestartForLanguageCaption, Icon::Information, Buttons::Ok);
    return true;
}
