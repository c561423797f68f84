// The tip of the day's rules that need no window: which tip comes next and
// whether the language file's font name can name a font.
#pragma once

#include <string>

// The tips are the nine texts after the tips' header line.
constexpr int kTipCount = 9;

// Counts the tips shown; one counter lives as long as the program, so each
// opening goes on where the previous one stopped.
class TipCounter {
public:
    // The text number of the next tip: 1 to 9 after the header, then 1 again.
    int next();

private:
    int shown_ = 0;
};

// A font face name the system can take: 1 to 31 characters.
bool fontFaceUsable(const std::string& face);

// The heights of the two fonts, in pixels, from the dialog unit height.
int headingFontHeight(int dialogUnitHeight);
int bodyFontHeight(int dialogUnitHeight);
