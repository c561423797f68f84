// The program's window classes: the frame and its four document windows.
#pragma once

#include <windows.h>

// The window classes are wide-character ones, so every text they show reads
// the same on a system of any language.

constexpr char kFrameClass[] = "MdiSL_Frame";
constexpr char kSourceDocumentClass[] = "MdiSourceDocument";
constexpr char kSource2DocumentClass[] = "MdiSource2Document";
constexpr char kOutputDocumentClass[] = "MdiDestinationDocument";
constexpr char kOutput2DocumentClass[] = "MdiDestination2Document";

// False when the frame class cannot be registered.
bool registerFrameClass(HINSTANCE instance);
void registerDocumentClasses(HINSTANCE instance);
