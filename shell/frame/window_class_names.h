// The names of the program's window classes: the frame and its four
// document windows. Registered at start-up (startup/window_classes_win32.h);
// a second start finds the running frame by its class.
#pragma once

constexpr char kFrameClass[] = "MdiSL_Frame";
constexpr char kSourceDocumentClass[] = "MdiSourceDocument";
constexpr char kSource2DocumentClass[] = "MdiSource2Document";
constexpr char kOutputDocumentClass[] = "MdiDestinationDocument";
constexpr char kOutput2DocumentClass[] = "MdiDestination2Document";
