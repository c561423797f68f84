// The words setup needs before its language page: when it refuses to start
// it speaks the language the user most likely reads.
#pragma once

#include <string>

// Loads the texts of languageBeforeThePages (the earlier installation's
// language, else the system's, else English) from the language files setup
// carries, and shows them in that language's code page.
void loadLanguageBeforeThePages();
// Text `id` of those (kTextNeedsWindowsNt, kTextSetupOptionRefused,
// kTextErrorCaption, kTextSetupFileNotOpened, kTextSetupLanguageFileUnread),
// or its English words when no language file could be loaded.
std::string textBeforeThePages(int id);
