#include "shell/documents/document_window.h"

#include <windowsx.h>

#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/config_store.h"
#include "core/language_texts.h"
#include "core/messages.h"
#include "core/text_ids.h"
#include "formats/standard_file.h"
#include "platform/win32/wide_text_win32.h"
#include "shell/documents/document_context_menu_win32.h"
#include "shell/documents/list_filling.h"
#include "shell/documents/source_reader.h"
#include "shell/frame/command_ids.h"
#include "shell/frame/command_state_win32.h"
#include "shell/frame/frame_layout.h"
#include "shell/frame/window_class_names.h"
#include "shell/status_bar/status_bar_window.h"
#include "win32/window_base_win32.h"

namespace {

constexpr int kListId = 1;
// Private message: list the window's file again.
constexpr UINT kReloadList = WM_APP + 1;

// Pointers to AppState members let one window class serve the four kinds without a branch for each
// access.
struct DocumentKindEntry {
    DocumentKind kind;
    const char* windowClass;
    int captionText;
    std::string AppState::*title;
    std::string AppState::*path;
    int AppState::*flag;
    WindowHandle AppState::*handle;
    // Set while the result has changes the close question should mention.
    int AppState::*resultFlag;  // null for the sources
};

const DocumentKindEntry kDocuments[] = {
    {DocumentKind::Source, kSourceDocumentClass, kTextSourceCaption, &AppState::sourceTitle, &AppState::sourcePath,
     &AppState::sourceOpen, &AppState::sourceWindow, nullptr},
    {DocumentKind::Source2, kSource2DocumentClass, kTextSourceCaption, &AppState::source2Title, &AppState::source2Path,
     &AppState::source2Open, &AppState::source2Window, nullptr},
    {DocumentKind::Output, kOutputDocumentClass, kTextOutputCaption, &AppState::sourceTitle, &AppState::outputPath,
     &AppState::outputOpen, &AppState::outputWindow, &AppState::outputModified},
    {DocumentKind::Output2, kOutput2DocumentClass, kTextOutputCaption, &AppState::sourceTitle, &AppState::output2Path,
     &AppState::output2Open, &AppState::output2Window, &AppState::output2Modified},
};

const DocumentKindEntry& entryOf(DocumentKind kind)
{
    return kDocuments[static_cast<int>(kind)];
}

const DocumentKindEntry* entryOfClass(const char* windowClass)
{
    // Compares without regard to case, as Windows does with class names.
    for (const DocumentKindEntry& entry : kDocuments)
        if (lstrcmpiA(entry.windowClass, windowClass) == 0) return &entry;
    return nullptr;
}

HWND handleOf(DocumentKind kind)
{
    const AppState& state = appState();
    const DocumentKindEntry& entry = entryOf(kind);
    // The flag decides, so a handle is given out just while the window is marked open; callers
    // take null as "no such window".
    return state.*entry.flag ? state.*entry.handle : nullptr;
}

// ---- the window -------------------------------------------------------------

class DocumentWindow {
public:
    DocumentWindow(HWND window, const DocumentKindEntry& entry) : window_(window), entry_(entry) {}
    // The window's kind comes from its class.
    static DocumentWindow* attach(HWND window);
    static LRESULT byDefault(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        // An MDI child must hand its unhandled messages to DefMDIChildProcW, not DefWindowProcW,
        // or the MDI behaviour breaks.
        return DefMDIChildProcW(window, message, wParam, lParam);
    }

    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

private:
    void onCreate();
    void onSize(LPARAM size);
    // `point`: where the right button was pressed, in screen coordinates
    // (-1, -1 from the keyboard).
    void onContextMenu(LPARAM point);
    void selectLineAt(POINT screenPoint);
    void takeSelection();
    LRESULT onCommand(WPARAM wParam, LPARAM lParam);
    // The close question of a result window; false when the user keeps it.
    bool mayClose();
    void onDestroy();
    void createListFont();
    void fillList();
    LRESULT byDefault(UINT message, WPARAM wParam, LPARAM lParam)
    {
        return DefMDIChildProcW(window_, message, wParam, lParam);
    }

    HWND window_;
    const DocumentKindEntry& entry_;
    // Null until onCreate has made the list box; onSize checks for that.
    HWND list_ = nullptr;
    // Owned by this object and deleted in onDestroy.
    HFONT font_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

// Returns a new object for the caller to own, or null when the class is not in the table.
DocumentWindow* DocumentWindow::attach(HWND window)
{
    wchar_t windowClass[64] = {};
    GetClassNameW(window, windowClass, 64);
    const DocumentKindEntry* entry = entryOfClass(narrow(windowClass).c_str());
    return entry ? new DocumentWindow(window, *entry) : nullptr;
}

LRESULT DocumentWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: onCreate(); return 0;
    case WM_SIZE: onSize(lParam); return byDefault(message, wParam, lParam);
    case WM_CONTEXTMENU: onContextMenu(lParam); return byDefault(message, wParam, lParam);
    case WM_COMMAND: return onCommand(wParam, lParam);
    case WM_CLOSE:
        if (!mayClose()) return 0;
        return byDefault(message, wParam, lParam);
    case WM_QUERYENDSESSION: return mayClose() ? TRUE : FALSE;
    case kReloadList: fillList(); return 0;
    case WM_DESTROY: onDestroy(); return byDefault(message, wParam, lParam);
    default: return byDefault(message, wParam, lParam);
    }
}

void DocumentWindow::onCreate()
{
    AppState& state = appState();
    state.*entry_.flag = 1;
    state.*entry_.handle = window_;
    if (entry_.kind == DocumentKind::Source) {
        releaseSourceReader();
        state.selectedLine = kNoSelectedLine;
    }
    // The caption's word is a language text, the file's name the system's.
    const std::wstring caption =
        shownAsOneLine(L" " + widen(text(entry_.captionText)) + L" " + widenSystemText(state.*entry_.title));
    SetWindowTextW(window_, caption.c_str());

    RECT client{};
    GetClientRect(window_, &client);
    width_ = client.right;
    height_ = client.bottom;
    list_ = CreateWindowExW(0, L"listbox", nullptr,
                            WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_BORDER | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 0, 0,
                            width_ - GetSystemMetrics(SM_CXVSCROLL), height_, window_,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kListId)),
                            reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window_, GWLP_HINSTANCE)), nullptr);
    createListFont();
    fillList();
    showCommandAvailability(state.frame);
}

void DocumentWindow::createListFont()
{
    const int height = appState().dialogUnitHeight * 6 / 7;
    auto create = [height](const char* face) {
        return CreateFontW(height, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, wideTextCharset(), OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, widen(face).c_str());
    };
    font_ = create(text(kTextListFont));
    if (!font_) {
        showTextMessage(window_, kTextFontFallback, kTextErrorCaption, Icon::Error, Buttons::Ok);
        font_ = create("Arial");
    }
    SendMessageA(list_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
}

void DocumentWindow::fillList()
{
    const ListedLines listed = fillListFromFile(appState().*entry_.path);
    const std::vector<std::string>& lines = listed.lines;
    SendMessageA(list_, WM_SETREDRAW, FALSE, 0);
    SendMessageA(list_, LB_RESETCONTENT, 0, 0);
    std::size_t bytes = 0;
    for (const std::string& line : lines) bytes += (line.size() + 1) * sizeof(wchar_t);
    SendMessageW(list_, LB_INITSTORAGE, lines.size(), bytes);
    // A Unicode file's lines in their own letters, an ANSI file's in the
    // code page of the chosen language.
    for (const std::string& line : lines)
        SendMessageW(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(widenSubtitleText(line, listed.utf8).c_str()));
    SendMessageA(list_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list_, nullptr, TRUE);
}

void DocumentWindow::onSize(LPARAM size)
{
    // WM_SIZE packs the client width into the low word and the height into the high word.
    width_ = LOWORD(size);
    height_ = HIWORD(size);
    if (list_) MoveWindow(list_, 0, 0, width_, height_, TRUE);
}

void DocumentWindow::onContextMenu(LPARAM point)
{
    // The menu's commands act on the line the user pointed at.
    const POINT screen{GET_X_LPARAM(point), GET_Y_LPARAM(point)};
    if (!(screen.x == -1 && screen.y == -1)) selectLineAt(screen);
    // The menu comes after the selection because it reads selectedLine to decide whether Split is
    // grayed.
    showDocumentContextMenu(window_, entry_.kind);
}

void DocumentWindow::selectLineAt(POINT screenPoint)
{
    POINT client = screenPoint;
    // The hit test below expects coordinates relative to the list, not the screen.
    if (!ScreenToClient(list_, &client)) return;
    RECT area{};
    GetClientRect(list_, &area);
    // A point outside the list's client area, such as on its scroll bar, leaves the selection
    // alone.
    if (!PtInRect(&area, client)) return;
    const LRESULT hit = SendMessageW(list_, LB_ITEMFROMPOINT, 0, MAKELPARAM(client.x, client.y));
    // The high word is set when the point lies below the last line.
    if (HIWORD(hit) != 0) return;
    const int line = LOWORD(hit);
    if (SendMessageW(list_, LB_GETCURSEL, 0, 0) == line) return;
    SendMessageW(list_, LB_SETCURSEL, line, 0);
    // LB_SETCURSEL sends no LBN_SELCHANGE, so the new selection has to be taken over by hand.
    takeSelection();
}

void DocumentWindow::takeSelection()
{
    // Just the first source feeds the shared selectedLine; selections in the other windows stay
    // local to their lists.
    if (entry_.kind != DocumentKind::Source) return;
    AppState& state = appState();
    // The index counts from 0 and is -1 when nothing is selected.
    state.selectedLine = static_cast<int>(SendMessageW(list_, LB_GETCURSEL, 0, 0));
    showSelectedLine(state.selectedLine);
}

LRESULT DocumentWindow::onCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    AppState& state = appState();
    // Notifications of the list carry its handle in lParam, menu commands carry 0. They are sorted
    // out first so a list id is not taken for a command.
    if (lParam && reinterpret_cast<HWND>(lParam) == list_) {
        if (HIWORD(wParam) == LBN_SELCHANGE) takeSelection();
        return 0;
    }
    if (id == IDM_EXIT) {
        // Posted rather than sent, so this handler has returned before the window can be
        // destroyed.
        PostMessageA(window_, WM_CLOSE, 0, 0);
        return 1;
    }
    if (passesToFrame(entry_.kind, id)) PostMessageA(state.frame, WM_COMMAND, id, 0);
    return 0;
}

bool DocumentWindow::mayClose()
{
    AppState& state = appState();
    if (!entry_.resultFlag) return true;
    setTextBuffer(text(kTextCloseWindow));
    if (state.*entry_.resultFlag && switchOn("_CNF_ASK_3")) {
        const std::string caption = state.textBuffer;
        if (platform().messageBox(window_, text(kTextChangesLost), caption, Icon::Question, Buttons::YesNo) ==
            Answer::No)
            return false;
    }
    state.*entry_.resultFlag = 0;
    return true;
}

void DocumentWindow::onDestroy()
{
    AppState& state = appState();
    switch (entry_.kind) {
    case DocumentKind::Source:
        clearLineDisplay();
        releaseSourceReader();
        closeDocumentWindow(DocumentKind::Source2);
        state.selectedLine = kNoSelectedLine;
        break;
    case DocumentKind::Source2: break;
    case DocumentKind::Output:
        if (state.output2Open) {
            // The second result becomes the one Save writes.
            if (copyFileOver(state.output2Path, state.outputPath)) removeFile(state.output2Path);
        } else {
            removeFile(state.outputPath);
        }
        break;
    case DocumentKind::Output2: removeFile(state.output2Path); break;
    }
    if (font_) DeleteObject(font_);
    font_ = nullptr;
    state.*entry_.flag = 0;
    state.*entry_.handle = nullptr;
    layoutDocumentWindows();
    showCommandAvailability(state.frame);
}

// The places of the first and second window of a column.
void placeColumn(HWND first, HWND second, int x, int width, int height)
{
    if (first && second) {
        MoveWindow(first, x, 0, width, height / 2, TRUE);
        MoveWindow(second, x, height / 2, width, height / 2, TRUE);
    } else if (first || second) {
        MoveWindow(first ? first : second, x, 0, width, height, TRUE);
    }
}

}  // namespace

// The shared window template finds the DocumentWindow for the handle and passes the message on.
LRESULT CALLBACK documentWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return windowProcedure<DocumentWindow>(window, message, wParam, lParam);
}

HWND createDocumentWindow(DocumentKind kind)
{
    const AppState& state = appState();
    const DocumentKindEntry& entry = entryOf(kind);
    const int width = state.clientWidth / 2;
    const int height = documentAreaHeight(state.clientHeight);
    const int x = isSourceKind(kind) ? 0 : width;
    const std::wstring windowClass = widen(entry.windowClass);
    const std::wstring title = widenSystemText(state.*entry.title);
    MDICREATESTRUCTW creation{};
    creation.szClass = windowClass.c_str();
    creation.szTitle = title.c_str();
    creation.hOwner = GetModuleHandleW(nullptr);
    creation.x = x;
    creation.y = 0;
    creation.cx = width;
    creation.cy = height > 0 ? height : 0;
    creation.style = WS_VISIBLE;
    HWND window =
        reinterpret_cast<HWND>(SendMessageW(state.mdiClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&creation)));
    layoutDocumentWindows();
    return window;
}

void showDocumentWindow(DocumentKind kind)
{
    // An open window is refilled from its file, which keeps one window per kind.
    if (documentWindowExists(kind))
        reloadDocumentWindow(kind);
    else
        createDocumentWindow(kind);
}

void closeDocumentWindow(DocumentKind kind)
{
    // Sent, so the close is finished on return. A result window may still be open then, if the
    // user kept it.
    if (HWND window = handleOf(kind)) SendMessageA(window, WM_CLOSE, 0, 0);
}

bool documentWindowExists(DocumentKind kind)
{
    return handleOf(kind) != nullptr;
}

void reloadDocumentWindow(DocumentKind kind)
{
    if (HWND window = handleOf(kind)) SendMessageA(window, kReloadList, 0, 0);
}

void layoutDocumentWindows()
{
    const AppState& state = appState();
    const int width = state.clientWidth / 2;
    const int height = documentAreaHeight(state.clientHeight);
    if (height <= 0) return;
    placeColumn(handleOf(DocumentKind::Source), handleOf(DocumentKind::Source2), 0, width, height);
    placeColumn(handleOf(DocumentKind::Output), handleOf(DocumentKind::Output2), width, width, height);
}

bool documentWindowsAllowEndSession()
{
    // The sources have nothing to ask. The first refusal ends the loop, so after a No for Output
    // the second result is not asked.
    for (DocumentKind kind : {DocumentKind::Output, DocumentKind::Output2})
        if (HWND window = handleOf(kind))
            if (!SendMessageA(window, WM_QUERYENDSESSION, 0, 0)) return false;
    return true;
}
