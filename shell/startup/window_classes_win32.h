// The registration of the program's window classes (names in
// frame/window_class_names.h) with their icons and window procedures.
#pragma once

#include <windows.h>

// The window classes are wide-character ones, so every text they show reads
// the same on a system of any language.

// False when the frame class cannot be registered.
bool registerFrameClass(HINSTANCE instance);
void registerDocumentClasses(HINSTANCE instance);
