// The one file-dialog record that open, join and Save As share: filters,
// start folder, default extension and options, and the name and title
// buffers the chosen file lands in.
#pragma once

#include <string>

#include "platform/platform.h"

struct OpenDialogSettings {
    FileDialogRequest request;
    // The name and title buffers; the join command switches them to the
    // second source's and back.
    std::string* name = nullptr;
    std::string* title = nullptr;
};

OpenDialogSettings& openDialogSettings();
// Filters, buffers (sourcePath / sourceTitle), default extension "txt";
// called when the frame is created.
void fillOpenDialogSettings(WindowHandle frame);

// Shows the open (or save) dialog with the shared record; false when
// cancelled. The name buffer keeps its text, so the dialog proposes the last
// path.
bool showOpenDialog();
// `extension` (without its dot) is added to a name typed without one: the
// dialog shows the filter of that extension first ("SRT files (*.srt)").
bool showSaveDialog(const std::string& extension = "txt");
