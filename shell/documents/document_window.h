// The four document windows in the frame's MDI client: the first and second
// source (left column) and the first and second result (right column), each
// a read-only list of its file's lines.
#pragma once

#include <windows.h>

#include "shell/documents/document_kind.h"

LRESULT CALLBACK documentWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Creates the window of `kind` in the MDI client and lays the columns out
// again; null when it cannot be created.
HWND createDocumentWindow(DocumentKind kind);
// Shows a result in the window of `kind`: creates it, or lists the file
// again when the window already exists.
void showDocumentWindow(DocumentKind kind);
// Sends the window a close message, handled at once; nothing when it does
// not exist.
void closeDocumentWindow(DocumentKind kind);
bool documentWindowExists(DocumentKind kind);
// Lists the window's file again (a new result in the same work file).
void reloadDocumentWindow(DocumentKind kind);

// Sources in the left column, results in the right one; two windows of a
// column share its height. Applied on every frame size change and whenever a
// window appears or disappears.
void layoutDocumentWindows();

// Asks the result windows whether the session may end (their close
// question); false when the user keeps one.
bool documentWindowsAllowEndSession();
