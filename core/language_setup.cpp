/*
 * Reads the start-up settings, loads the language file and lets the user pick another.
 * loadStartupSettings has to run before loadTexts, because it fills in the path to load and the
 * folder where the file dialog starts. A newly picked file is written to the registry, and the
 * user is told to restart for it to take effect. When no language file can be loaded the process
 * ends, with messages in fixed English because there are no texts to look up.
 */
#include "core/language_setup.h"

#include "core/app_state.h"
#include "core/config_store.h"
#include "core/language_texts.h"
#include "core/messages.h"
#include "core/text_ids.h"

namespace {

// The twelfth failure goes straight to the recovery, so a missing file costs eleven pauses of 200
// ms, about 2.2 seconds, before the user is asked.
constexpr int kOpenAttempts = 12;

// The language value is stored with the full length of its name buffer.
void storeLanguage(const std::string& file)
{
    if (!platform().productValueSet("LANGUAGE", fitTo(file, kPathSize), kPathSize)) reinstallAndExit(false);
}

void requireKey()
{
    if (!platform().productKeyOpens()) reinstallAndExit(false);
}

void changeLanguage(WindowHandle owner)
{
    // Checked before the dialog, so the user is not asked to pick a file that could not be stored
    // afterwards.
    requireKey();
    showTextMessage(owner, kTextPickLanguage, kTextPickLanguageCaption, Icon::Question, Buttons::Ok);
    if (pickLanguageFile(owner)) {
        storeLanguage(appState().pickedLanguageFile);
        showTextMessage(owner, kTextRestartForLanguage, kTextRestartForLanguageCaption, Icon::Information, Buttons::Ok);
    } else {
        showTextMessage(owner, kTextNoChanges, kTextNoChangesCaption, Icon::Information, Buttons::Ok);
    }
}

void recoverMissingFile(WindowHandle owner)
{
    requireKey();
    platform().messageBox(owner,
                          "I can't find language file !\r\n\r\nClick OK to open dialog window and "
                          "point file that contains language texts.",
                          "Ready to select language ?", Icon::Question, Buttons::Ok);
    if (pickLanguageFile(owner)) {
        storeLanguage(appState().pickedLanguageFile);
        platform().messageBox(owner,
                              "You selected new LANGUAGE file.\r\n\r\nYou must restart program to "
                              "load new language",
                              "Restart program", Icon::Information, Buttons::Ok);
        return;  // the caller ends the program
    }
    platform().messageBox(owner, "No language files were selected !\r\nReinstall program !",
                          "ERROR:", Icon::Information, Buttons::Ok);
    platform().exitProcess(0);
}

}  // namespace

void loadTexts()
{
    const std::string& path = appState().languageFilePath;
    for (int attempt = 1; !loadTextsFromFile(path); ++attempt) {
        if (attempt == kOpenAttempts) {
            // Even the shortest name with the dialog's extension, such as "x.lan", has five
            // characters, so a shorter path points to a bad registry value. The recovery runs in
            // either case.
            if (path.size() < 5)
                platform().messageBox(nullptr, "Language file name is too short !\r\nPossible error in registry.",
                                      "ERROR", Icon::Error, Buttons::Ok);
            languageSetup(nullptr, LanguageSetupMode::RecoverMissingFile);
            platform().exitProcess(0);
        }
        platform().beep();
        platform().sleepMs(200);
    }
    // Only a successful load leads here. The code page comes from a line of the loaded file, so it
    // cannot be set any earlier.
    platform().setTextCodePage(textCodePage());
}

void loadStartupSettings()
{
    AppState& state = appState();
    // Tested ahead of the reads below, so that a missing key at start-up gives the message with
    // the home-page sentence.
    if (!platform().productKeyOpens()) reinstallAndExit(true);
    // Each value is used up before the next configGet, which reuses the same static area.
    state.installFolder = fitTo(configGet("PATH"), kPathSize);
    state.languageFilePath = fitTo(configGet("LANGUAGE"), kPathSize);
    state.titleText = fitTo("Sublira " + configGet("VERSION_TODISPLAY"), kPathSize);
}

int pickLanguageFile(WindowHandle owner)
{
    AppState& state = appState();
    FileDialogRequest request;
    request.owner = owner;
    request.startFolder = state.installFolder + "\\languages";
    request.filters = {{"LANGAGE files (*.lan)", "*.lan"}};
    request.promptCreate = true;
    std::string title;
    std::string picked = state.pickedLanguageFile;
    if (platform().fileDialog(request, picked, title)) {
        state.pickedLanguageFile = fitTo(picked, kPathSize);
        // Only an unset path is filled in. Otherwise the session keeps its current file, and the
        // new choice waits in pickedLanguageFile for the caller to store.
        if (state.languageFilePath.empty()) state.languageFilePath = state.pickedLanguageFile;
        return 1;
    }
    // Without any language file the program cannot go on, so cancelling ends it. With one already
    // set, cancelling only returns 0 and changes nothing.
    if (state.languageFilePath.empty()) {
        platform().messageBox(owner, "You didn't select any LANGUAGE file !\r\nProgram can't work !", "ERROR",
                              Icon::Error, Buttons::Ok);
        platform().exitProcess(0);
    }
    return 0;
}

void languageSetup(WindowHandle owner, LanguageSetupMode mode)
{
    switch (mode) {
    case LanguageSetupMode::LoadStartupSettings: loadStartupSettings(); break;
    case LanguageSetupMode::ChangeLanguage: changeLanguage(owner); break;
    case LanguageSetupMode::RecoverMissingFile: recoverMissingFile(owner); break;
    }
}
