#include "ui/small_dialogs/donation/donate_word.h"

const wchar_t* const kEnglishDonateWord = L"DONATE...";

DonateWordParts splitDonateWord(const std::wstring& word)
{
    const std::size_t letterO = word.find(L'O');
    if (letterO == std::wstring::npos) return {std::wstring(), word};
    return {word.substr(0, letterO), word.substr(letterO + 1)};
}
