// Runs one call of the Win32 platform layer for the end-to-end tests, which
// prepare the registry, answer the windows and check the results from
// outside:
//   platform_probe.exe get NAME RESULT_FILE [LIMIT]
//       writes the product value read (at most LIMIT bytes, 260 unless given) to RESULT_FILE
//   platform_probe.exe set NAME TEXT BYTES    stores TEXT as BYTES bytes
//   platform_probe.exe delete NAME
//   platform_probe.exe message TEXT CAPTION ICON BUTTONS
//       ICON one of none error warning question information,
//       BUTTONS one of ok okcancel yesno; the exit code names the answer
//   platform_probe.exe choose open|save PROPOSED_PATH RESULT_FILE
//       the file dialog for subtitle files; writes "path|title" to RESULT_FILE
// (or the same words in PROBE_ARG1, PROBE_ARG2, ..., see probe_arguments.h)
// Exit codes: 0 done, 1 usage error, 3 the product key could not be opened,
// 6 the file dialog was cancelled, 10 + answer (Ok 10, Cancel 11, Yes 12, No 13).
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "core/product.h"
#include "platform/win32/win32_platform.h"
#include "tests/e2e/programs/probe_arguments.h"

namespace {

constexpr int kUsage = 1;
constexpr int kKeyMissing = 3;
constexpr int kCancelled = 6;
constexpr int kFirstAnswer = 10;

int resultCode(bool succeeded)
{
    return succeeded ? 0 : kKeyMissing;
}

bool writeWholeFile(const std::string& path, const std::string& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

int productKeyCall(Win32Platform& win32, const std::vector<std::string>& words)
{
    const std::string& command = words[0];
    if (command == "get" && (words.size() == 3 || words.size() == 4)) {
        std::string value = "left over";
        const std::size_t limit = words.size() == 4 ? static_cast<std::size_t>(std::atoi(words[3].c_str()))
                                                    : kProductValueBytes;
        const bool opened = win32.productValueGet(words[1], value, limit);
        if (opened && !writeWholeFile(words[2], value)) return kUsage;
        return resultCode(opened);
    }
    if (command == "set" && words.size() == 4)
        return resultCode(
            win32.productValueSet(words[1], words[2], static_cast<std::size_t>(std::atoi(words[3].c_str()))));
    if (command == "delete" && words.size() == 2) return resultCode(win32.productValueDelete(words[1]));
    return kUsage;
}

int messageCall(Win32Platform& win32, const std::vector<std::string>& words)
{
    static const std::map<std::string, Icon> icons = {
        {"none", Icon::None},
        {"error", Icon::Error},
        {"warning", Icon::Warning},
        {"question", Icon::Question},
        {"information", Icon::Information},
    };
    static const std::map<std::string, Buttons> buttons = {{"ok", Buttons::Ok},
                                                           {"okcancel", Buttons::OkCancel},
                                                           {"yesno", Buttons::YesNo}};
    if (words.size() != 5 || !icons.count(words[3]) || !buttons.count(words[4])) return kUsage;
    const Answer answer = win32.messageBox(nullptr, words[1], words[2], icons.at(words[3]), buttons.at(words[4]));
    return kFirstAnswer + static_cast<int>(answer);
}

int chooseCall(Win32Platform& win32, const std::vector<std::string>& words)
{
    if (words.size() != 4 || (words[1] != "open" && words[1] != "save")) return kUsage;
    FileDialogRequest request;
    request.filters = {{"Subtitle files (*.srt)", "*.srt"}, {"All files (*.*)", "*.*"}};
    request.defaultExtension = "srt";
    request.save = words[1] == "save";
    request.promptOverwrite = request.save;
    std::string path = words[2];
    std::string title;
    if (!win32.fileDialog(request, path, title)) return kCancelled;
    return writeWholeFile(words[3], path + "|" + title) ? 0 : kUsage;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    Win32Platform win32(instance, kProductKey);
    const std::vector<std::string> words = probeArguments();
    if (words.empty()) return kUsage;
    if (words[0] == "message") return messageCall(win32, words);
    if (words[0] == "choose") return chooseCall(win32, words);
    return productKeyCall(win32, words);
}
