#include "formats/offer_editor.h"

#include "core/language_texts.h"
#include "core/messages.h"
#include "core/text_ids.h"
#include "platform/platform.h"

namespace {

// The registry value is read into a 125-byte area: a longer one cannot be read.
constexpr std::size_t kShellFolderBytes = 125;
// The shell's results up to this value mean failure.
constexpr int kShellFailureLimit = 32;

}  // namespace

std::string textEditorPath()
{
    const std::string desktop = platform().userShellFolder("Desktop");
    std::string folder;
    if (desktop.size() < kShellFolderBytes) {
        const std::size_t lastBackslash = desktop.rfind('\\');
        if (lastBackslash != std::string::npos) folder = desktop.substr(0, lastBackslash + 1);
    }
    return folder + "write.exe";
}

void offerEditor(const std::string& sourcePath, const std::string& message)
{
    if (showMessage(nullptr, message, kTextErrorCaption, Icon::Error, Buttons::YesNo) != Answer::Yes) return;
    const std::string quotedSource = "\"" + sourcePath + "\"";
    if (platform().shellOpen(textEditorPath(), quotedSource) <= kShellFailureLimit)
        platform().shellOpen(quotedSource, "");
}
