// setup/language_page/language_page.cpp — the language choice, with a flag beside each button.
#include "setup/language_page/language_page.h"

#include <string>

#include "core/language_texts.h"
#include "core/messages.h"
#include "core/text_ids.h"
#include "platform/platform.h"
#include "setup/early_language_win32.h"
#include "setup/language_page/language_page_ids.h"
#include "setup/payload_writer_win32.h"
#include "win32/dialog_base_win32.h"

namespace {

// Both select and onOk call this, so the file written for a clicked button is the one OK reads.
std::string temporaryLanguageFile()
{
    char folder[MAX_PATH] = {};
    GetEnvironmentVariableA("TEMP", folder, sizeof folder);
    return std::string(folder) + "\\_TMP_LANGUAGE_FILE.TMP";
}

class LanguagePage : public Dialog {
public:
    LanguagePage(const EarlierInstallation& earlier, InstallChoice& choice)
        : Dialog(IDD_LANGUAGE_PAGE, nullptr), earlier_(earlier), choice_(choice)
    {
    }
    bool failed() const { return failed_; }

protected:
    bool onInit() override
    {
        // Selecting here also writes the language's file, so OK works without a click on any
        // button.
        if (const InstallLanguage* language = preselectedLanguage(earlier_.keyExists, earlier_.selectedLan))
            select(*language);
        else
            enable(IDOK, false);  // a damaged state: the user picks
        return true;
    }

    bool onCommand(int id, int code, HWND) override
    {
        const InstallLanguage* language = languageOfButton(id);
        // Other controls, and notifications other than a click, are reported as not handled.
        if (!language || code != BN_CLICKED) return false;
        select(*language);
        return true;
    }

    bool onOk() override
    {
        if (!choice_.language) return false;
        const std::string file = temporaryLanguageFile();
        const bool read = loadTextsFromFile(file);
        DeleteFileA(file.c_str());
        if (!read) return fail(kTextSetupLanguageFileUnread, 0, file);
        platform().setTextCodePage(textCodePage());
        if (earlier_.keyExists && showTextMessage(window(), kTextSetupPreviousVersion, kTextSetupPreviousVersionCaption,
                                                  Icon::Warning, Buttons::YesNo) != Answer::Yes) {
            end(IDCANCEL);
            return false;
        }
        return true;
    }

private:
    // Checks that language's button alone and writes its file where OK reads it.
    void select(const InstallLanguage& language)
    {
        for (const InstallLanguage& other : kInstallLanguages) setChecked(other.buttonId, &other == &language);
        choice_.language = &language;
        enable(IDOK, true);
        const std::string file = temporaryLanguageFile();
        if (!writeResourceToFile(language.lanResource, kLanResourceType, file))
            fail(kTextErrorCaption, kTextSetupFileNotOpened, file);
    }

    // No language is chosen yet (or its file could not be read): the message
    // speaks the language setup would use before this page. The body is the
    // file's path, after text `bodyText` when one is given.
    bool fail(int captionText, int bodyText, const std::string& file)
    {
        loadLanguageBeforeThePages();
        const std::string body = bodyText != 0 ? textBeforeThePages(bodyText) + "\n\n" + file : file;
        platform().messageBox(window(), body, textBeforeThePages(captionText), Icon::Error, Buttons::Ok);
        failed_ = true;
        end(IDCANCEL);
        return false;
    }

    // Both are the caller's objects; choice_ carries the selection out of the page.
    const EarlierInstallation& earlier_;
    InstallChoice& choice_;
    bool failed_ = false;
};

}  // namespace

PageEnd runLanguagePage(HWND backdrop, const EarlierInstallation& earlier, InstallChoice& choice)
{
    LanguagePage page(earlier, choice);
    const INT_PTR result = page.runModal(backdrop);
    // The flag is tested before the result because fail ends with IDCANCEL, which would otherwise
    // count as the user quitting. A result of -1 means the dialog could not be run.
    if (page.failed() || result == -1) return PageEnd::Failed;
    return result == IDOK ? PageEnd::Forward : PageEnd::Quit;
}
