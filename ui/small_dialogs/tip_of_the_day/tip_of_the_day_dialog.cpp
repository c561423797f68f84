// ui/small_dialogs/tip_of_the_day/tip_of_the_day_dialog.cpp — a heading,
// the tip in the language file's font on a grey panel, a red band down the
// left, and the start-up switch.
#include "ui/small_dialogs/tip_of_the_day/tip_of_the_day_dialog.h"

#include <string>

#include "core/app_state.h"
#include "core/config_store.h"
#include "core/language_texts.h"
#include "core/messages.h"
#include "core/text_ids.h"
#include "platform/win32/wide_text_win32.h"
#include "ui/small_dialogs/tip_of_the_day/tip_of_the_day_dialog_ids.h"
#include "ui/small_dialogs/tip_of_the_day/tip_of_the_day_rules.h"
#include "win32/control_texts_win32.h"
#include "win32/dialog_base_win32.h"
#include "win32/gdi_holders_win32.h"

namespace {

// The tip itself is not in this table, because it changes with each press. IDOK carries the "next
// tip" label, so that button turns the page rather than closing the dialog.
constexpr ControlText kTexts[] = {
    {kDialogCaption, kTextTipCaption},
    {IDC_TIP_HEADING, kTextTipHeading},
    {IDC_TIP_ON_STARTUP, kTextTipOnStartup},
    {IDOK, kTextNextTip},
    {IDCANCEL, kTextCloseItem},
};

// Client pixels, not dialog units, so the band does not grow with the dialog font. FillRect leaves
// out the right and bottom edges: the band is 58 pixels wide and 190 high.
constexpr RECT kBand = {10, 10, 68, 200};
constexpr COLORREF kBandColour = RGB(112, 96, 96);
constexpr COLORREF kPanelColour = RGB(240, 240, 240);
constexpr int kHeadingWeight = 800;
constexpr const char* kFallbackFace = "Arial";

// Shown for the life of the program: each opening goes on from the last.
TipCounter tipCounter;

// A null result means the font could not be made; createFonts tests for that. The caller owns the
// handle. A positive height asks for the height of the character cell, not of the letters alone.
HFONT makeFont(const std::string& face, int height, int weight, DWORD quality)
{
    return CreateFontW(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, wideTextCharset(), OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, quality, DEFAULT_PITCH | FF_DONTCARE, widen(face).c_str());
}

class TipOfTheDayDialog : public Dialog {
public:
    TipOfTheDayDialog() : Dialog(IDD_TIP_OF_THE_DAY, nullptr, kTexts) {}

protected:
    bool onInit() override
    {
        setChecked(IDC_TIP_ON_STARTUP, switchOn("_CNF_ASK_12"));
        createFonts();
        SendMessageW(control(IDC_TIP_HEADING), WM_SETFONT, reinterpret_cast<WPARAM>(headingFont_.get()), FALSE);
        SendMessageW(control(IDC_TIP_TEXT), WM_SETFONT, reinterpret_cast<WPARAM>(bodyFont_.get()), FALSE);
        PostMessageW(window(), WM_COMMAND, IDOK, 0);
        return true;
    }

    bool onCommand(int id, int, HWND) override
    {
        // Only the next-tip button is dealt with here. Each press moves tipCounter on by one;
        // after the ninth text it starts again at the first.
        if (id != IDOK) return false;
        setControlText(window(), IDC_TIP_TEXT, text(tipCounter.next()));
        return true;
    }

    bool onCancel() override
    {
        // The check box is stored only here, at closing; ticking it while the dialog is open
        // writes nothing.
        configSet("_CNF_ASK_12", isChecked(IDC_TIP_ON_STARTUP) ? "" : "1");
        return true;
    }

    bool onPaint() override
    {
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(window(), &paint);
        GdiObject<HBRUSH> band(CreateSolidBrush(kBandColour));
        FillRect(dc, &kBand, band.get());
        EndPaint(window(), &paint);
        return true;
    }

    INT_PTR onMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override
    {
        handled = false;
        if (message == WM_CTLCOLORSTATIC && onPanel(GetDlgCtrlID(reinterpret_cast<HWND>(lParam)))) {
            SetBkColor(reinterpret_cast<HDC>(wParam), kPanelColour);
            handled = true;
            return reinterpret_cast<INT_PTR>(panelBrush());
        }
        return 0;
    }

private:
    static bool onPanel(int id) { return id == IDC_TIP_HEADING || id == IDC_TIP_TEXT || id == IDC_TIP_PANEL; }

    // Made at the first request and kept, since the system does not free a brush returned for
    // WM_CTLCOLORSTATIC; a new one for each message would pile up.
    HBRUSH panelBrush()
    {
        if (!panelBrush_) panelBrush_.reset(CreateSolidBrush(kPanelColour));
        return panelBrush_.get();
    }

    // Both fonts in the language file's face; a face the system cannot take
    // is reported once and Arial used instead.
    void createFonts()
    {
        // Without a stored unit, the system's vertical base unit is used. A unit of 16 gives a
        // heading of 24 and a body of 19 (96 / 5, rounded down).
        const int unit = appState().dialogUnitHeight > 0 ? appState().dialogUnitHeight : HIWORD(GetDialogBaseUnits());
        std::string face = text(kTextListFont);
        const int heading = headingFontHeight(unit);
        const int body = bodyFontHeight(unit);
        if (fontFaceUsable(face)) {
            headingFont_.reset(makeFont(face, heading, kHeadingWeight, ANTIALIASED_QUALITY));
            bodyFont_.reset(makeFont(face, body, FW_NORMAL, DEFAULT_QUALITY));
        }
        // Reached with empty holders when the name was refused or a font could not be made. A face
        // that is merely not installed does not count: Windows then picks a substitute and still
        // returns a font.
        if (headingFont_ && bodyFont_) return;
        showTextMessage(window(), kTextFontFallback, kTextErrorCaption, Icon::Error, Buttons::Ok);
        face = kFallbackFace;
        if (!headingFont_) headingFont_.reset(makeFont(face, heading, kHeadingWeight, ANTIALIASED_QUALITY));
        if (!bodyFont_) bodyFont_.reset(makeFont(face, body, FW_NORMAL, DEFAULT_QUALITY));
    }

    GdiObject<HFONT> headingFont_;
    GdiObject<HFONT> bodyFont_;
    GdiObject<HBRUSH> panelBrush_;
};

}  // namespace

void showTipOfTheDayDialog(HWND frame)
{
    TipOfTheDayDialog dialog;
    dialog.runModal(frame);
}
