// The Donate picture the Help menu's item and the donation request's button
// show: bitmap 201 with "D", icon 195 standing for the letter O, and "NATE...".
#pragma once

#include <windows.h>

// A new bitmap the caller owns; null when bitmap 201 cannot be loaded.
HBITMAP makeDonatePicture(HINSTANCE instance);
