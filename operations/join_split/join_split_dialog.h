// The join and split commands' dialogs: the amount the second file or part
// moves by.
#pragma once

#include <windows.h>

// The join dialog over the frame (the second file is in standardFile2); after
// OK the second file, moved later, is appended to the first into the output.
void showJoinDialog(HWND frame);
// The split dialog for the selected line; after OK the two parts, the second
// moved earlier, go to the two outputs.
void showSplitDialog(HWND frame);
