// The boxes of a time (hours, minutes, seconds) in a dialog laid out from
// the right: a time is still written from the left, so the boxes keep the
// order they have from the left, as the labels above them read.
#pragma once

#include <windows.h>

#include <initializer_list>

// `boxes` from the left as the template places them; nothing happens in a
// dialog laid out from the left.
void keepTimeOrder(HWND dialog, std::initializer_list<int> boxes);
