#include "shell/documents/document_kind.h"

#include "core/app_state.h"

bool isSourceKind(DocumentKind kind)
{
    return kind == DocumentKind::Source || kind == DocumentKind::Source2;
}

bool anyDocumentOpen(const AppState& state)
{
    return state.sourceOpen || state.source2Open || state.outputOpen || state.output2Open;
}
