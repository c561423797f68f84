/*
 * Keeps one file-dialog request for the whole program and runs the open and save dialogs from it.
 * fillOpenDialogSettings resets the request, so it has to run before callers set a start folder,
 * which then stays for later dialogs. Both show functions end in showFileDialog, which differs
 * only in its flags and the proposed extension.
 */
#include "shell/file_commands/open_dialog_settings.h"

#include "core/app_state.h"
#include "formats/subtitle_file_filters.h"

OpenDialogSettings& openDialogSettings()
{
    static OpenDialogSettings settings;
    return settings;
}

void fillOpenDialogSettings(WindowHandle frame)
{
    OpenDialogSettings& settings = openDialogSettings();
    settings.request = FileDialogRequest{};
    settings.request.owner = frame;
    settings.request.filters = subtitleFileFilters();
    settings.request.defaultExtension = "txt";
}

namespace {

bool showFileDialog(bool save, const std::string& extension, std::string& name, std::string& title)
{
    // A copy, so the flags and the proposed extension of one dialog do not carry over to the next.
    FileDialogRequest request = openDialogSettings().request;
    if (save && !extension.empty()) proposeExtension(request, extension);
    request.save = save;
    request.promptCreate = !save;
    request.promptOverwrite = save;
    // The dialog works on copies, so a cancel cannot leave the caller with a half-changed name.
    std::string chosenName = name;
    std::string chosenTitle = title;
    if (!platform().fileDialog(request, chosenName, chosenTitle)) return false;
    name = fitTo(chosenName, kPathSize);
    title = fitTo(chosenTitle, kPathSize);
    return true;
}

}  // namespace

bool showOpenDialog(std::string& name, std::string& title)
{
    return showFileDialog(false, std::string(), name, title);
}

bool showSaveDialog(std::string& name, std::string& title, const std::string& extension)
{
    return showFileDialog(true, extension, name, title);
}
