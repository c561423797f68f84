// The switches of the configuration dialog's two switch pages: which value
// each box shows, how a box's state is stored, and the page's changed flag
// with the question asked before unsaved changes would be dropped.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

enum class SwitchPageKind { ImportantSettings, Confirmations };

struct ConfigSwitch {
    const char* name;  // the registry value
    SwitchPageKind page;
    int boxId;
    int textId;
    bool onWhenOne;  // "1" means on (STOPKA_AUTO); otherwise the empty text means on
};

// The switches of one page, in the order they are saved.
std::vector<ConfigSwitch> switchesOf(SwitchPageKind page);

// Whether the box of `entry` shows as checked for the stored `value`.
bool switchBoxChecked(const ConfigSwitch& entry, const std::string& value);
// The text stored for a checked or unchecked box.
std::string switchValueFor(const ConfigSwitch& entry, bool checked);

// What one page knows between its creation and its end.
class SwitchPageChanges {
public:
    using BoxChecked = std::function<bool(int boxId)>;

    explicit SwitchPageChanges(SwitchPageKind page);

    const std::vector<ConfigSwitch>& switches() const { return switches_; }
    // The stored state of every box of the page.
    bool storedChecked(const ConfigSwitch& entry) const;

    void markChanged() { changed_ = true; }
    bool changed() const { return changed_; }
    // Writes every switch of the page from its box and clears the flag.
    void save(const BoxChecked& checked);
    // The page is about to go: with unsaved changes and _CNF_ASK_7 on, asks
    // whether to save them (the box owned by `owner`) and saves on Yes;
    // otherwise the changes are dropped. The flag is clear afterwards.
    void leave(WindowHandle owner, const BoxChecked& checked);

private:
    std::vector<ConfigSwitch> switches_;
    bool changed_ = false;
};
