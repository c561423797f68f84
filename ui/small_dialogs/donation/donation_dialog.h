// The request to support the program with a donation.
#pragma once

#include <windows.h>

// Modal over `owner` (null at start-up, before the frame exists).
void showDonationDialog(HWND owner);
