// operations/convert/convert_dialog.cpp — the source's format, the target's,
// the frame rate, and the SSA settings panel beside the two columns while
// SSA is the target.
#include "operations/convert/convert_dialog.h"

#include <string>

#include "core/app_state.h"
#include "core/config_store.h"
#include "core/help_keywords.h"
#include "core/messages.h"
#include "core/text_ids.h"
#include "formats/format_handler.h"
#include "formats/format_table.h"
#include "operations/convert/convert_dialog_ids.h"
#include "operations/convert/convert_rules.h"
#include "operations/convert/ssa_panel_dialog.h"
#include "operations/work/commands.h"
#include "platform/win32/wide_text_win32.h"
#include "resources/resource_ids.h"
#include "video/avi_information/avi_information_dialog.h"
#include "win32/control_texts_win32.h"
#include "win32/dialog_base_win32.h"
#include "win32/radio_buttons_win32.h"

namespace {

// Private messages to itself.
constexpr UINT kShowSsaPanel = WM_USER + 7;
// Both messages are posted, so the window changes size only after the click that chose the target
// has been handled.
constexpr UINT kHideSsaPanel = WM_USER + 8;

constexpr int kAviIconPixels = 16;

// The two columns of format radios, by format code 1..8.
constexpr RadioButton kSourceRadios[] = {
    {Clock2, IDC_CONVERT_SOURCE_CLOCK2},     {Clock1, IDC_CONVERT_SOURCE_CLOCK1},
    {MicroDvd, IDC_CONVERT_SOURCE_MICRODVD}, {Mpl2, IDC_CONVERT_SOURCE_MPL2},
    {Srt, IDC_CONVERT_SOURCE_SRT},           {SubViewer1, IDC_CONVERT_SOURCE_SUBVIEWER1},
    {Ssa, IDC_CONVERT_SOURCE_SSA},           {SubViewer2, IDC_CONVERT_SOURCE_SUBVIEWER2},
};
constexpr RadioButton kTargetRadios[] = {
    {Clock2, IDC_CONVERT_TARGET_CLOCK2},     {Clock1, IDC_CONVERT_TARGET_CLOCK1},
    {MicroDvd, IDC_CONVERT_TARGET_MICRODVD}, {Mpl2, IDC_CONVERT_TARGET_MPL2},
    {Srt, IDC_CONVERT_TARGET_SRT},           {SubViewer1, IDC_CONVERT_TARGET_SUBVIEWER1},
    {Ssa, IDC_CONVERT_TARGET_SSA},           {SubViewer2, IDC_CONVERT_TARGET_SUBVIEWER2},
};

constexpr ControlText kTexts[] = {
    {kDialogCaption, kTextConvertCaption},
    {IDC_CONVERT_FILE_NAME_GROUP, kTextFileNameGroup},
    {IDC_CONVERT_SOURCE_GROUP, kTextSourceFormat},
    {IDC_CONVERT_TARGET_GROUP, kTextTargetFormatGroup},
    {IDC_CONVERT_FRAME_RATE_GROUP, kTextFrameRateGroup},
    {IDC_CONVERT_AVI_GROUP, kTextAviFrameRateGroup},
};

// The placement rules use their own rectangle type to stay free of Windows headers; this and
// rectOf convert at the border.
ScreenRect screenRectOf(const RECT& r)
{
    return {r.left, r.top, r.right, r.bottom};
}

RECT rectOf(const ScreenRect& r)
{
    return {r.left, r.top, r.right, r.bottom};
}

// Holds the user's choices as members, so they can still be read after the window has closed. A
// click on a target radio goes through chooseTarget, which posts the message that opens or closes
// the SSA panel; onOk then checks the choices and fills in the results.
class ConvertDialog : public Dialog {
public:
    ConvertDialog() : Dialog(IDD_CONVERT, kHelpKeywordConvert, kTexts) {}

    int targetFormat() const { return targetFormat_; }
    float factor() const { return factor_; }
    const SsaOutputSettings& ssaSettings() const { return ssaSettings_; }

private:
    bool onInit() override
    {
        // Taken before any widening, this is the rectangle hideSsaPanel goes back to.
        GetWindowRect(window(), &savedRect_);
        sourceFormat_ = appState().sourceFormat;
        targetFormat_ = 0;
        // LR_SHARED leaves the icon's lifetime to the system, so nothing here destroys it.
        const HANDLE icon = LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_AVI_INFORMATION), IMAGE_ICON,
                                       kAviIconPixels, kAviIconPixels, LR_SHARED);
        SendDlgItemMessageA(window(), IDC_CONVERT_FRAME_RATE_FROM_AVI, BM_SETIMAGE, IMAGE_ICON,
                            reinterpret_cast<LPARAM>(icon));
        setControlText(window(), IDC_CONVERT_FRAME_RATE, kDefaultFrameRateText);
        showFixedChoice(window(), kSourceRadios, sourceFormat_, formatLabel);
        labelRadioButtons(window(), kTargetRadios, formatLabel);
        // A file cannot be converted into its own format.
        for (const RadioButton& target : kTargetRadios) enable(target.control, target.value != sourceFormat_);
        // No target is chosen yet, and 0 matches no format, so only a MicroDVD source enables the
        // box at this point.
        enable(IDC_CONVERT_FRAME_RATE, needsFrameRate(sourceFormat_, 0));
        // A file name is in the system's code page, not the language's.
        SetWindowTextW(control(IDC_CONVERT_FILE_NAME), widenSystemText(appState().sourceTitle).c_str());
        return true;
    }

    bool onCommand(int id, int code, HWND) override
    {
        if (code != BN_CLICKED) return false;
        if (id == IDC_CONVERT_FRAME_RATE_FROM_AVI) {
            frameRateFromAvi();
            return true;
        }
        // The loop maps the clicked control to its format code; a click on any other control is
        // reported as not handled.
        for (const RadioButton& target : kTargetRadios) {
            if (target.control != id) continue;
            chooseTarget(target.value);
            return true;
        }
        return false;
    }

    // handled starts as true and is cleared only when no case returned, so each case must return
    // by itself.
    INT_PTR onMessage(UINT message, WPARAM, LPARAM, bool& handled) override
    {
        handled = true;
        switch (message) {
        case kShowSsaPanel: showSsaPanel(); return TRUE;
        case kHideSsaPanel: hideSsaPanel(); return TRUE;
        case WM_MOVE: placeSsaPanel(); return FALSE;
        default: break;
        }
        handled = false;
        return FALSE;
    }

    // Returning false refuses the OK. The order matters: a target must exist, then the loss of end
    // times is confirmed, and only then is the frame rate read, so a bad rate is reported after
    // the question was answered.
    bool onOk() override
    {
        if (targetFormat_ == 0) return false;
        // The question appears only while this setting is empty; any stored value skips it.
        if (losesEndTimes(sourceFormat_, targetFormat_) && configGet("_CNF_ASK_5").empty() &&
            showTextMessage(window(), kTextEndTimesLost, kTextEndTimesLostCaption, Icon::Warning, Buttons::YesNo) !=
                Answer::Yes)
            return false;
        // Conversions without MicroDVD on either side keep the factor 1, whatever the disabled box
        // contains.
        factor_ = 1.0f;
        if (needsFrameRate(sourceFormat_, targetFormat_)) {
            const double typed = frameRateFromText(controlText(window(), IDC_CONVERT_FRAME_RATE));
            if (!conversionFactorOf(typed, factor_)) {
                factor_ = 1.0f;
                showTextMessage(window(), kTextInvalidFrameRate, kTextInvalidValueCaption, Icon::Error, Buttons::Ok);
                return false;
            }
        }
        // The fields are read here because the panel's window does not outlive the dialog's.
        if (targetFormat_ == Ssa) ssaSettings_ = panel_.settings();
        return true;
    }

    bool onCancel() override
    {
        // The panel's settings are remembered after Cancel too.
        panel_.storeAndClose();
        // Clears what an earlier refused OK may have left in the members; the shared conversion
        // factor goes back to 1 as well.
        targetFormat_ = 0;
        factor_ = 1.0f;
        conversionFactor = 1.0f;
        return true;
    }

    // Called for each click on a target radio, also when the format is already chosen. That is
    // harmless for the panel, since showing an open one or hiding a closed one does nothing.
    void chooseTarget(int format)
    {
        enable(IDC_CONVERT_FRAME_RATE, needsFrameRate(sourceFormat_, format));
        enable(IDOK, true);
        targetFormat_ = format;
        checkRadioButton(window(), kTargetRadios, format);
        PostMessageA(window(), format == Ssa ? kShowSsaPanel : kHideSsaPanel, 0, 0);
    }

    void showSsaPanel()
    {
        // The target is tested again because it may have changed since the message was posted:
        // after SSA and then SRT, a late show message must not open the panel.
        if (panel_.isOpen() || targetFormat_ != Ssa) return;
        RECT current{};
        GetWindowRect(window(), &current);
        const ScreenRect widened = widenedForSsaPanel(screenRectOf(current));
        // Resizing can send WM_MOVE while the panel is still closed, and placeSsaPanel ignores it.
        // The panel is then opened at a place worked out from the widened rectangle.
        SetWindowPos(window(), HWND_TOPMOST, widened.left, widened.top, widened.right - widened.left,
                     widened.bottom - widened.top, 0);
        panel_.open(window(), rectOf(ssaPanelPlace(widened, laidOutFromTheRight())));
    }

    // A mirrored dialog has its controls on the right, so the panel's place depends on this style.
    bool laidOutFromTheRight() const { return (GetWindowLongW(window(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0; }

    void hideSsaPanel()
    {
        if (!panel_.isOpen()) return;
        // The panel is closed before the dialog shrinks, so the WM_MOVE this may cause finds
        // nothing to place. HWND_NOTOPMOST undoes the topmost state that showing the panel set.
        panel_.storeAndClose();
        SetWindowPos(window(), HWND_NOTOPMOST, savedRect_.left, savedRect_.top, savedRect_.right - savedRect_.left,
                     savedRect_.bottom - savedRect_.top, 0);
    }

    void placeSsaPanel()
    {
        if (!panel_.isOpen()) return;
        RECT current{};
        GetWindowRect(window(), &current);
        panel_.moveTo(rectOf(ssaPanelPlace(screenRectOf(current), laidOutFromTheRight())));
    }

    // The AVI information dialog hands back the frame rate it showed, or nothing.
    void frameRateFromAvi()
    {
        // An empty result leaves the typed rate alone. The dialog is brought back to the front in
        // either case.
        const std::string rate = showAviInformationDialog(window());
        if (!rate.empty()) setControlText(window(), IDC_CONVERT_FRAME_RATE, rate);
        SetForegroundWindow(window());
        BringWindowToTop(window());
    }

    RECT savedRect_{};
    int sourceFormat_ = 0;
    // 0 means no target is chosen, which onOk refuses.
    int targetFormat_ = 0;
    float factor_ = 1.0f;
    SsaOutputSettings ssaSettings_;
    // As a member, the panel lives as long as the dialog object, and its destructor copes with a
    // window that is already gone.
    SsaPanel panel_;
};

}  // namespace

// Anything but OK ends here with no conversion. The conversion runs after the modal loop has
// ended, using values the dialog object still holds.
void showConvertDialog(HWND frame)
{
    ConvertDialog dialog;
    if (dialog.runModal(frame) != IDOK) return;
    runConvert(dialog.targetFormat(), dialog.factor(), dialog.ssaSettings());
}
