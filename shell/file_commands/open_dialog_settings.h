// The one file-dialog record that open, join and Save As share: filters,
// start folder, default extension and options.
#pragma once

#include <string>

#include "platform/platform.h"

struct OpenDialogSettings {
    FileDialogRequest request;
};

OpenDialogSettings& openDialogSettings();
// Filters and default extension "txt"; called when the frame is created.
void fillOpenDialogSettings(WindowHandle frame);

// Shows the open (or save) dialog with the shared record. The dialog proposes
// `name`; the chosen file's path and title land in `name` and `title`, each
// cut at kPathSize. False, with both untouched, when cancelled.
bool showOpenDialog(std::string& name, std::string& title);
// `extension` (without its dot) is added to a name typed without one: the
// dialog shows the filter of that extension first ("SRT files (*.srt)").
bool showSaveDialog(std::string& name, std::string& title, const std::string& extension = "txt");
