// Start-up settings and the choice of the language file.
#pragma once

#include "platform/platform.h"

enum class LanguageSetupMode {
    LoadStartupSettings = 1,  // read PATH, LANGUAGE and VERSION_TODISPLAY
    ChangeLanguage = 2,       // the user asks for another language file
    RecoverMissingFile = 3,   // the language file cannot be opened
};

void languageSetup(WindowHandle owner, LanguageSetupMode mode);
void loadStartupSettings();
// The language file dialog; 1 when a file was picked. Ends the program
// when nothing is picked and no language file is set at all.
int pickLanguageFile(WindowHandle owner);
