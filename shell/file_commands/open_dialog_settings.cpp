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
}

namespace {

// The filter of files with exactly this extension ("*.srt"), counted from 1;
// 0 when the list has none.
int filterOfExtension(const FileDialogRequest& request, const std::string& extension)
{
    for (std::size_t i = 0; i < request.filters.size(); ++i)
        if (request.filters[i].second == "*." + extension) return static_cast<int>(i) + 1;
    return 0;
}

bool showFileDialog(bool save, const std::string& extension, std::string& name, std::string& title)
{
    FileDialogRequest request = openDialogSettings().request;
    if (!extension.empty()) request.defaultExtension = extension;
    // The first filter lists several extensions, and the dialog would give a
    // name typed without one the first of them (".txt") whatever the result.
    if (save && filterOfExtension(request, request.defaultExtension) > 0)
        request.filterIndex = filterOfExtension(request, request.defaultExtension);
    request.save = save;
    request.promptCreate = !save;
    request.promptOverwrite = save;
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
