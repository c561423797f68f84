#include "shell/documents/document_context_menu_win32.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "core/app_state.h"
#include "core/language_texts.h"
#include "core/text_ids.h"
#include "platform/win32/wide_text_win32.h"
#include "shell/frame/command_ids.h"

namespace {

constexpr int kContextMenuOffset = 10;

// Plain rows can be chosen, grayed ones are visible but disabled.
enum class Item { Plain, Grayed, Separator };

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
    const bool firstSourceAlone = kind == DocumentKind::Source && !state.source2Open;
    if (firstSourceAlone) {
        for (const auto& [command, textId] : {std::pair{IDM_MOVE_TIME, kTextMenuMoveTime},
                                              {IDM_CONVERT, kTextMenuConvert},
                                              {IDM_REPAIR, kTextMenuRepair},
                                              {IDM_SYNCHRONIZE, kTextMenuSynchronize}})
            lines.push_back({command, textId, Item::Plain});
        lines.push_back(separator);
        lines.push_back({IDM_SPLIT, kTextMenuSplit, state.selectedLine >= 2 ? Item::Plain : Item::Grayed});
    }
    if (isSourceKind(kind)) {
        lines.push_back({IDM_JOIN, kTextMenuJoin, Item::Plain});
    } else {
        // Save is grayed while the other result exists too.
        const bool otherResult = kind == DocumentKind::Output ? state.output2Open : state.outputOpen;
        lines.push_back({IDM_SAVE, kTextMenuSave, otherResult ? Item::Grayed : Item::Plain});
        lines.push_back({IDM_SAVE_AS, kTextMenuSaveAs, Item::Plain});
    }
    lines.push_back(separator);
    lines.push_back({IDM_SUBTITLE_INFORMATION, kTextMenuSubtitleInformation, Item::Plain});
    lines.push_back({IDM_HELP_FILE, kTextMenuHelpFile, Item::Plain});
    lines.push_back(separator);
    lines.push_back({IDM_EXIT, kTextCloseItem, Item::Plain});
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
            AppendMenuW(menu, MF_STRING | (line.kind == Item::Grayed ? MF_GRAYED : 0), line.command,
                        widen(text(line.textId)).c_str());
    }
    POINT mouse{};
    GetCursorPos(&mouse);
    TrackPopupMenu(menu, TPM_RIGHTBUTTON | TPM_NONOTIFY, mouse.x + kContextMenuOffset, mouse.y + kContextMenuOffset, 0,
                   window, nullptr);
    DestroyMenu(menu);
}

bool passesToFrame(DocumentKind kind, int command)
{
    static constexpr int kSourceCommands[] = {
        IDM_MOVE_TIME, IDM_CONVERT, IDM_REPAIR, IDM_SYNCHRONIZE, IDM_JOIN, IDM_SPLIT, IDM_SUBTITLE_INFORMATION,
        IDM_HELP_FILE};
    static constexpr int kOutputCommands[] = {IDM_SAVE, IDM_SAVE_AS, IDM_SUBTITLE_INFORMATION, IDM_HELP_FILE};
    auto listed = [command](const auto& commands) {
        return std::find(std::begin(commands), std::end(commands), command) != std::end(commands);
    };
    const bool source = isSourceKind(kind);
    return source ? listed(kSourceCommands) : listed(kOutputCommands);
}
