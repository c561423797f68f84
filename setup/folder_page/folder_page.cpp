// setup/folder_page/folder_page.cpp — where Sublira goes; "Change..." opens the folder browser.
#include "setup/folder_page/folder_page.h"

#include <shlobj.h>

#include <string>
#include <vector>

#include "core/language_texts.h"
#include "core/messages.h"
#include "core/text_ids.h"
#include "platform/win32/wide_text_win32.h"
#include "setup/folder_page/folder_page_ids.h"
#include "setup/folder_probe_win32.h"
#include "win32/control_texts_win32.h"
#include "win32/dialog_base_win32.h"
#include "win32/protected_folders_win32.h"

namespace {

constexpr ControlText kTexts[] = {
    {IDC_FOLDER_PATH_GROUP, kTextSetupPathGroup},
    {IDC_FOLDER_CHANGE, kTextSetupChangeFolder},
    {IDOK, kTextSetupStart},
    {IDCANCEL, kTextSetupQuit},
};

// Turns a wide path into the system code page, the form in which InstallChoice holds its folder.
// Characters that the code page lacks are replaced, so the result may differ from the real name.
std::string systemText(const wchar_t* text)
{
    // Two bytes for each character leave room for double-byte code pages. The buffer starts as
    // zeros and the call is told of one byte less, so the last byte stays a terminator.
    char buffer[MAX_PATH * 2] = {};
    WideCharToMultiByte(CP_ACP, 0, text, -1, buffer, sizeof buffer - 1, nullptr, nullptr);
    return buffer;
}

std::string pathOfItem(LPCITEMIDLIST item)
{
    wchar_t path[MAX_PATH] = {};
    // Items without a place in the file system have no path and give an empty string; both callers
    // test for it.
    return SHGetPathFromIDListW(item, path) ? systemText(path) : std::string();
}

// While the user moves through folders, the status line shows the folder that would result.
int CALLBACK browserEvent(HWND browser, UINT message, LPARAM parameter, LPARAM)
{
    // The browser sends other events too; only a changed selection carries an item list in
    // `parameter`.
    if (message != BFFM_SELCHANGED) return 0;
    const std::string picked = pathOfItem(reinterpret_cast<LPCITEMIDLIST>(parameter));
    // Uses the same folderFromPicked as browse(), so the status line shows exactly the folder that
    // OK would set. An item without a path clears the line.
    const std::wstring status = picked.empty() ? std::wstring() : widenSystemText(folderFromPicked(picked));
    SendMessageW(browser, BFFM_SETSTATUSTEXTW, 0, reinterpret_cast<LPARAM>(status.c_str()));
    return 0;
}

// Edits the caller's InstallChoice in place: browse() and onOk() both write its folder, and
// showFolder() must follow each change to keep the page in step.
class FolderPage : public Dialog {
public:
    explicit FolderPage(InstallChoice& choice) : Dialog(IDD_FOLDER_PAGE, nullptr, kTexts), choice_(choice) {}

protected:
    bool onInit() override
    {
        std::string line = text(kTextSetupProgram);
        line += kProductTitle;
        line += text(kTextSetupSpaceRequired);
        line += kProductSize;
        setControlText(window(), IDC_FOLDER_PROGRAM_LINE, line);
        showFolder();
        return true;
    }

    bool onCommand(int id, int code, HWND) override
    {
        if (id != IDC_FOLDER_CHANGE || code != BN_CLICKED) return false;
        browse();
        return true;
    }

    // The folder in its plain full form, where setup may write; a user's own
    // files of the payload's names are replaced only when the user says so.
    bool onOk() override
    {
        // The folder is judged again on every OK, since it may come from an earlier installation
        // or a proposal and not from the browser.
        const InstallFolder folder = checkInstallFolder(choice_.folder, readProtectedFolders());
        if (folder.problem != InstallFolderProblem::None) {
            showMessage(window(), folderRefusalMessage(folder.folder), kTextErrorCaption, Icon::Error, Buttons::Ok);
            return false;
        }
        // The plain form is stored before the disk is probed, so the files looked for are those
        // under the folder finally kept. It stays even if the user then answers No.
        choice_.folder = folder.folder;
        showFolder();
        MachineFolderProbe probe;
        const std::vector<std::string> usersFiles = usersFilesInTheWay(choice_.folder, choice_.earlierFolder, probe);
        // With no files in the way the question is skipped. Otherwise only Yes gives true; No
        // leaves the user on the page to pick another folder.
        return usersFiles.empty() || showMessage(window(), usersFilesQuestion(usersFiles), kTextSetupUsersFilesCaption,
                                                 Icon::Warning, Buttons::YesNo) == Answer::Yes;
    }

private:
    void showFolder() { SetDlgItemTextW(window(), IDC_FOLDER_PATH, widenSystemText(choice_.folder).c_str()); }

    void browse()
    {
        wchar_t displayName[MAX_PATH] = {};
        const std::wstring title = widen(text(kTextSetupBrowseTitle));
        BROWSEINFOW info{};
        info.hwndOwner = window();
        info.pszDisplayName = displayName;
        info.lpszTitle = title.c_str();
        // BIF_RETURNONLYFSDIRS limits OK to real folders, and BIF_STATUSTEXT provides the line
        // that browserEvent writes to.
        info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_DONTGOBELOWDOMAIN | BIF_STATUSTEXT;
        info.lpfn = browserEvent;
        LPITEMIDLIST item = SHBrowseForFolderW(&info);
        if (!item) return;  // cancelled: the folder stays
        const std::string picked = pathOfItem(item);
        // The item list belongs to the caller and must be freed, but only after pathOfItem has
        // read it.
        CoTaskMemFree(item);
        if (picked.empty()) return;
        choice_.folder = folderFromPicked(picked);
        showFolder();
    }

    InstallChoice& choice_;
};

}  // namespace

PageEnd runFolderPage(HWND backdrop, InstallChoice& choice)
{
    FolderPage page(choice);
    const INT_PTR result = page.runModal(backdrop);
    // -1 means the dialog could not be run, which is kept apart from the user leaving: any result
    // other than IDOK and -1 is Quit.
    if (result == -1) return PageEnd::Failed;
    return result == IDOK ? PageEnd::Forward : PageEnd::Quit;
}
