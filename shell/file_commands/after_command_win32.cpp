#include "shell/file_commands/after_command_win32.h"

#include "core/app_state.h"
#include "shell/documents/document_window.h"

void afterCommandDialog()
{
    // A new result replaces the one a window may still show.
    if (appState().outputModified == 1) showDocumentWindow(DocumentKind::Output);
}
