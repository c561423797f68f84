// operations/repair/lengthen_settings_dialog.cpp — the four fields of the
// lengthening repair, their two check boxes and the default settings.
#include "operations/repair/lengthen_settings_dialog.h"

#include <string>

#include "core/config_store.h"
#include "core/help_keywords.h"
#include "core/language_texts.h"
#include "core/messages.h"
#include "core/text_ids.h"
#include "operations/repair/lengthen_settings_dialog_ids.h"
#include "operations/repair/lengthen_settings_rules.h"
#include "win32/control_texts_win32.h"
#include "win32/dialog_base_win32.h"

namespace {

// Longer than any number the fields accept, well within a stored value.
constexpr int kFieldLimit = 20;

constexpr ControlText kTexts[] = {
    {kDialogCaption, kTextAdvancedLengthen},
    {IDC_LENGTHEN_BASE_LABEL, kTextLengthenBaseLabel},
    {IDC_LENGTHEN_PER_CHAR_LABEL, kTextLengthenPerCharacterLabel},
    {IDC_LENGTHEN_JOIN, kTextLengthenJoinLines},
    {IDC_LENGTHEN_LIMIT_CHARS, kTextLengthenCharacterLimit},
    {IDC_LENGTHEN_RESTORE_DEFAULTS, kTextRestoreDefaults},
};

// Each field with the label that names it in a refusal.
struct Field {
    // The value settingsFromFields reports as refused; refuse looks the row up by it.
    LengthenField which;
    int control;
    int labelText;
};
// The last two fields have no label of their own, so they are named by the text of the check box
// that belongs to them.
constexpr Field kFields[] = {
    {LengthenField::Base, IDC_LENGTHEN_BASE, kTextLengthenBaseLabel},
    {LengthenField::PerChar, IDC_LENGTHEN_PER_CHAR, kTextLengthenPerCharacterLabel},
    {LengthenField::MaxLines, IDC_LENGTHEN_MAX_LINES, kTextLengthenJoinLines},
    {LengthenField::MaxChars, IDC_LENGTHEN_MAX_CHARS, kTextLengthenCharacterLimit},
};

// The settings of the process: the defaults until an OK here changes them.
LengthenSettings& currentSettings()
{
    // Made on the first call and kept until the process ends, so every opening of the dialog sees
    // the same object. The reference lets onOk assign to it.
    static LengthenSettings settings;
    return settings;
}

// The values are fetched as stored text, without any check; fieldsToShow gets them together with
// the current settings and works out what the boxes show.
StoredLengthenValues storedValues()
{
    StoredLengthenValues stored;
    stored.base = configGet(kLengthenBaseValue);
    stored.perChar = configGet(kLengthenPerCharValue);
    stored.maxLines = configGet(kLengthenMaxLinesValue);
    stored.maxChars = configGet(kLengthenMaxCharsValue);
    return stored;
}

// Writes the same four keys storedValues reads, so a new field has to be added to both. The check
// boxes have no key of their own here.
void store(const StoredLengthenValues& values)
{
    configSet(kLengthenBaseValue, values.base);
    configSet(kLengthenPerCharValue, values.perChar);
    configSet(kLengthenMaxLinesValue, values.maxLines);
    configSet(kLengthenMaxCharsValue, values.maxChars);
}

// Shows the stored or current values, reads the boxes back on OK and keeps the result only if
// every field is accepted. Up to that point neither the configuration nor the settings of the
// process are touched, so leaving the dialog any other way changes nothing.
class LengthenSettingsDialog : public Dialog {
public:
    LengthenSettingsDialog() : Dialog(IDD_LENGTHEN_SETTINGS, kHelpKeywordRepair, kTexts) {}

    // Holds the accepted values only after an OK; before that it is a default-made object.
    const LengthenSettings& settings() const { return settings_; }

private:
    bool onInit() override
    {
        // Limits typing only; text set by show is not cut by it.
        for (const Field& field : kFields) SendMessageW(control(field.control), EM_LIMITTEXT, kFieldLimit, 0);
        show(fieldsToShow(storedValues(), currentSettings()));
        return true;
    }

    bool onCommand(int id, int code, HWND) override
    {
        if (id != IDC_LENGTHEN_RESTORE_DEFAULTS || code != BN_CLICKED) return false;
        // Only the boxes are filled. The defaults are stored and take effect on OK, like typed
        // values.
        show(defaultFields());
        return true;
    }

    bool onOk() override
    {
        // The boxes are read once, so the values checked and the values stored come from the same
        // text.
        const LengthenFields typed = fields();
        LengthenField bad = LengthenField::None;
        const LengthenSettings settings = settingsFromFields(typed, bad);
        // Stands before every write below, so one bad field leaves all four stored values as they
        // were.
        if (bad != LengthenField::None) {
            refuse(bad);
            return false;
        }
        // The stored values are made from the typed fields, not from the parsed settings.
        store(valuesToStore(typed));
        // Two copies are kept: this one is what the next opening starts from, and settings_ is
        // what the caller picks up after the dialog has closed.
        currentSettings() = settings;
        settings_ = settings;
        return true;
    }

    // Fills all six controls from one set of fields, used both at the start and for the defaults,
    // so nothing from an earlier state is left standing. fields() is its reverse and must cover
    // the same controls.
    void show(const LengthenFields& fields)
    {
        setControlText(window(), IDC_LENGTHEN_BASE, fields.base);
        setControlText(window(), IDC_LENGTHEN_PER_CHAR, fields.perChar);
        setControlText(window(), IDC_LENGTHEN_MAX_LINES, fields.maxLines);
        setControlText(window(), IDC_LENGTHEN_MAX_CHARS, fields.maxChars);
        setChecked(IDC_LENGTHEN_JOIN, fields.join);
        setChecked(IDC_LENGTHEN_LIMIT_CHARS, fields.limitChars);
    }

    LengthenFields fields() const
    {
        LengthenFields fields;
        fields.base = controlText(window(), IDC_LENGTHEN_BASE);
        fields.perChar = controlText(window(), IDC_LENGTHEN_PER_CHAR);
        fields.maxLines = controlText(window(), IDC_LENGTHEN_MAX_LINES);
        fields.maxChars = controlText(window(), IDC_LENGTHEN_MAX_CHARS);
        fields.join = isChecked(IDC_LENGTHEN_JOIN);
        fields.limitChars = isChecked(IDC_LENGTHEN_LIMIT_CHARS);
        return fields;
    }

    // Names the field and what was typed, then hands the field back.
    void refuse(LengthenField bad)
    {
        for (const Field& field : kFields) {
            if (field.which != bad) continue;
            // The text is read from the box again, so the message shows exactly what was typed,
            // under the label of its field.
            const std::string body = std::string(text(field.labelText)) + "\n\n" + controlText(window(), field.control);
            showMessage(window(), body, kTextInvalidValueCaption, Icon::Warning, Buttons::Ok);
            SetFocus(control(field.control));
            // The range 0 to -1 selects the whole text, so the next key typed replaces the refused
            // value.
            SendMessageW(control(field.control), EM_SETSEL, 0, -1);
            return;
        }
    }

    LengthenSettings settings_;
};

}  // namespace

bool askLengthenSettings(HWND owner, LengthenSettings& settings)
{
    LengthenSettingsDialog dialog;
    // On anything but OK the caller's settings are left untouched, so they can be passed in
    // already filled and used whatever the answer.
    if (dialog.runModal(owner) != IDOK) return false;
    settings = dialog.settings();
    return true;
}
