// The fixture of the cases that drive a command's dialog: the table of the
// commands that open one (id, caption, whether a source must be open), and
// the road such a case walks: a source written into the case's own folder
// and opened, the dialog opened by its command, OK pressed and the result
// waited for, the result saved beside the source, and what sublira-cli
// writes for the same file and settings.
#pragma once

#include <string>
#include <vector>

#include "shell/frame/command_ids.h"
#include "tests/e2e/document_fixture.h"

namespace e2e {

struct CommandDialog {
    int command;
    const char* caption;  // the English language file's
    bool needsSource;     // the command is grayed until a source is open
};

// Every command whose menu item opens a dialog of a fixed caption.
const std::vector<CommandDialog>& commandDialogs();
// The row of `command`; a command without one fails the case.
const CommandDialog& commandDialog(int command);
inline const char* captionOf(int command)
{
    return commandDialog(command).caption;
}

// The message that ends the synchronize dialog's wait for a player that
// brought no answer.
constexpr const char* kPlayerWaitCaption = "Waiting for the AVI player";
constexpr const char* kPlayerNotResponding = "PLAYER is not responding !\r\n\r\nLet's go back to Sublira !";

}  // namespace e2e

class CommandDialogTest : public DocumentTest {
protected:
    void SetUp() override;

    // A file of the case's own folder (emptied at the start of the case).
    std::string caseFile(const std::string& name, const std::string& bytes);
    // A copy of `path` in the case's folder under its own name.
    std::string copyIntoCase(const std::string& path);
    std::string besideSource(const std::string& name) const;

    // Opens a subtitle file as the source; later calls name it in source().
    HWND openSource(const std::string& path);
    HWND openSource(const std::string& name, const std::string& bytes);
    const std::string& source() const { return source_; }
    // Picks the second file of a join through the file dialog the join
    // command shows while only one source is open.
    HWND openSecondSource(const std::string& path);

    // Posts `command` as its menu item does and waits for its dialog.
    HWND openCommandDialog(int command);
    // The same over a source of `bytes` written as `name`.
    HWND openCommandDialogOn(int command, const std::string& name, const std::string& bytes);

    // The status the finished progress window shows; the window stays open.
    std::string finishedProgressStatus(DWORD timeoutMs = e2e::kDefaultTimeoutMs);
    // The finished progress window closed: the result window.
    HWND waitForResult(DWORD timeoutMs = e2e::kDefaultTimeoutMs);
    // OK, then the result window.
    HWND okAndWaitForResult(HWND dialog, DWORD timeoutMs = e2e::kDefaultTimeoutMs);
    // The work file of the result the output window shows, and its bytes.
    std::string resultWorkFile() const;
    std::string shownResult() const;
    // Saves the result through Save As as `name` beside the source, waits
    // for its window to close and returns the saved bytes.
    std::string saveResultAs(const std::string& name);
    // OK, the result, and the result saved beside the source.
    std::string okAndSaveResult(HWND dialog);
    // What sublira-cli writes with `arguments` and "-o" a file of its own;
    // a failed run or an empty result fails the case.
    std::string commandLineResult(std::vector<std::string> arguments);

    // A result of the open source: moved one second later through the
    // move-time dialog.
    HWND moveOneSecondLater();

    // The synchronize dialog's wait for the player (a window captioned
    // "abc_SL_"): null while there is none.
    static HWND playerWait();
    static bool waitForPlayerWaitToEnd(DWORD timeoutMs = e2e::kDefaultTimeoutMs);

private:
    std::string folder_;
    std::string source_;
};
