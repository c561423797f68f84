// operations/convert/ssa_panel_dialog.cpp — the SSA settings panel: seven
// fields read from and stored in the configuration.
#include "operations/convert/ssa_panel_dialog.h"

#include <algorithm>

#include "core/help_keywords.h"
#include "core/text_ids.h"
#include "operations/convert/ssa_panel_dialog_ids.h"
#include "win32/control_texts_win32.h"
#include "win32/dialog_base_win32.h"

namespace {

// Stores the fields in the configuration.
constexpr UINT kStoreSettings = WM_USER + 10;

// The numbers are cut where an int still holds them; the font name at what
// one piece of the header holds.
constexpr int kNumberDigits = 9;
constexpr int kFontNameCharacters = 999;

// The order is that of SsaSettingTexts, as both are walked with one index. The font name must stay
// first, because onInit gives field 0 the longer limit.
constexpr int kFields[kSsaSettingCount] = {
    IDC_SSA_FONT_NAME,  IDC_SSA_FONT_SIZE,     IDC_SSA_OUTLINE,      IDC_SSA_SHADOW,
    IDC_SSA_PLAY_RES_Y, IDC_SSA_BOTTOM_MARGIN, IDC_SSA_BORDER_STYLE,
};

constexpr ControlText kTexts[] = {
    {IDC_SSA_FONT_NAME_LABEL, kTextSsaFontName},
    {IDC_SSA_FONT_SIZE_LABEL, kTextSsaFontSize},
    {IDC_SSA_OUTLINE_LABEL, kTextSsaOutline},
    {IDC_SSA_SHADOW_LABEL, kTextSsaShadow},
    {IDC_SSA_BOTTOM_MARGIN_LABEL, kTextSsaBottomMargin},
    {IDC_SSA_BORDER_STYLE_LABEL, kTextSsaBorderStyle},
    {IDC_SSA_RESTORE_DEFAULTS, kTextRestoreDefaults},
};

}  // namespace

// The panel's actual window. It moves texts between the fields and the configuration, while
// SsaPanel decides when it exists and when it stores.
class SsaPanel::Pane : public Dialog {
public:
    Pane() : Dialog(IDD_SSA_PANEL, kHelpKeywordConvert, kTexts) {}

    SsaSettingTexts fieldTexts() const
    {
        SsaSettingTexts texts;
        for (std::size_t field = 0; field < kSsaSettingCount; ++field)
            texts[field] = controlText(window(), kFields[field]);
        return texts;
    }

private:
    bool onInit() override
    {
        // EM_LIMITTEXT limits what the user types, not what the program sets, so stored texts are
        // shown whatever their length.
        for (std::size_t field = 0; field < kSsaSettingCount; ++field)
            SendDlgItemMessageA(window(), kFields[field], EM_LIMITTEXT,
                                field == 0 ? kFontNameCharacters : kNumberDigits, 0);
        show(storedSettingTexts());
        return false;
    }

    bool onCommand(int id, int code, HWND) override
    {
        if (id != IDC_SSA_RESTORE_DEFAULTS || code != BN_CLICKED) return false;
        // The defaults only fill the fields here; the configuration changes when kStoreSettings
        // arrives.
        show(settingTexts(SsaOutputSettings()));
        return true;
    }

    INT_PTR onMessage(UINT message, WPARAM, LPARAM, bool& handled) override
    {
        handled = message == kStoreSettings;
        if (!handled) return FALSE;
        // The texts pass through settingsFromTexts first, the same reading that settings() gives
        // the conversion.
        storeSsaSettings(settingsFromTexts(fieldTexts()));
        return TRUE;
    }

    void show(const SsaSettingTexts& texts)
    {
        for (std::size_t field = 0; field < kSsaSettingCount; ++field)
            setControlText(window(), kFields[field], texts[field]);
    }
};

// Constructor and destructor are defined after Pane, since the owning pointer needs the complete
// type to delete it.
SsaPanel::SsaPanel() = default;

SsaPanel::~SsaPanel()
{
    // Destroys the window without storing; storeAndClose is the way to keep the fields.
    if (isOpen()) DestroyWindow(pane_->window());
}

bool SsaPanel::open(HWND dialog, const RECT& place)
{
    // An open panel stays where it is, and the new place is ignored.
    if (isOpen()) return true;
    pane_ = std::make_unique<Pane>();
    if (!pane_->createModeless(dialog)) {
        // A failed creation drops the pane, so a later call can try again.
        pane_.reset();
        return false;
    }
    // The panel is placed while still hidden, so it does not appear elsewhere first.
    moveTo(place);
    ShowWindow(pane_->window(), SW_SHOW);
    return true;
}

bool SsaPanel::isOpen() const
{
    // Testing the pointer alone would not do: the window can be destroyed together with its dialog
    // while the pane object remains.
    return pane_ && IsWindow(pane_->window());
}

HWND SsaPanel::window() const
{
    return isOpen() ? pane_->window() : nullptr;
}

void SsaPanel::moveTo(const RECT& place)
{
    if (!isOpen()) return;
    // The panel is a child: screen pixels become its dialog's client pixels
    // (of a dialog laid out from the right, whose corners map the other way).
    RECT client = place;
    MapWindowPoints(nullptr, GetParent(pane_->window()), reinterpret_cast<POINT*>(&client), 2);
    // Mirroring can swap the mapped corners, so the smaller x is the left edge. The size comes
    // from the screen rectangle, which mapping does not change.
    const int left = std::min(client.left, client.right);
    SetWindowPos(pane_->window(), HWND_TOP, left, client.top, place.right - place.left, place.bottom - place.top,
                 SWP_NOACTIVATE);
}

SsaOutputSettings SsaPanel::settings() const
{
    // A closed panel has no fields to read, so the stored settings are used.
    return isOpen() ? settingsFromTexts(pane_->fieldTexts()) : loadSsaSettings();
}

void SsaPanel::storeAndClose()
{
    if (!isOpen()) return;
    // SendMessage returns only after the pane has stored its fields, so they are read before the
    // window is destroyed. Posting would lose them.
    SendMessageA(pane_->window(), kStoreSettings, 0, 0);
    DestroyWindow(pane_->window());
    pane_.reset();
}
