/*
 * Source and Source2 count as sources, both result kinds do not.
 */
#include "shell/documents/document_kind.h"

bool isSourceKind(DocumentKind kind)
{
    return kind == DocumentKind::Source || kind == DocumentKind::Source2;
}
