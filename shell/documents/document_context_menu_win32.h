// The context menus of the document windows and the commands they pass on
// to the frame.
#pragma once

#include <windows.h>

#include "shell/documents/document_kind.h"

// Builds the window's menu, shows it beside the mouse and lets the chosen
// item arrive at the window as a command.
void showDocumentContextMenu(HWND window, DocumentKind kind);
// True for the commands a window of `kind` hands to the frame unchanged.
bool passesToFrame(DocumentKind kind, int command);
