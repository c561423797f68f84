// The Donate picture the Help menu's item and the donation request's button
// show: bitmap 201 with the language's word (text kTextDonateWord), icon 195
// standing for its first letter O ("D", icon, "NATE..." in English).
#pragma once

#include <windows.h>

#include <string>

// A new bitmap the caller owns; null when bitmap 201 cannot be loaded.
HBITMAP makeDonatePicture(HINSTANCE instance);
// The same picture with `word` on it.
HBITMAP drawDonatePicture(HINSTANCE instance, const std::wstring& word);
