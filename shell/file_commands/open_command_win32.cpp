#include "shell/file_commands/open_command_win32.h"

#include <string>

#include "core/app_state.h"
#include "core/config_store.h"
#include "core/language_texts.h"
#include "core/messages.h"
#include "core/text_ids.h"
#include "formats/detect_format.h"
#include "formats/format_handler.h"
#include "operations/work/fix_line_ends.h"
#include "shell/documents/document_window.h"
#include "shell/documents/source_reader.h"
#include "shell/file_commands/after_command_win32.h"
#include "shell/file_commands/open_dialog_settings.h"
#include "shell/file_commands/recent_folder_menu_win32.h"
#include "shell/frame/command_ids.h"
#include "shell/frame/command_state_win32.h"

namespace {

std::string nameWithoutFolder(const std::string& path)
{
    const std::size_t separator = path.find_last_of('\\');
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

// False when the user keeps an unsaved result. The second result counts
// too: once the first of two results is closed it is the only one left.
bool mayDiscardResult(HWND frame)
{
    AppState& state = appState();
    setTextBuffer(text(kTextDiscardResult));
    const bool unsaved = state.outputModified || state.output2Modified;
    if (!unsaved || !switchOn("_CNF_ASK_2")) return true;
    const std::string body = state.textBuffer;
    return showMessage(frame, body, kTextDiscardResultCaption, Icon::Question, Buttons::YesNo) != Answer::No;
}

void closeAllDocumentWindows()
{
    for (DocumentKind kind : {DocumentKind::Output, DocumentKind::Output2, DocumentKind::Source, DocumentKind::Source2})
        closeDocumentWindow(kind);
}

// The quick scan of the first line end. True when the open goes on; false
// when the scan took over (the user was asked to repair the file).
bool passQuickLineEndScan(HWND frame)
{
    AppState& state = appState();
    if (!switchOn("_CNF_ASK_10")) return true;
    const ToolbarRest rest(frame);
    if (checkLineEnds(state.sourcePath) != -1) return true;
    // No source is open while the scan has the file.
    state.sourceFormat = 0;
    // Lines ended by CR alone are named as such; a lone LF (or a file that
    // cannot be opened) gets the question about LF.
    const int question = firstLineEnd(state.sourcePath) == FirstLineEnd::CrAlone ? kTextRepairCrLineEnds
                                                                                 : kTextRepairLineEnds;
    const Answer answer = showTextMessage(frame, question, kTextWarningCaption, Icon::Warning, Buttons::YesNo);
    if (answer == Answer::Yes) {
        fixLineEnds(state.sourcePath);
        // The repaired file is shown as a result, as after a command.
        afterCommandDialog();
    }
    return false;
}

void openRecognisedFile(HWND frame)
{
    AppState& state = appState();
    rememberFolderInMenu(frame, state.sourcePath);
    createDocumentWindow(DocumentKind::Source);
}

void readSource()
{
    AppState& state = appState();
    releaseSourceReader();
    if (state.sourceFormat < 1 || state.sourceFormat > 8) return;
    holdSourceReader(createHandler(state.sourceFormat, state.sourcePath));
    // A source that cannot be read leaves no window (and no reader) behind.
    if (state.textBuffer.rfind('-', 0) == 0) closeDocumentWindow(DocumentKind::Source);
}

}  // namespace

void openCommand(HWND frame, LPARAM parameter)
{
    AppState& state = appState();
    // The dropped name and the emptied dialog name of a recent-folder open
    // take their place only once the user has let the current work go, so a
    // kept result is still saved over its own source.
    const std::string dropped = fitTo(state.textBuffer, kPathSize);
    if (!mayDiscardResult(frame)) return;
    if (parameter == OPEN_DROPPED_FILE) {
        state.sourcePath = dropped;
        state.sourceTitle = nameWithoutFolder(state.sourcePath);
    } else if (parameter == OPEN_FROM_RECENT_FOLDER) {
        state.sourcePath.clear();
    }

    state.outputModified = 0;
    state.output2Modified = 0;
    closeAllDocumentWindows();
    if (parameter != OPEN_DROPPED_FILE) {
        if (parameter != OPEN_FROM_RECENT_FOLDER) openDialogSettings().request.startFolder = configGet("LDIRCURRENT");
        const ToolbarRest rest(frame);
        if (!showOpenDialog(state.sourcePath, state.sourceTitle)) return;
    }
    if (!passQuickLineEndScan(frame)) return;

    state.sourceFormat = detectFormat(frame, state.sourcePath);
    if (state.sourceFormat != 0) openRecognisedFile(frame);
    readSource();
    // Only once the read and whatever it had to say are over: posted before,
    // the information would open over a warning of the read and hide it.
    if (state.sourceOpen && switchOn("_CNF_ASK_6")) PostMessageA(frame, WM_COMMAND, IDM_SUBTITLE_INFORMATION, 0);
}
