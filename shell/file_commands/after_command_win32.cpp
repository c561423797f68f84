#include "shell/file_commands/after_command_win32.h"

#include "core/app_state.h"
#include "shell/documents/document_window.h"
#include "shell/frame/command_state_win32.h"

void afterCommandDialog(HWND frame)
{
    AppState& state = appState();
    enableToolbar(1);
    if (state.outputModified != 1) {
        enableCommands(frame, kLeaveUnchanged, 0);
        return;
    }
    enableCommands(frame, 0, 1);
    // A new result replaces the one a window may still show.
    showDocumentWindow(DocumentKind::Output);
}
