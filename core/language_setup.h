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
// Loads the language file named by appState().languageFilePath; when it
// cannot be opened after 12 tries (a beep and 200 ms between them) it runs
// the recovery of mode 3 and ends the program.
void loadTexts();
// The language file dialog; 1 when a file was picked. Ends the program
// when nothing is picked and no language file is set at all.
int pickLanguageFile(WindowHandle owner);
