// operations/synchronize/sync_point_pane_win32.cpp — one time pane: the tabs,
// the boxes made and destroyed on each tab change, the player button and the
// exchange with the player.
#include "operations/synchronize/sync_point_pane_win32.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "core/app_state.h"
#include "core/decimal_text.h"
#include "core/help_keywords.h"
#include "core/language_texts.h"
#include "core/text_ids.h"
#include "formats/format_handler.h"
#include "operations/synchronize/sync_point_pane_ids.h"
#include "operations/synchronize/sync_point_value.h"
#include "operations/synchronize/synchronize_rules.h"
#include "platform/platform.h"
#include "video/player_link/player_launch_win32.h"
#include "video/player_link/player_protocol.h"
#include "video/player_link/player_wait_window.h"
#include "win32/control_texts_win32.h"
#include "win32/gdi_holders_win32.h"
#include "win32/time_order_win32.h"

namespace {

// Places in pixels of the pane's client area.
constexpr int kBoxTop = 70;
constexpr int kBoxHeight = 20;
constexpr int kCountBoxLeft = 90;
constexpr int kCountBoxWidth = 160;
constexpr int kClockBoxWidth = 40;
constexpr int kClockBoxLefts[] = {90, 150, 210};
constexpr int kClockBoxIds[] = {IDC_PANE_HOURS, IDC_PANE_MINUTES, IDC_PANE_SECONDS};

// The label and the player button where a short text leaves them; a
// longer text widens them about their centre, within the pane's margin.
constexpr RECT kLabelPlace{50, 30, 290, 65};
constexpr RECT kButtonPlace{8, 103, 320, 128};
constexpr int kPaneMargin = 8;
constexpr int kButtonPadding = 10;  // each side of the button's text

// Which set of boxes exists in the pane. Box ids are chosen by it, so it changes together with the
// boxes.
enum class Tab { Count, Clock };

// Lets the pane's background follow the tab control's body where the
// visual style draws one; nothing happens where the style library is missing.
void paintLikeTabBody(HWND pane)
{
    using EnableTexture = HRESULT(WINAPI*)(HWND, DWORD);
    constexpr DWORD kEnableTab = 0x6;  // ETDT_ENABLE | ETDT_USETABTEXTURE
    HMODULE styles = GetModuleHandleA("uxtheme.dll");
    if (!styles) styles = LoadLibraryA("uxtheme.dll");
    if (!styles) return;
    if (auto enable = reinterpret_cast<EnableTexture>(
            reinterpret_cast<void*>(GetProcAddress(styles, "EnableThemeDialogTexture"))))
        enable(pane, kEnableTab);
}

// The size `text` takes in `font`: on one line, or word-wrapped at `width`.
SIZE textSize(HWND control, HFONT font, const std::string& text, int width, bool wrap)
{
    HDC dc = GetDC(control);
    HGDIOBJ old = SelectObject(dc, font);
    RECT area{0, 0, width, 0};
    // DT_CALCRECT draws nothing and only resizes `area`. Wrapped text keeps the given width and
    // grows downwards, but a single word wider than that pushes the right edge out, which is why
    // fitToText checks both dimensions.
    DrawTextA(dc, text.c_str(), -1, &area, DT_CALCRECT | DT_NOPREFIX | (wrap ? DT_WORDBREAK : DT_SINGLELINE));
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return SIZE{area.right - area.left, area.bottom - area.top};
}

// A child dialog whose boxes exist only for the tab shown, so the value has to live outside them:
// value_ and parts_ carry it across tab changes. The parent drives the pane by messages: it hands
// over a line's start, asks for the value at OK, and starts the player run with the line text
// already in textBuffer. The pane answers a press of its button by asking the parent for that run.
class SyncPointPane : public Dialog {
public:
    SyncPointPane(int number, bool frameBased)
        : Dialog(IDD_SYNC_POINT_PANE, kHelpKeywordSynchronize), number_(number), frameBased_(frameBased)
    {
    }

protected:
    bool onInit() override;
    bool onCommand(int id, int code, HWND control) override;
    bool onNotify(const NMHDR& notification) override;
    INT_PTR onMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;

private:
    int countBoxId() const { return frameBased_ ? IDC_PANE_FRAMES : IDC_PANE_TPOS; }
    void createFont();
    void addTab(int textId);
    void createBox(int id, int left, int width);
    void destroyBox(int id);
    void showCountTab();
    void showClockTab();
    void showValue();
    void addPlayerButton();
    void runPlayer();
    void fitToText(int id, const RECT& place, bool wrap);
    void takePlayerAnswerIntoBoxes();
    bool readBoxes(int& value, ClockParts& parts, int& badBox) const;
    bool readValue(int& value);
    void keepTypedValue();

    // Sent back as wParam with the button message, so the dialog knows which list to read.
    int number_;
    bool frameBased_;
    // The last value taken from a line, the player or a tab change. Typing alone does not change
    // it, and 0 leaves the boxes empty after a tab change.
    int value_ = 0;
    ClockParts parts_;
    Tab tab_ = Tab::Count;
    // WM_SETFONT hands a control the handle without copying the font, so this has to stay alive as
    // long as the controls use it.
    GdiObject<HFONT> font_;
};

// The font comes before the boxes and the label text because both are set in it, and the label
// must exist before showCountTab writes to it.
bool SyncPointPane::onInit()
{
    value_ = 0;
    parts_ = ClockParts{};
    paintLikeTabBody(window());
    createFont();
    CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_CENTER, kLabelPlace.left, kLabelPlace.top,
                    kLabelPlace.right - kLabelPlace.left, kLabelPlace.bottom - kLabelPlace.top, window(),
                    reinterpret_cast<HMENU>(IDC_PANE_LABEL), nullptr, nullptr);
    // onNotify tells the tabs apart by position, so the clock tab has to be added second. Frame
    // counts get no clock tab.
    if (frameBased_) {
        addTab(kTextFramesUnit);
    } else {
        addTab(kTextTposUnit);
        addTab(kTextClockTab);
    }
    // The tab control lies beneath what the pane puts on it.
    SetWindowPos(control(IDC_PANE_TABS), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    showCountTab();
    return false;
}

HFONT paneFont(const char* face)
{
    return CreateFontA(appState().dialogUnitHeight, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face);
}

void SyncPointPane::createFont()
{
    font_.reset(paneFont("MS Sans Serif"));
    if (font_) return;
    platform().beep();
    font_.reset(paneFont("Arial"));
}

void SyncPointPane::addTab(int textId)
{
    HWND tabs = control(IDC_PANE_TABS);
    std::string label = text(textId);
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = &label[0];
    const int position = static_cast<int>(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
    SendMessageA(tabs, TCM_INSERTITEMA, position, reinterpret_cast<LPARAM>(&item));
}

void SyncPointPane::createBox(int id, int left, int width)
{
    // ES_NUMBER stops other characters from being typed but not from being pasted, so readBoxes
    // still checks the text.
    HWND box = CreateWindowExA(0, "EDIT", "",
                               WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_RIGHT | ES_NUMBER | ES_AUTOHSCROLL,
                               left, kBoxTop, width, kBoxHeight, window(), reinterpret_cast<HMENU>(id), nullptr,
                               nullptr);
    SendMessageA(box, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), TRUE);
}

void SyncPointPane::destroyBox(int id)
{
    if (HWND box = control(id)) DestroyWindow(box);
}

void SyncPointPane::showCountTab()
{
    // Text left in these boxes is lost here; onNotify therefore calls keepTypedValue first.
    for (int id : kClockBoxIds) destroyBox(id);
    tab_ = Tab::Count;
    createBox(countBoxId(), kCountBoxLeft, kCountBoxWidth);
    setControlText(window(), IDC_PANE_LABEL, text(frameBased_ ? kTextFramesLabel : kTextTposLabel));
    fitToText(IDC_PANE_LABEL, kLabelPlace, true);
    if (value_ != 0) showValue();
}

void SyncPointPane::showClockTab()
{
    destroyBox(IDC_PANE_TPOS);
    tab_ = Tab::Clock;
    for (int i = 0; i < 3; ++i) createBox(kClockBoxIds[i], kClockBoxLefts[i], kClockBoxWidth);
    keepTimeOrder(window(), {IDC_PANE_HOURS, IDC_PANE_MINUTES, IDC_PANE_SECONDS});
    setControlText(window(), IDC_PANE_LABEL, text(kTextClockLabel));
    fitToText(IDC_PANE_LABEL, kLabelPlace, true);
    if (value_ != 0) showValue();
}

// The current value in the boxes of the tab shown.
void SyncPointPane::showValue()
{
    if (tab_ == Tab::Count) {
        setControlText(window(), countBoxId(), std::to_string(value_));
        return;
    }
    // A value of 36615 reads 1, 1 and 1 here; its 5 tenths stay in value_ alone.
    setControlText(window(), IDC_PANE_HOURS, std::to_string(parts_.hours));
    setControlText(window(), IDC_PANE_MINUTES, std::to_string(parts_.minutes));
    setControlText(window(), IDC_PANE_SECONDS, std::to_string(parts_.seconds));
}

void SyncPointPane::addPlayerButton()
{
    if (control(IDC_PANE_PLAYER_BUTTON)) return;
    CreateWindowExA(0, "BUTTON", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, kButtonPlace.left,
                    kButtonPlace.top, kButtonPlace.right - kButtonPlace.left, kButtonPlace.bottom - kButtonPlace.top,
                    window(), reinterpret_cast<HMENU>(IDC_PANE_PLAYER_BUTTON), nullptr, nullptr);
    setControlText(window(), IDC_PANE_PLAYER_BUTTON, text(kTextPlayerButton));
    fitToText(IDC_PANE_PLAYER_BUTTON, kButtonPlace, false);
}

// Widens the control about the centre of `place` until its text fits (the
// label in its height, the button on one line); when even the pane's whole
// width is too narrow, the control takes the pane's smaller dialog font.
void SyncPointPane::fitToText(int id, const RECT& place, bool wrap)
{
    HWND item = control(id);
    RECT client{};
    GetClientRect(window(), &client);
    const std::string shown = controlText(window(), id);
    const int padding = wrap ? 0 : 2 * kButtonPadding;
    const int height = place.bottom - place.top;
    const int widest = client.right - 2 * kPaneMargin;
    const int centre = (place.left + place.right) / 2;
    auto fits = [&](HFONT font, int width) {
        const SIZE size = textSize(item, font, shown, width - padding, wrap);
        return size.cx <= width - padding && size.cy <= height;
    };
    // Grows in steps of 16, the label from 240 to 256 and 272, and the cap at `widest` ends the
    // loop even when the text never fits.
    int width = place.right - place.left;
    while (width < widest && !fits(font_.get(), width)) width = std::min(widest, width + 16);
    if (!fits(font_.get(), width)) {
        // The pane answers with 0 when it uses the system font; the control then keeps its present
        // font.
        const auto smaller = reinterpret_cast<HFONT>(SendMessageA(window(), WM_GETFONT, 0, 0));
        if (smaller) SendMessageA(item, WM_SETFONT, reinterpret_cast<WPARAM>(smaller), TRUE);
    } else {
        // Needed even when nothing was widened: a control made by CreateWindowExA starts with the
        // system font.
        SendMessageA(item, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), TRUE);
    }
    // The label's centre is 170, so a width of 240 starts at 50, its own place, and one of 304
    // starts at 18. The next line pulls the control back from the right margin.
    int left = std::max<int>(kPaneMargin, centre - width / 2);
    left = std::min<int>(left, client.right - kPaneMargin - width);
    SetWindowPos(item, nullptr, std::max<int>(left, 0), place.top, width, height, SWP_NOZORDER | SWP_NOCOPYBITS);
    InvalidateRect(item, nullptr, TRUE);
}

void SyncPointPane::runPlayer()
{
    // playerButtonPressed fills the buffer before sending kPaneRunPlayer; it is empty when no line
    // is selected, and then no player starts.
    const std::string line = appState().textBuffer;
    if (line.empty()) return;
    HWND dialog = GetParent(window());
    // The line is handed over before the player starts. The dialog is disabled during the wait so
    // that the user cannot change the lists or the boxes in the meantime.
    handLineToPlayer(line, appState().sourceEncoding.isUnicode());
    HANDLE player = startPlayer(playerProgramPath(appState().installFolder));
    EnableWindow(dialog, FALSE);
    waitForPlayer(dialog, player);
    if (player) CloseHandle(player);
    EnableWindow(dialog, TRUE);
    takePlayerAnswerIntoBoxes();
    SetWindowPos(dialog, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void SyncPointPane::takePlayerAnswerIntoBoxes()
{
    const PlayerAnswer answer = takePlayerAnswer(frameBased_);
    if (!answer.given) return;
    value_ = answer.value;
    parts_ = clockPartsOf(value_);
    if (tab_ == Tab::Count)
        setControlText(window(), countBoxId(), answer.shownText);
    else
        showValue();
}

// The boxes of the tab shown, converted; false, with the box in `badBox`,
// when one holds more than a number.
bool SyncPointPane::readBoxes(int& value, ClockParts& parts, int& badBox) const
{
    if (tab_ == Tab::Count) {
        const std::string typed = controlText(window(), countBoxId());
        // Set before the check, so a false return names the box that failed.
        badBox = countBoxId();
        if (!isWholeNumber(typed)) return false;
        value = decimalConversion(typed);
        return true;
    }
    int numbers[3] = {};
    for (int i = 0; i < 3; ++i) {
        const std::string typed = controlText(window(), kClockBoxIds[i]);
        badBox = kClockBoxIds[i];
        if (!isWholeNumber(typed)) return false;
        numbers[i] = decimalConversion(typed);
    }
    // Reached only when all three boxes passed, so a failed read leaves `value` and `parts`
    // untouched.
    parts.hours = numbers[0];
    parts.minutes = numbers[1];
    parts.seconds = numbers[2];
    value = valueOfClockParts(numbers[0], numbers[1], numbers[2]);
    return true;
}

// Answers the dialog at OK by writing into its variable; value_ is not changed, only parts_ on the
// clock tab.
bool SyncPointPane::readValue(int& value)
{
    ClockParts parts;
    int badBox = 0;
    if (!readBoxes(value, parts, badBox)) {
        SetFocus(control(badBox));
        return false;
    }
    if (tab_ == Tab::Clock) parts_ = parts;
    return true;
}

// Before a tab change: what the user typed becomes the current value, so
// the other tab shows it. Hours, minutes and seconds left as shown keep the
// value's tenths.
void SyncPointPane::keepTypedValue()
{
    int typed = 0;
    ClockParts parts;
    int badBox = 0;
    // Text that is no number is given up, and the other tab shows the value from before.
    if (!readBoxes(typed, parts, badBox)) return;
    if (tab_ == Tab::Clock) {
        // With 36615 the boxes show 1, 1 and 1. Converting them back would give 36610, so
        // untouched boxes return early and the count tab shows 36615 again.
        const ClockParts shown = clockPartsOf(value_);
        if (parts.hours == shown.hours && parts.minutes == shown.minutes && parts.seconds == shown.seconds) return;
    }
    value_ = typed;
    // Splitting the value anew carries large entries over: 90 minutes become 54000, which is 1
    // hour 30 minutes when the clock tab is next shown.
    parts_ = clockPartsOf(value_);
}

bool SyncPointPane::onCommand(int id, int code, HWND)
{
    if (id != IDC_PANE_PLAYER_BUTTON || code != BN_CLICKED) return false;
    // Emptied first so that an earlier text is not played if the dialog puts none there.
    // SendMessageA returns only after playerButtonPressed has sent kPaneRunPlayer back, so the
    // whole player run happens inside this call.
    setTextBuffer("");
    SendMessageA(GetParent(window()), kPanePlayerButtonPressed, static_cast<WPARAM>(number_), 0);
    return true;
}

bool SyncPointPane::onNotify(const NMHDR& notification)
{
    if (frameBased_ || notification.idFrom != IDC_PANE_TABS || notification.code != TCN_SELCHANGE) return false;
    // The tab control has already switched, but tab_ and the boxes still belong to the old tab, so
    // the text must be read before either is replaced.
    keepTypedValue();
    if (SendMessageA(notification.hwndFrom, TCM_GETCURSEL, 0, 0) == 1)
        showClockTab();
    else
        showCountTab();
    return true;
}

INT_PTR SyncPointPane::onMessage(UINT message, WPARAM wParam, LPARAM, bool& handled)
{
    handled = true;
    switch (message) {
    case kPaneAddPlayerButton: addPlayerButton(); return TRUE;
    case kPaneRunPlayer: runPlayer(); return TRUE;
    case kPaneLineSelected:
        if (const int* start = reinterpret_cast<const int*>(wParam)) {
            // Copied at once: the pointer leads to a local variable of lineChosen, valid only
            // during the send. A start of 0 is shown as 0 here, unlike after a tab change.
            value_ = *start;
            parts_ = clockPartsOf(value_);
            showValue();
        }
        return TRUE;
    case kPaneGetValue: {
        int* value = reinterpret_cast<int*>(wParam);
        const bool read = value && readValue(*value);
        // A dialog procedure's own return value only says that the message was handled; what
        // SendMessageA gives back to askPane is the value stored here.
        SetWindowLongPtrA(window(), DWLP_MSGRESULT, read ? 1 : 0);
        return TRUE;
    }
    default: break;
    }
    handled = false;
    return FALSE;
}

}  // namespace

std::unique_ptr<Dialog> createSyncPointPane(HWND dialog, int paneNumber)
{
    const FormatHandler* source = appState().sourceReader;
    auto pane = std::make_unique<SyncPointPane>(paneNumber, source && source->frameBased == 1);
    // On failure the object is destroyed here, and the dialog goes on without this pane.
    if (!pane->createModeless(dialog)) return nullptr;
    return pane;
}
