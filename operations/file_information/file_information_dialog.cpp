// operations/file_information/file_information_dialog.cpp — the open files,
// and the size, subtitle count, text encoding and format of the one selected.
#include "operations/file_information/file_information_dialog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/help_keywords.h"
#include "core/language_texts.h"
#include "core/text_ids.h"
#include "formats/encoded_files.h"
#include "formats/standard_file.h"
#include "operations/file_information/file_information_dialog_ids.h"
#include "operations/file_information/file_information_rules.h"
#include "platform/platform.h"
#include "platform/win32/wide_text_win32.h"
#include "win32/control_texts_win32.h"
#include "win32/dialog_base_win32.h"

namespace {

constexpr ControlText kTexts[] = {
    {kDialogCaption, kTextInfoCaption},
    {IDC_INFO_FILES_GROUP, kTextInfoFilesGroup},
    {IDC_INFO_SELECTED_GROUP, kTextInfoSelectedGroup},
    {IDC_INFO_SIZE_LABEL, kTextFileSize},
    {IDC_INFO_COUNT_LABEL, kTextTextLines},
    {IDC_INFO_FORMAT_LABEL, kTextFileFormat},
    {IDC_INFO_ENCODING_LABEL, kTextEncodingLabel},
    {IDC_INFO_SHOW_ON_OPENING, kTextInfoShowOnOpening},
};

// Where the path starts in a list line, in dialog template units: past the
// longest caption ("Output file no 2:").
constexpr int kPathTabStop = 62;

class FileInformationDialog : public Dialog {
public:
    FileInformationDialog() : Dialog(IDD_FILE_INFORMATION, kHelpKeywordSubtitleInformation, kTexts) {}

private:
    bool onInit() override
    {
        setChecked(IDC_INFO_SHOW_ON_OPENING, showsOnOpening());
        HWND list = control(IDC_INFO_FILES);
        int tabStop = kPathTabStop;
        SendMessageA(list, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&tabStop));
        files_ = loadedFiles(appState());
        std::vector<std::wstring> lines;
        for (const LoadedFile& file : files_) {
            // The caption is in the language's code page, the path in the system's.
            lines.push_back(widen(file.caption) + L"\t" + widenSystemText(file.path));
            SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lines.back().c_str()));
        }
        widenListForLongestLine(list, lines);
        return true;
    }

    // The list scrolls sideways far enough to show the longest path.
    void widenListForLongestLine(HWND list, const std::vector<std::wstring>& lines)
    {
        HDC context = GetDC(list);
        if (!context) return;
        const HGDIOBJ previous = SelectObject(context, reinterpret_cast<HFONT>(SendMessageA(list, WM_GETFONT, 0, 0)));
        RECT unit = {0, 0, kPathTabStop, 0};
        MapDialogRect(window(), &unit);
        int tabStop = unit.right;
        int widest = 0;
        for (const std::wstring& line : lines) {
            const DWORD extent =
                GetTabbedTextExtentW(context, line.c_str(), static_cast<int>(line.size()), 1, &tabStop);
            widest = std::max(widest, static_cast<int>(LOWORD(extent)));
        }
        SelectObject(context, previous);
        ReleaseDC(list, context);
        SendMessageA(list, LB_SETHORIZONTALEXTENT, widest + 8, 0);
    }

    bool onCommand(int id, int code, HWND) override
    {
        if (id != IDC_INFO_FILES || code != LBN_SELCHANGE) return false;
        const LRESULT selected = SendDlgItemMessageA(window(), IDC_INFO_FILES, LB_GETCURSEL, 0, 0);
        if (selected >= 0 && static_cast<std::size_t>(selected) < files_.size())
            showFile(files_[static_cast<std::size_t>(selected)]);
        return true;
    }

    // A file that cannot be opened is reported; the fields keep what they showed.
    void showFile(LoadedFile& file)
    {
        if (!opensForReading(file.path)) {
            const std::string caption = text(kTextWarningCaption);
            platform().messageBox(window(), text(kTextTempFileError), caption, Icon::Error, Buttons::Ok);
            return;
        }
        // A file that could not be read when the dialog opened is counted now.
        if (file.subtitleCount < 0) file.subtitleCount = subtitleCountOf(file.path);
        setControlText(window(), IDC_INFO_SIZE, sizeText(fileSize(file.path)));
        setControlText(window(), IDC_INFO_COUNT, std::to_string(file.subtitleCount));
        setControlText(window(), IDC_INFO_ENCODING, encodingDescription(encodingOfFile(file.path)));
        setControlText(window(), IDC_INFO_FORMAT, text(formatDescriptionText(formatOfFile(file.path))));
    }

    bool onOk() override
    {
        storeShowsOnOpening(isChecked(IDC_INFO_SHOW_ON_OPENING));
        return true;
    }
    bool onCancel() override { return onOk(); }

    std::vector<LoadedFile> files_;
};

}  // namespace

void showFileInformationDialog(HWND frame)
{
    FileInformationDialog dialog;
    dialog.runModal(frame);
}
