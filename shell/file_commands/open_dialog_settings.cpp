#include "shell/file_commands/open_dialog_settings.h"

#include "core/app_state.h"

OpenDialogSettings& openDialogSettings()
{
    static OpenDialogSettings settings;
    return settings;
}

void fillOpenDialogSettings(WindowHandle frame)
{
    OpenDialogSettings& settings = openDialogSettings();
    AppState& state = appState();
    settings.request = FileDialogRequest{};
    settings.request.owner = frame;
    settings.request.filters = {
        {"all supported formats", "*.txt;*.srt;*.sub;*.ssa"},
        {"TXT files (*.txt)", "*.txt"},
        {"SUB files (*.sub)", "*.sub"},
        {"SRT files (*.srt)", "*.srt"},
        {"SSA files (*.ssa)", "*.ssa"},
        {"All files (*.*)", "*.*"},
    };
    settings.request.defaultExtension = "txt";
    settings.name = &state.sourcePath;
    settings.title = &state.sourceTitle;
}

namespace {

bool showFileDialog(bool save, const std::string& extension)
{
    OpenDialogSettings& settings = openDialogSettings();
    FileDialogRequest request = settings.request;
    if (save && !extension.empty()) proposeExtension(request, extension);
    request.save = save;
    request.promptCreate = !save;
    request.promptOverwrite = save;
    std::string name = *settings.name;
    std::string title = *settings.title;
    if (!platform().fileDialog(request, name, title)) return false;
    *settings.name = fitTo(name, kPathSize);
    *settings.title = fitTo(title, kPathSize);
    return true;
}

}  // namespace

bool showOpenDialog()
{
    return showFileDialog(false, std::string());
}

bool showSaveDialog(const std::string& extension)
{
    return showFileDialog(true, extension);
}
