/*
 * Supplies the few messages setup may need before a language has been chosen.
 * loadLanguageBeforeThePages picks a language, loads its carried file and sets `loaded`;
 * textBeforeThePages then reads from those texts, or from the English words built in here. Called
 * without a load, it simply answers in English.
 */
#include "setup/early_language_win32.h"

#include <windows.h>

#include "core/language_texts.h"
#include "core/text_ids.h"
#include "platform/platform.h"
#include "setup/install_plan.h"
#include "setup/install_registry_win32.h"
#include "setup/payload_writer_win32.h"

namespace {

bool loaded = false;

const char* english(int id)
{
    switch (id) {
    case kTextNeedsWindowsNt: return "This program requires Windows NT!";
    case kTextSetupOptionRefused: return "This option cannot be used: %s";
    case kTextErrorCaption: return "ERROR !";
    case kTextSetupFileNotOpened: return "Can't open TEMP file.";
    case kTextSetupLanguageFileUnread: return "ERROR: Can't open language file:";
    default: return "";
    }
}

}  // namespace

void loadLanguageBeforeThePages()
{
    const EarlierInstallation earlier = readEarlierInstallation();
    const InstallLanguage* language =
        languageBeforeThePages(earlier.keyExists, earlier.selectedLan, GetUserDefaultUILanguage());
    const ResourceBytes file = carriedResource(language->lanResource, kLanResourceType);
    // Without the carried file `loaded` stays false, and the English words serve.
    if (!file.bytes) return;
    loadTextsFromBytes(std::string(static_cast<const char*>(file.bytes), file.size));
    // The file counts only if it holds more texts than the number of kTextSetupLanguageFileUnread;
    // a shorter one leaves `loaded` false and the code page untouched.
    loaded = loadedTextCount() > kTextSetupLanguageFileUnread;
    if (loaded) platform().setTextCodePage(textCodePage());
}

std::string textBeforeThePages(int id)
{
    const std::string found = loaded ? text(id) : "";
    // Even in a loaded file a single text may be empty or missing, so the fallback is decided for
    // each id. An id that english() does not list gives an empty string.
    return found.empty() || found == kMissingTextError ? english(id) : found;
}
