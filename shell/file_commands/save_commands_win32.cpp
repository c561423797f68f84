#include "shell/file_commands/save_commands_win32.h"

#include <string>

#include "core/app_state.h"
#include "core/config_store.h"
#include "core/language_texts.h"
#include "core/messages.h"
#include "core/text_ids.h"
#include "formats/result_file_name.h"
#include "formats/standard_file.h"
#include "shell/documents/document_window.h"
#include "shell/file_commands/open_dialog_settings.h"
#include "shell/frame/command_state_win32.h"
#include "win32/safe_save_win32.h"

namespace {

void countSavedFile()
{
    configSet("NUMBER_OF_SAVED_FILES", std::to_string(configInt("NUMBER_OF_SAVED_FILES") - 1));
}

// The saved result's windows go; the commands wait for the next open.
void closeSavedResult()
{
    AppState& state = appState();
    state.outputModified = 0;
    state.output2Modified = 0;
    for (DocumentKind kind : {DocumentKind::Source, DocumentKind::Output, DocumentKind::Output2})
        closeDocumentWindow(kind);
    countSavedFile();
}

bool oneResultShown()
{
    const AppState& state = appState();
    return (state.outputOpen != 0) != (state.output2Open != 0);
}

// The error box of a failed save copy (texts 0053 / 0052).
void reportSaveFailure(HWND frame)
{
    showTextMessage(frame, kTextSaveError, kTextErrorCaption, Icon::Error, Buttons::Ok);
}

}  // namespace

// Save writes the one result over the source file. A result that lacks
// part of its source (lines or records past a limit) says so in the
// question, since the rest of the source would be lost with it. A failed
// copy keeps the result, its window and its flags, so it can still be saved
// elsewhere.
void saveCommand(HWND frame)
{
    AppState& state = appState();
    if (!oneResultShown()) return;
    setTextBuffer(state.outputCut.empty() ? std::string(text(kTextOverwrite))
                                          : textWith(kTextSaveShortenedResult, {state.outputCut}));
    const std::string body = state.textBuffer;
    const Icon icon = state.outputCut.empty() ? Icon::Question : Icon::Warning;
    if (showMessage(frame, body, kTextOverwriteCaption, icon, Buttons::YesNo) == Answer::No) return;
    if (!saveFileOver(state.outputPath, state.sourcePath)) {
        reportSaveFailure(frame);
        return;
    }
    closeSavedResult();
}

void saveAsCommand(HWND frame, DialogEntry saveTwoFilesDialog)
{
    AppState& state = appState();
    if (!state.outputOpen && !state.output2Open) return;
    const ToolbarRest rest(frame);
    if (state.outputOpen && state.output2Open) {
        // Two results are saved together by their own dialog.
        if (saveTwoFilesDialog) saveTwoFilesDialog(frame);
        return;
    }
    // The proposal carries the result's own extension (an SRT result of a
    // converted .sub file is proposed as .srt). The source's name becomes the
    // saved file's only once the copy is made.
    const std::string extension = resultExtension(resultFormat(state.outputPath));
    std::string path = fitTo(nameWithExtension(state.sourcePath, extension), kPathSize);
    std::string title = state.sourceTitle;
    if (!showSaveDialog(path, title, extension)) return;
    if (!saveFileOver(state.outputPath, path)) {
        reportSaveFailure(frame);
        return;
    }
    state.sourcePath = path;
    state.sourceTitle = title;
    closeSavedResult();
}
