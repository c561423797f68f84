#include "shell/file_commands/join_split_commands_win32.h"

#include <string>

#include "core/app_state.h"
#include "core/language_texts.h"
#include "core/messages.h"
#include "core/text_ids.h"
#include "formats/detect_format.h"
#include "formats/format_handler.h"
#include "operations/work/join_split.h"
#include "shell/documents/document_window.h"
#include "shell/file_commands/after_command_win32.h"
#include "shell/file_commands/open_dialog_settings.h"
#include "shell/frame/command_ids.h"
#include "shell/frame/command_state_win32.h"

namespace {

// The second file's name and title go to the second source's.
bool chooseSecondSource(HWND frame)
{
    AppState& state = appState();
    state.outputModified = 0;
    const ToolbarRest rest(frame);
    return showOpenDialog(state.source2Path, state.source2Title);
}

// First stage: pick the second file and show both sources.
void pickSecondSource(HWND frame)
{
    AppState& state = appState();
    if (!chooseSecondSource(frame)) return;
    const int format = detectFormat(frame, state.source2Path);
    // A file in no known format has already been reported.
    if (format == 0) return;
    if (format != state.sourceFormat) {
        showTextMessage(frame, kTextDifferentFormats, kTextErrorCaption, Icon::Error, Buttons::Ok);
        return;
    }
    if (!secondSourceEncodingJoins(frame, state.source2Path)) return;
    createDocumentWindow(DocumentKind::Source2);
}

// Second stage: read the second file and let the join dialog join them.
void joinSources(HWND frame, DialogEntry joinDialog)
{
    AppState& state = appState();
    const ToolbarRest rest(frame);
    if (!state.sourceReader || state.sourceReader->readJoined(state.source2Path, state.standardFile2) == -1) {
        closeDocumentWindow(DocumentKind::Source2);
        return;
    }
    if (joinDialog) joinDialog(frame);
    afterCommandDialog();
}

}  // namespace

void joinCommand(HWND frame, DialogEntry joinDialog)
{
    if (appState().source2Open)
        joinSources(frame, joinDialog);
    else
        pickSecondSource(frame);
}

void splitCommand(HWND frame, DialogEntry splitDialog)
{
    AppState& state = appState();
    if (state.selectedLine < 1) return;
    {
        const ToolbarRest rest(frame);
        if (splitDialog) splitDialog(frame);
    }
    if (state.outputModified != 1) return;
    showDocumentWindow(DocumentKind::Output);
    showDocumentWindow(DocumentKind::Output2);
}
