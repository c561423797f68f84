/*
 * Shows the language file in use and lists the other language files of its folder, so that one can
 * be picked or a file elsewhere looked up. The LANGUAGE setting is the source of truth: after
 * either button has changed it, the page reads it again and refills the list only if the folder
 * differs. The list box, names_ and folder_ must stay in step, because a selection is turned back
 * into a path through its index.
 */
#include "ui/configuration/language_page.h"

#include <string>
#include <vector>

#include "core/config_store.h"
#include "core/help_keywords.h"
#include "core/language_setup.h"
#include "core/text_ids.h"
#include "ui/configuration/configuration_dialog_ids.h"
#include "ui/configuration/language_page_rules.h"
#include "win32/control_texts_win32.h"

namespace {

constexpr ControlText kTexts[] = {
    {IDC_CURRENT_LANGUAGE_GROUP, kTextCurrentLanguageGroup},
    {IDC_AVAILABLE_LANGUAGES_GROUP, kTextAvailableLanguagesGroup},
    {IDC_USE_SELECTED_LANGUAGE, kTextUseSelectedLanguage},
    {IDC_LOAD_OTHER_LANGUAGE, kTextLoadOtherLanguage},
};

// The names of the files matching "*.lan" in `folder`.
std::vector<std::string> filesIn(const std::string& folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA found{};
    // Windows can match the pattern against short 8.3 names too, so names with a longer extension
    // may turn up; languageFilesToList filters them out afterwards.
    HANDLE search = FindFirstFileA((folder + "*.lan").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

class LanguagePage : public Dialog {
public:
    LanguagePage() : Dialog(IDD_LANGUAGES_PAGE, kHelpKeywordConfiguration, kTexts) {}

protected:
    bool onInit() override
    {
        showCurrentFile();
        return false;
    }

    // List box notifications such as a selection change arrive with other codes and are passed
    // over, so selecting a name stores nothing until the button is pressed.
    bool onCommand(int id, int code, HWND) override
    {
        if (code != BN_CLICKED) return false;
        if (id == IDC_USE_SELECTED_LANGUAGE) {
            useSelected();
            return true;
        }
        if (id == IDC_LOAD_OTHER_LANGUAGE) {
            languageSetup(window(), LanguageSetupMode::ChangeLanguage);
            // The setup may have changed LANGUAGE, possibly to another folder, so the setting is
            // read again.
            showCurrentFile();
            bringDialogToTop();
            return true;
        }
        return false;
    }

    INT_PTR onMessage(UINT message, WPARAM, LPARAM, bool& handled) override
    {
        // Every choice is stored when it is made: nothing to save.
        handled = message == WM_CONFIGURATION_PAGE_LEAVING;
        if (handled) end(0);
        return handled ? TRUE : 0;
    }

private:
    // The list always holds the folder of the file shown, so that a name
    // picked from it is joined to its own folder.
    void showCurrentFile()
    {
        const std::string current = configGet("LANGUAGE");
        setControlFileName(window(), IDC_CURRENT_LANGUAGE_FILE, current);
        const std::string folder = languageFolderOf(current);
        // Skipping the refill keeps the user's selection and scroll position. The flag is needed
        // for the first call: folder_ starts empty and would equal the empty folder of an unusable
        // setting.
        if (folder == folder_ && listFilled_) return;
        folder_ = folder;
        fillList();
    }

    void fillList()
    {
        HWND list = control(IDC_AVAILABLE_LANGUAGES);
        SendMessageW(list, LB_RESETCONTENT, 0, 0);
        // An empty folder must not reach filesIn, where the bare pattern "*.lan" would search the
        // current directory.
        names_ = folder_.empty() ? std::vector<std::string>() : languageFilesToList(filesIn(folder_));
        for (const std::string& name : names_) addListFileName(list, name);
        widenListForLongestName(list);
        listFilled_ = true;
    }

    // A name longer than the list is wide can still be read by scrolling.
    void widenListForLongestName(HWND list)
    {
        HDC dc = GetDC(list);
        if (!dc) return;
        // A fresh device context carries the system font, so the list's own font is selected for
        // measuring and the previous one put back before release.
        HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0)));
        LONG widest = 0;
        for (const std::string& name : names_) {
            SIZE size{};
            if (GetTextExtentPoint32A(dc, name.c_str(), static_cast<int>(name.size()), &size))
                widest = size.cx > widest ? size.cx : widest;
        }
        SelectObject(dc, previous);
        ReleaseDC(list, dc);
        // Eight pixels are spare room: a widest name of 300 gives an extent of 308.
        SendMessageW(list, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest + 8), 0);
    }

    void useSelected()
    {
        const LRESULT selected = SendMessageW(control(IDC_AVAILABLE_LANGUAGES), LB_GETCURSEL, 0, 0);
        // LB_ERR means that nothing is selected.
        if (selected != LB_ERR && static_cast<std::size_t>(selected) < names_.size()) {
            if (useLanguageFile(window(), folder_, names_[static_cast<std::size_t>(selected)])) showCurrentFile();
        }
        bringDialogToTop();
    }

    void bringDialogToTop() { BringWindowToTop(GetParent(window())); }

    // Either empty or ending in a backslash, so a name can be appended directly.
    std::string folder_;
    std::vector<std::string> names_;
    bool listFilled_ = false;
};

}  // namespace

std::unique_ptr<Dialog> createLanguagePage(HWND dialog)
{
    auto page = std::make_unique<LanguagePage>();
    if (!page->createModeless(dialog)) return nullptr;
    return page;
}
