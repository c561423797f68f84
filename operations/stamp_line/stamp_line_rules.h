// The stamp-line dialog's settings and choices, apart from the window: what
// the two texts start as, which text each position adds, and the stored
// values (STOPKA_AUTO, STOPKA_SELECTION, STOPKA_POCZATEK, STOPKA_KONIEC).
#pragma once

#include <string>

struct AppState;

// Where the stamp-lines go: 1 the beginning, 2 the end, 3 both; any other
// value adds nothing.
enum StampSelection { kStampAtStart = 1, kStampAtEnd = 2, kStampAtBoth = 3 };

// The longest stamp text the settings give back whole (the store reads 259
// characters of a value), so the edits take no more.
constexpr int kStampTextLimit = 259;

struct StampSettings {
    bool automatic = false;
    int selection = 0;
    std::string startText;
    std::string endText;
};

bool isStampSelection(int selection);
// Which of the two texts a position uses.
bool usesStartText(int selection);
bool usesEndText(int selection);

// The beginning text the dialog proposes when none is stored: text 0384,
// then " | " and the registered owner when there is one.
std::string proposedStartText(const std::string& owner);

// The stored settings, with the proposed texts in place of empty ones
// (text 0385 for the end).
StampSettings loadStampSettings(const std::string& owner);
void storeStampSettings(const StampSettings& settings);

// The beginning and end texts that `selection` adds now (empty: none).
struct StampTexts {
    std::string start;
    std::string end;
};
StampTexts stampTextsFor(int selection, const std::string& startText, const std::string& endText);

// The current file can be stamped while only the first source is open.
bool canStampCurrentFile(const AppState& state);
