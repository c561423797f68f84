// ui/toolbar/toolbar_dialog.cpp — the toolbar strip: a modeless child dialog
// of icon buttons over the frame's document area.
#include "ui/toolbar/toolbar_dialog.h"

#include <windows.h>
#include <shellapi.h>

#include <string>

#include "core/app_state.h"
#include "core/language_texts.h"
#include "core/messages.h"
#include "core/text_ids.h"
#include "resources/resource_ids.h"
#include "ui/toolbar/toolbar_ids.h"
#include "ui/toolbar/toolbar_tool_tips_win32.h"
#include "win32/dialog_base_win32.h"

namespace {

constexpr int kToolbarIconSize = 16;

// Ties a button's control id to its icon resource and to the number of its tip in the language
// texts.
struct ToolbarButton {
    int button;
    int icon;
    int tipText;
};

// In the order the tools are registered.
constexpr ToolbarButton kButtons[] = {
    {IDC_TOOLBAR_OPEN, IDI_OPEN_MENU, 1},
    {IDC_TOOLBAR_SAVE, IDI_TOOLBAR_SAVE, 2},
    {IDC_TOOLBAR_SAVE_AS, IDI_TOOLBAR_SAVE_AS, 3},
    {IDC_TOOLBAR_MOVE_TIME, IDI_TOOLBAR_MOVE_TIME, 4},
    {IDC_TOOLBAR_CONVERT, IDI_TOOLBAR_CONVERT, 5},
    {IDC_TOOLBAR_SYNCHRONIZE, IDI_TOOLBAR_SYNCHRONIZE, 6},
    {IDC_TOOLBAR_REPAIR, IDI_TOOLBAR_REPAIR, 7},
    {IDC_TOOLBAR_SPLIT, IDI_TOOLBAR_SPLIT, 196},
    {IDC_TOOLBAR_JOIN, IDI_TOOLBAR_JOIN, 197},
    {IDC_TOOLBAR_SUBTITLE_INFORMATION, IDI_TOOLBAR_SUBTITLE_INFORMATION, 306},
    {IDC_TOOLBAR_AVI_INFORMATION, IDI_AVI_INFORMATION, 257},
    {IDC_TOOLBAR_CONFIGURATION, IDI_TOOLBAR_CONFIGURATION, 269},
    {IDC_TOOLBAR_FORUM, IDI_TOOLBAR_FORUM, 352},
    {IDC_TOOLBAR_ADD_STAMP_LINE, IDI_STAMP_LINE, 382},
};
// Taken from the table, so a new row also enlarges the array of tips built in onInit.
constexpr int kButtonCount = static_cast<int>(sizeof kButtons / sizeof kButtons[0]);

// Guards onCommand, so that only ids from the table are passed to the frame's mapping.
bool isToolbarButton(int id)
{
    for (const ToolbarButton& button : kButtons)
        if (button.button == id) return true;
    return false;
}

class ToolbarDialog : public Dialog {
public:
    ToolbarDialog() : Dialog(IDD_TOOLBAR, nullptr) {}

    void connect(CommandOfButton commandOf, LPARAM droppedFileParameter)
    {
        commandOf_ = commandOf;
        droppedFileParameter_ = droppedFileParameter;
    }

private:
    bool onInit() override;
    bool onCommand(int id, int code, HWND control) override;
    INT_PTR onMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;
    void sendCommand(int button, LPARAM parameter);
    void openDroppedFile(HDROP drop);

    // Null until connect is called; sendCommand then sends nothing.
    CommandOfButton commandOf_ = nullptr;
    LPARAM droppedFileParameter_ = 0;
};

bool ToolbarDialog::onInit()
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    for (const ToolbarButton& button : kButtons) {
        // LR_SHARED leaves the icons to the system, so the dialog neither keeps nor destroys the
        // handles.
        HANDLE icon = LoadImageW(instance, MAKEINTRESOURCEW(button.icon), IMAGE_ICON, kToolbarIconSize,
                                 kToolbarIconSize, LR_DEFAULTCOLOR | LR_SHARED);
        // An icon that cannot be loaded leaves its button without a picture; the button still
        // works.
        if (icon) SendDlgItemMessageW(window(), button.button, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
    }
    // A local array is enough, because startToolTips reads it only during the call.
    ToolTip tips[kButtonCount];
    for (int i = 0; i < kButtonCount; ++i) tips[i] = {kButtons[i].button, kButtons[i].tipText};
    startToolTips(window(), tips, kButtonCount);
    return false;
}

void ToolbarDialog::sendCommand(int button, LPARAM parameter)
{
    // A mapping of 0 means that the button has no command, and the frame hears nothing.
    const int command = commandOf_ ? commandOf_(button) : 0;
    // Sent rather than posted, so the frame has finished with the command when this returns. The
    // high word is 0, as for a menu choice; the parameter lets the frame tell a dropped file from
    // a click, which passes 0.
    if (command) SendMessageW(GetParent(window()), WM_COMMAND, MAKEWPARAM(command, 0), parameter);
}

bool ToolbarDialog::onCommand(int id, int code, HWND)
{
    // Buttons can send other notifications too; only a click on one of the table's buttons counts.
    if (code != BN_CLICKED || !isToolbarButton(id)) return false;
    sendCommand(id, 0);
    // Runs once the frame has dealt with the command, and takes the keyboard focus off the button.
    if (id == IDC_TOOLBAR_FORUM) SetFocus(window());
    return true;
}

// The first file of a drop is opened as the first source; the others are
// left. A name longer than a path the program can open is refused rather
// than opened cut short.
void ToolbarDialog::openDroppedFile(HDROP drop)
{
    const UINT length = DragQueryFileA(drop, 0, nullptr, 0);
    std::string name(length + 1, '\0');
    if (length > 0) DragQueryFileA(drop, 0, name.data(), length + 1);
    DragFinish(drop);
    name.resize(length);
    if (name.empty()) return;
    if (name.size() >= kPathSize) {
        showMessage(window(), name + "\n\n" + text(kTextAccessProblem), kTextErrorCaption, Icon::Error, Buttons::Ok);
        return;
    }
    setTextBuffer(name);
    sendCommand(IDC_TOOLBAR_OPEN, droppedFileParameter_);
}

INT_PTR ToolbarDialog::onMessage(UINT message, WPARAM wParam, LPARAM, bool& handled)
{
    handled = true;
    switch (message) {
    case WM_DROPFILES: openDroppedFile(reinterpret_cast<HDROP>(wParam)); return 0;
    case WM_DESTROY:
        // Also when the frame's end destroys the strip with it.
        DragAcceptFiles(window(), FALSE);
        stopToolTips();
        return 0;
    default: break;
    }
    handled = false;
    return 0;
}

// One toolbar for the life of the frame; the object outlives its window.
ToolbarDialog toolbar;

}  // namespace

HWND createToolbar(HWND frame, CommandOfButton commandOf, LPARAM droppedFileParameter)
{
    // Connected before the window exists, so that no click or drop can find the strip without its
    // mapping.
    toolbar.connect(commandOf, droppedFileParameter);
    HWND window = toolbar.createModeless(frame);
    if (!window) return nullptr;
    DragAcceptFiles(window, TRUE);
    return window;
}

// Only destroys the window. The drops and tips are stopped by the WM_DESTROY this causes, the same
// path as when the frame takes the strip down with it.
void closeToolbar()
{
    if (HWND window = toolbar.window()) DestroyWindow(window);
}
