// The four document windows: the two sources on the left, the two results
// on the right.
#pragma once

struct AppState;

enum class DocumentKind { Source, Source2, Output, Output2 };

// A source window (first or second), as opposed to a result window.
bool isSourceKind(DocumentKind kind);
// Whether any of the four windows is open (their flags in `state`).
bool anyDocumentOpen(const AppState& state);
