/*
 * Maps the checkboxes of the switch pages to stored text values and back. One table ties each
 * value to its page, box and label, and SwitchPageChanges works on the rows of a single page,
 * tracking whether anything still needs saving.
 */
#include "ui/configuration/switch_page_rules.h"

#include "core/config_store.h"
#include "core/messages.h"
#include "core/text_ids.h"
#include "ui/configuration/configuration_dialog_ids.h"

namespace {

// clang-format off
const ConfigSwitch kSwitches[] = {
    // value          page                               box                        text  "1" is on
    {"_CNF_ASK_1",  SwitchPageKind::Confirmations,     IDC_ASK_EXIT_UNSAVED,      273,  false},
    {"_CNF_ASK_2",  SwitchPageKind::Confirmations,     IDC_ASK_OPEN_UNSAVED,      274,  false},
    {"_CNF_ASK_3",  SwitchPageKind::Confirmations,     IDC_ASK_CLOSE_UNSAVED,     275,  false},
    {"_CNF_ASK_4",  SwitchPageKind::Confirmations,     IDC_ASK_SKIP_LINES,        276,  false},
    {"_CNF_ASK_5",  SwitchPageKind::Confirmations,     IDC_ASK_CONVERSION_LOSS,   277,  false},
    {"_CNF_ASK_7",  SwitchPageKind::Confirmations,     IDC_ASK_PAGE_CHANGES,      278,  false},
    {"_CNF_ASK_6",  SwitchPageKind::ImportantSettings, IDC_SHOW_FILE_INFORMATION, 279,  false},
    {"_CNF_ASK_8",  SwitchPageKind::ImportantSettings, IDC_SHOW_LOGO,             280,  false},
    {"_CNF_ASK_9",  SwitchPageKind::ImportantSettings, IDC_SHOW_IDLE_ANIMATION,   281,  false},
    {"_CNF_ASK_10", SwitchPageKind::ImportantSettings, IDC_QUICK_SCAN,            355,  false},
    {"_CNF_ASK_11", SwitchPageKind::ImportantSettings, IDC_CHECK_NEW_VERSION,     159,  false},
    {"_CNF_ASK_12", SwitchPageKind::ImportantSettings, IDC_SHOW_TIP_OF_THE_DAY,   360,  false},
    {"STOPKA_AUTO", SwitchPageKind::ImportantSettings, IDC_AUTO_STAMP_LINE,       383,  true},
};
// clang-format on

}  // namespace

std::vector<ConfigSwitch> switchesOf(SwitchPageKind page)
{
    std::vector<ConfigSwitch> result;
    for (const ConfigSwitch& entry : kSwitches)
        if (entry.page == page) result.push_back(entry);
    return result;
}

bool switchBoxChecked(const ConfigSwitch& entry, const std::string& value)
{
    // Only the first character counts here, so "1" and "10" are both on. For the other switches
    // any text at all means off, even "0".
    if (entry.onWhenOne) return !value.empty() && value[0] == '1';
    return value.empty();
}

std::string switchValueFor(const ConfigSwitch& entry, bool checked)
{
    // Must remain the inverse of switchBoxChecked: a ticked STOPKA_AUTO is stored as "1", a ticked
    // _CNF_ASK_1 as the empty text.
    if (entry.onWhenOne) return checked ? "1" : "0";
    return checked ? "" : "1";
}

SwitchPageChanges::SwitchPageChanges(SwitchPageKind page) : switches_(switchesOf(page)) {}

// Reads the store on each call, so it ignores ticks that have not been saved.
bool SwitchPageChanges::storedChecked(const ConfigSwitch& entry) const
{
    return switchBoxChecked(entry, configGet(entry.name));
}

void SwitchPageChanges::save(const BoxChecked& checked)
{
    // Unchanged switches are rewritten too, because the flag covers the page as a whole.
    for (const ConfigSwitch& entry : switches_) configSet(entry.name, switchValueFor(entry, checked(entry.boxId)));
    changed_ = false;
}

void SwitchPageChanges::leave(WindowHandle owner, const BoxChecked& checked)
{
    // The flag is tested first, so an untouched page never asks. _CNF_ASK_7 is looked up by name,
    // not through its box, so a tick just changed on the Confirmations page has no say until it is
    // saved.
    if (changed_ && switchOn("_CNF_ASK_7") &&
        showTextMessage(owner, kTextSaveChangesQuestion, kTextSaveChangesCaption, Icon::Warning, Buttons::YesNo) ==
            Answer::Yes)
        save(checked);
    changed_ = false;
}
