// How the Donate picture lays out its word: the gold "O" icon stands for the
// word's first capital O ("D", icon, "NATE..."); a word without one gets the
// icon in front of it.
#pragma once

#include <string>

struct DonateWordParts {
    std::wstring beforeIcon;
    std::wstring afterIcon;
};

DonateWordParts splitDonateWord(const std::wstring& word);

// The word of a language file that has none (an older file): the English one.
extern const wchar_t* const kEnglishDonateWord;  // L"DONATE..."
