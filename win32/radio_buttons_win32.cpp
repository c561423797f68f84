#include "win32/radio_buttons_win32.h"

#include "win32/control_texts_win32.h"

void labelRadioButtons(HWND dialog, RadioButtons group, ValueLabel label)
{
    for (const RadioButton& button : group) setControlText(dialog, button.control, label(button.value));
}

void checkRadioButton(HWND dialog, RadioButtons group, int value)
{
    for (const RadioButton& button : group)
        CheckDlgButton(dialog, button.control, button.value == value ? BST_CHECKED : BST_UNCHECKED);
}

void showFixedChoice(HWND dialog, RadioButtons group, int value, ValueLabel label)
{
    labelRadioButtons(dialog, group, label);
    for (const RadioButton& button : group)
        EnableWindow(GetDlgItem(dialog, button.control), button.value == value ? TRUE : FALSE);
    checkRadioButton(dialog, group, value);
}
