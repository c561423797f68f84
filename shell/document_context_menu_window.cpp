/*
 * Builds the context menu of a document window from the application state, shows it near the
 * mouse, and tells which commands belong to the frame. The menu is first described as a list of
 * rows and then turned into system menu items. Its commands and the lists in passesToFrame have to
 * agree: a new row that the frame should handle needs an entry there too.
 */
#include "shell/document_context_menu.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "core/app_state.h"
#include "shell/command_ids.h"
#include "core/language_texts.h"

namespace {

constexpr int kCloseItemText = 364;
constexpr int kContextMenuOffset = 10;

enum class Item { Plain, Grayed, Separator };

// One row of the menu; a separator leaves command and textId at 0.
struct MenuLine {
    int command;
    int textId;
    Item kind;
};

std::vector<MenuLine> contextMenuLines(DocumentKind kind)
{
    const AppState& state = appState();
    const MenuLine separator{0, 0, Item::Separator};
    std::vector<MenuLine> lines;
    // Time, conversion, repair, synchronize and split rows appear just for the first source while
    // no second one is open. With two sources, both windows start at Join.
    const bool firstSourceAlone = kind == DocumentKind::Source && !state.source2Open;
    if (firstSourceAlone) {
        for (const auto& [command, textId] :
             {std::pair{kCommandMoveTime, 88}, {kCommandConvert, 89}, {kCommandRepair, 90},
              {kCommandSynchronize, 91}})
            lines.push_back({command, textId, Item::Plain});
        lines.push_back(separator);
        // Split needs a selectedLine of 2 or more: 1 grays the row, 2 enables it.
        lines.push_back({kCommandSplit, 94, state.selectedLine >= 2 ? Item::Plain : Item::Grayed});
    }
    if (kind == DocumentKind::Source || kind == DocumentKind::Source2) {
        lines.push_back({kCommandJoin, 93, Item::Plain});
    } else {
        // Save is grayed while the other result exists too.
        const bool otherResult =
            kind == DocumentKind::Output ? state.output2Open : state.outputOpen;
        lines.push_back({kCommandSave, 86, otherResult ? Item::Grayed : Item::Plain});
        lines.push_back({kCommandSaveAs, 87, Item::Plain});
    }
    lines.push_back(separator);
    lines.push_back({kCommandSubtitleInformation, 307, Item::Plain});
    lines.push_back({kCommandHelpFile, 60, Item::Plain});
    lines.push_back(separator);
    // The exit command stands for closing this window here. passesToFrame does not list it, so it
    // stays with the window.
    lines.push_back({kCommandExit, kCloseItemText, Item::Plain});
    return lines;
}

}  // namespace

void showDocumentContextMenu(HWND window, DocumentKind kind)
{
    HMENU menu = CreatePopupMenu();
    for (const MenuLine& line : contextMenuLines(kind)) {
        if (line.kind == Item::Separator)
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        else
            AppendMenuA(menu, MF_STRING | (line.kind == Item::Grayed ? MF_GRAYED : 0),
                        line.command, text(line.textId));
    }
    POINT mouse{};
    GetCursorPos(&mouse);
    // The offset moves the corner right and down: a mouse at (200, 150) opens the menu at (210,
    // 160).
    TrackPopupMenu(menu, TPM_RIGHTBUTTON | TPM_NONOTIFY, mouse.x + kContextMenuOffset,
                   mouse.y + kContextMenuOffset, 0, window, nullptr);
    // TrackPopupMenu returns after the menu has closed. The menu belongs to no window, so it must
    // be destroyed here.
    DestroyMenu(menu);
}

bool passesToFrame(DocumentKind kind, int command)
{
    // The list holds for both source windows, whatever rows their menus show at the moment.
    static constexpr int kSourceCommands[] = {kCommandMoveTime, kCommandConvert, kCommandRepair,
                                              kCommandSynchronize, kCommandJoin, kCommandSplit,
                                              kCommandSubtitleInformation, kCommandHelpFile};
    static constexpr int kOutputCommands[] = {kCommandSave, kCommandSaveAs,
                                              kCommandSubtitleInformation, kCommandHelpFile};
    auto listed = [command](const auto& commands) {
        return std::find(std::begin(commands), std::end(commands), command) != std::end(commands);
    };
    const bool source = kind == DocumentKind::Source || kind == DocumentKind::Source2;
    return source ? listed(kSourceCommands) : listed(kOutputCommands);
}
