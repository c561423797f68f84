// video/avi_information/avi_information_dialog.cpp — picks an AVI file and
// shows its file information as the system's AVI library reports it.
#include "video/avi_information/avi_information_dialog.h"

#include <vfw.h>

#include <cstring>
#include <string>

#include "core/config_store.h"
#include "core/help_keywords.h"
#include "core/language_texts.h"
#include "core/messages.h"
#include "core/text_ids.h"
#include "platform/win32/wide_text_win32.h"
#include "resources/resource_ids.h"
#include "video/avi_header_check.h"
#include "video/avi_information/avi_information_dialog_ids.h"
#include "video/avi_information/avi_information_rules.h"
#include "win32/control_texts_win32.h"
#include "win32/dialog_base_win32.h"

namespace {

// Loads the file in the name buffer (posted after a pick).
constexpr UINT kLoadFile = WM_USER + 1;

constexpr std::size_t kFileNameSize = 300;
constexpr int kButtonIconPixels = 16;
constexpr const char* kLastFileValue = "_AVI_SYNCHRO_LASTFILE_";

constexpr ControlText kTexts[] = {
    {kDialogCaption, kTextAviCaption},
    {IDC_AVI_FILE_NAME_GROUP, kTextFileNameGroup},
    {IDC_AVI_INFORMATION_GROUP, kTextAviInformationGroup},
    {IDC_AVI_PREVIEW_PICK_GROUP, kTextAviPickGroup},
    {IDC_AVI_PICK_GROUP, kTextAviPickGroup},
    {IDC_AVI_FILE_TYPE_GROUP, kTextAviFileTypeGroup},
    {IDC_AVI_MAX_BYTES_LABEL, kTextAviMaxBytes},
    {IDC_AVI_STREAMS_LABEL, kTextAviStreams},
    {IDC_AVI_WIDTH_LABEL, kTextAviWidth},
    {IDC_AVI_HEIGHT_LABEL, kTextAviHeight},
    {IDC_AVI_SCALE_LABEL, kTextAviScale},
    {IDC_AVI_RATE_LABEL, kTextAviRate},
    {IDC_AVI_LENGTH_LABEL, kTextAviLength},
    {IDC_AVI_FRAMES_PER_SECOND_LABEL, kTextFrameRateGroup},
};

// The AVI file library, initialised for one file and shut down with it.
class AviFile {
public:
    // Constructor and destructor form the AVIFileInit and AVIFileExit pair, which is why the class
    // cannot be copied.
    AviFile() { AVIFileInit(); }
    ~AviFile()
    {
        // The file has to be released while the library is still initialised, so this comes before
        // AVIFileExit.
        if (file_) AVIFileRelease(file_);
        AVIFileExit();
    }
    AviFile(const AviFile&) = delete;
    AviFile& operator=(const AviFile&) = delete;

    bool open(const std::string& path) { return AVIFileOpenA(&file_, path.c_str(), OF_READ, nullptr) == 0; }
    // Needs a successful open() first, since file_ is null until then. When the library reports an
    // error, `facts` is left untouched.
    bool read(AviFileFacts& facts) const
    {
        AVIFILEINFOA info{};
        if (AVIFileInfoA(file_, &info, sizeof info) != 0) return false;
        facts.maxBytesPerSecond = info.dwMaxBytesPerSec;
        facts.streams = info.dwStreams;
        facts.width = info.dwWidth;
        facts.height = info.dwHeight;
        facts.scale = info.dwScale;
        facts.rate = info.dwRate;
        facts.length = info.dwLength;
        // The type is a fixed array; strnlen stops at its end even when no NUL closes it.
        facts.fileType.assign(info.szFileType, strnlen(info.szFileType, sizeof info.szFileType));
        return true;
    }

private:
    PAVIFILE file_ = nullptr;
};

// The folder of a path ("C:\films\a.avi" -> "C:\films"), the path itself
// when it names none.
std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(0, slash);
}

void setButtonIcon(HWND dialog, int button, int icon)
{
    const HANDLE image = LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(icon), IMAGE_ICON, kButtonIconPixels,
                                    kButtonIconPixels, LR_SHARED);
    SendDlgItemMessageA(dialog, button, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(image));
}

class AviInformationDialog : public Dialog {
public:
    AviInformationDialog() : Dialog(IDD_AVI_INFORMATION, kHelpKeywordAviInformation, kTexts) {}

    // The frame rate shown at OK; empty until then.
    const std::string& chosenFrameRate() const { return chosenFrameRate_; }

private:
    bool onInit() override
    {
        // The library's file last loaded here; the file dialog starts in its folder.
        initialFolder_ = folderOf(configGet(kLastFileValue));
        // The filter's text and pattern, each closed by a NUL, and the list by another.
        filter_ = widen(text(kTextAviFilesFilter));
        filter_ += std::wstring(L"\0*.avi\0", 7);
        request_.lStructSize = sizeof request_;
        request_.hwndOwner = window();
        request_.lpstrFilter = filter_.c_str();
        request_.lpstrFile = fileName_;
        request_.nMaxFile = kFileNameSize;
        request_.lpstrFileTitle = fileTitle_;
        request_.nMaxFileTitle = kFileNameSize;
        request_.lpstrDefExt = L"avi";
        request_.Flags = OFN_CREATEPROMPT;
        setButtonIcon(window(), IDC_AVI_PICK_WITH_PREVIEW, IDI_AVI_PREVIEW);
        setButtonIcon(window(), IDC_AVI_PICK, IDI_OPEN_MENU);
        return true;
    }

    bool onCommand(int id, int code, HWND) override
    {
        // Both buttons share one path and differ only in which system dialog opens.
        if (code != BN_CLICKED || (id != IDC_AVI_PICK_WITH_PREVIEW && id != IDC_AVI_PICK)) return false;
        pick(id == IDC_AVI_PICK_WITH_PREVIEW);
        return true;
    }

    INT_PTR onMessage(UINT message, WPARAM, LPARAM, bool& handled) override
    {
        handled = message == kLoadFile;
        if (!handled) return FALSE;
        load();
        return TRUE;
    }

    bool onOk() override
    {
        chosenFrameRate_ = controlText(window(), IDC_AVI_FRAMES_PER_SECOND);
        return true;
    }

    void pick(bool withPreview)
    {
        // The wide dialog shows the filter in the language's letters; the
        // name it gives back is a path, in the system's code page.
        const std::wstring startFolder = widenSystemText(initialFolder_);
        request_.lpstrInitialDir = initialFolder_.empty() ? nullptr : startFolder.c_str();
        const BOOL picked = withPreview ? GetOpenFileNamePreviewW(&request_) : GetOpenFileNameW(&request_);
        BringWindowToTop(window());
        if (!picked) return;
        initialFolder_ = folderOf(narrowSystemText(fileName_));
        PostMessageA(window(), kLoadFile, 0, 0);
    }

    void load()
    {
        const std::string path = narrowSystemText(fileName_);
        // A path is in the system's code page, not the language's.
        SetWindowTextW(control(IDC_AVI_FILE_NAME), widenSystemText(path).c_str());
        // Headers the library would trust to its harm are refused with their cause.
        const AviHeaderCheck header = checkAviHeader(path);
        AviFileFacts facts;
        bool read = false;
        if (header.passed()) {
            AviFile file;
            read = file.open(path) && file.read(facts);
        }
        if (!read) {
            // The values of a film loaded before are not this file's: OK must
            // hand no frame rate back beside the name of a file that gave none.
            showFields(AviFieldTexts{});
            std::string body = text(kTextCannotOpenFile);
            const AviHeaderCause cause = aviHeaderCause(header);
            if (cause.textId != 0) body += "\r\n" + fillPlaceholders(text(cause.textId), cause.values) + ".";
            showMessage(window(), body, kTextErrorCaption, Icon::Error, Buttons::Ok);
            BringWindowToTop(window());
            return;
        }
        configSet(kLastFileValue, path);
        showFields(aviFieldTexts(facts));
    }

    void showFields(const AviFieldTexts& texts)
    {
        // The library names the file type in the system's code page.
        SetWindowTextW(control(IDC_AVI_FILE_TYPE), widenSystemText(texts.fileType).c_str());
        const struct {
            int control;
            const std::string& text;
        } numbers[] = {
            {IDC_AVI_MAX_BYTES, texts.maxBytesPerSecond},
            {IDC_AVI_STREAMS, texts.streams},
            {IDC_AVI_WIDTH, texts.width},
            {IDC_AVI_HEIGHT, texts.height},
            {IDC_AVI_SCALE, texts.scale},
            {IDC_AVI_RATE, texts.rate},
            {IDC_AVI_FRAMES_PER_SECOND, texts.framesPerSecond},
            {IDC_AVI_LENGTH, texts.length},
        };
        for (const auto& number : numbers) setControlText(window(), number.control, number.text);
    }

    wchar_t fileName_[kFileNameSize] = {};
    wchar_t fileTitle_[kFileNameSize] = {};
    std::string initialFolder_;
    std::wstring filter_;
    OPENFILENAMEW request_{};
    std::string chosenFrameRate_;
};

}  // namespace

std::string showAviInformationDialog(HWND owner)
{
    AviInformationDialog dialog;
    if (dialog.runModal(owner) != IDOK) return "";
    return dialog.chosenFrameRate();
}
