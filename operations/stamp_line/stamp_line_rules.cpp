/*
 * Loads and stores the stamp-line settings and decides which texts a position adds. The dialog
 * fills its controls from loadStampSettings and hands changes to storeStampSettings; stampTextsFor
 * then picks the texts to add now. Both usesStartText and usesEndText are false for a selection
 * outside 1 to 3, so such a value yields two empty texts.
 */
#include "operations/stamp_line/stamp_line_rules.h"

#include "core/app_state.h"
#include "core/config_store.h"
#include "core/language_texts.h"
#include "core/text_ids.h"

bool isStampSelection(int selection)
{
    return selection == kStampAtStart || selection == kStampAtEnd || selection == kStampAtBoth;
}

bool usesStartText(int selection)
{
    return selection == kStampAtStart || selection == kStampAtBoth;
}

bool usesEndText(int selection)
{
    return selection == kStampAtEnd || selection == kStampAtBoth;
}

std::string proposedStartText(const std::string& owner)
{
    const std::string intro = text(kTextStampProposedStart);
    return owner.empty() ? intro : intro + " | " + owner;
}

StampSettings loadStampSettings(const std::string& owner)
{
    StampSettings settings;
    settings.automatic = configInt("STOPKA_AUTO") != 0;
    settings.selection = configInt("STOPKA_SELECTION");
    settings.startText = configGet("STOPKA_POCZATEK");
    // An empty stored text counts as none, so clearing the edit and applying brings the proposal
    // back at the next load.
    if (settings.startText.empty()) settings.startText = proposedStartText(owner);
    settings.endText = configGet("STOPKA_KONIEC");
    if (settings.endText.empty()) settings.endText = text(kTextDefaultStamp);
    return settings;
}

void storeStampSettings(const StampSettings& settings)
{
    configSet("STOPKA_AUTO", settings.automatic ? "1" : "0");
    // The cut keeps a longer text within what the store can read back.
    configSet("STOPKA_POCZATEK", settings.startText.substr(0, kStampTextLimit));
    configSet("STOPKA_KONIEC", settings.endText.substr(0, kStampTextLimit));
    configSet("STOPKA_SELECTION", std::to_string(settings.selection));
}

StampTexts stampTextsFor(int selection, const std::string& startText, const std::string& endText)
{
    StampTexts texts;
    if (usesStartText(selection)) texts.start = startText;
    if (usesEndText(selection)) texts.end = endText;
    return texts;
}

bool canStampCurrentFile(const AppState& state)
{
    // A second source or either output being open is enough to refuse.
    return state.sourceOpen && !state.source2Open && !state.outputOpen && !state.output2Open;
}
