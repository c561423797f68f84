// Groups of radio buttons that stand for values (a format's code, ...):
// labelled from the values, one of them checked.
#pragma once

#include <windows.h>

#include <cstddef>

struct RadioButton {
    int value;
    int control;
};

// A group as the functions take it: any array of buttons.
struct RadioButtons {
    const RadioButton* buttons = nullptr;
    std::size_t count = 0;

    template <std::size_t N>
    constexpr RadioButtons(const RadioButton (&group)[N]) : buttons(group), count(N)
    {
    }
    const RadioButton* begin() const { return buttons; }
    const RadioButton* end() const { return buttons + count; }
};

using ValueLabel = const char* (*)(int value);

// Every button labelled label(its value).
void labelRadioButtons(HWND dialog, RadioButtons group, ValueLabel label);
// The button of `value` checked and every other one cleared.
void checkRadioButton(HWND dialog, RadioButtons group, int value);
// A value the user sees but cannot change: every button labelled, the one of
// `value` alone enabled and checked (the source's format of a command).
void showFixedChoice(HWND dialog, RadioButtons group, int value, ValueLabel label);
