// text_fit_hook.dll: loaded into a program under test through a hook the
// driver sets on the thread of one of its windows (tests/e2e/text_fit.h).
// On the registered message "Sublira.TextFit.Measure" sent to a window it
// measures, inside the program and with each control's own font, the room
// the texts of that window and of every control in it need, as the control
// draws them, and writes one line a text to the file whose name the global
// atom in wParam holds:
//   KIND \t ID \t CLASS \t NEEDED_WIDTH \t WIDTH \t NEEDED_HEIGHT \t HEIGHT \t INSIDE \t TEXT
// KIND is "caption" for the window's title, "control" for a control; INSIDE
// is 1 when the control lies within its parent's client area; TEXT is UTF-8
// with its line breaks written as "\n".
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Room a control keeps around its text, in pixels at 96 dots an inch: a
// check box's or radio's box and the gap before its text (and the focus
// frame after it), a push button's edges and focus frame on each side, a
// group box's caption inset from its frame on each side.
constexpr int kCheckBoxRoom = 13 + 4 + 2;
constexpr int kButtonMargin = 4;
constexpr int kGroupInset = 8;

std::string utf8(const std::wstring& text)
{
    std::string out;
    for (wchar_t c : text) {
        if (c == L'\r') continue;
        if (c == L'\n') {
            out += "\\n";
            continue;
        }
        if (c == L'\t') {
            out += "\\t";
            continue;
        }
        char bytes[8] = {};
        const int length = WideCharToMultiByte(CP_UTF8, 0, &c, 1, bytes, sizeof bytes, nullptr, nullptr);
        out.append(bytes, static_cast<std::size_t>(std::max(length, 0)));
    }
    return out;
}

std::wstring textOf(HWND window)
{
    const int length = GetWindowTextLengthW(window);
    std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1);
    GetWindowTextW(window, buffer.data(), length + 1);
    return buffer.data();
}

std::wstring classOf(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// The size DrawTextW gives `text` in `font`, on one line or wrapped at `width`.
SIZE drawnSize(HWND window, HFONT font, const std::wstring& text, int width, UINT format)
{
    HDC dc = GetDC(window);
    HGDIOBJ previous = SelectObject(dc, font ? font : GetStockObject(DEFAULT_GUI_FONT));
    RECT room{0, 0, std::max(width, 1), 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &room, format | DT_CALCRECT);
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    return SIZE{room.right - room.left, room.bottom - room.top};
}

struct Measure {
    bool measured = false;
    int neededWidth = 0;
    int neededHeight = 0;
};

// Wrapped texts need their height and their longest word; single lines their width.
Measure measureControl(HWND control, const std::wstring& text, const RECT& client)
{
    Measure m;
    const std::wstring name = classOf(control);
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    const int width = client.right - client.left;
    // A static that shows '&' as it is says so; every other control underlines the next letter.
    const bool isStatic = _wcsicmp(name.c_str(), L"Static") == 0;
    const UINT prefix = isStatic && (style & SS_NOPREFIX) ? DT_NOPREFIX : 0;
    const UINT line = DT_SINGLELINE | DT_EXPANDTABS | prefix;
    auto wrapped = [&](int room, int extra) {
        const SIZE size = drawnSize(control, font, text, room, DT_WORDBREAK | DT_EXPANDTABS | prefix);
        m.measured = true;
        m.neededWidth = size.cx + extra;
        m.neededHeight = size.cy;
    };
    auto single = [&](int extra) {
        const SIZE size = drawnSize(control, font, text, width, line);
        m.measured = true;
        m.neededWidth = size.cx + extra;
        m.neededHeight = size.cy;
    };
    if (_wcsicmp(name.c_str(), L"Button") == 0) {
        if (style & (BS_BITMAP | BS_ICON)) return m;
        const LONG type = style & BS_TYPEMASK;
        const bool multiLine = (style & BS_MULTILINE) != 0;
        switch (type) {
        case BS_GROUPBOX:
            single(2 * kGroupInset);
            m.neededHeight = 0;
            break;
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE:
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            if (multiLine)
                wrapped(width - kCheckBoxRoom, kCheckBoxRoom);
            else
                single(kCheckBoxRoom);
            break;
        case BS_PUSHBUTTON:
        case BS_DEFPUSHBUTTON:
            if (multiLine)
                wrapped(width - 2 * kButtonMargin, 2 * kButtonMargin);
            else
                single(2 * kButtonMargin);
            break;
        default: break;  // owner-drawn and the like draw what they like
        }
        return m;
    }
    if (isStatic) {
        const LONG type = style & SS_TYPEMASK;
        if ((style & SS_ELLIPSISMASK) != 0) return m;  // shortened with "..." by design
        if (type == SS_LEFTNOWORDWRAP || type == SS_SIMPLE || ((style & SS_CENTERIMAGE) && type <= SS_RIGHT)) {
            single(0);
            m.neededHeight = std::min<int>(m.neededHeight, client.bottom - client.top);
        } else if (type <= SS_RIGHT) {
            wrapped(width, 0);
        }
        return m;
    }
    return m;  // edit boxes, lists, bars: they hold the user's data and scroll
}

bool liesInside(HWND control)
{
    HWND parent = GetParent(control);
    if (!parent) return true;
    RECT own{};
    RECT room{};
    GetWindowRect(control, &own);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&own), 2);
    if (own.left > own.right) std::swap(own.left, own.right);  // mirrored parents map right to left
    GetClientRect(parent, &room);
    return own.left >= room.left && own.top >= room.top && own.right <= room.right && own.bottom <= room.bottom;
}

struct Report {
    std::FILE* out;
};

void writeLine(std::FILE* out, const char* kind, int id, const std::wstring& className, int neededWidth, int width,
               int neededHeight, int height, bool inside, const std::wstring& text)
{
    std::fprintf(out, "%s\t%d\t%s\t%d\t%d\t%d\t%d\t%d\t%s\n", kind, id, utf8(className).c_str(), neededWidth, width,
                 neededHeight, height, inside ? 1 : 0, utf8(text).c_str());
}

void reportTabs(std::FILE* out, HWND tabs)
{
    RECT client{};
    GetClientRect(tabs, &client);
    const int count = static_cast<int>(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        RECT item{};
        SendMessageW(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        wchar_t label[256] = {};
        TCITEMW tab{};
        tab.mask = TCIF_TEXT;
        tab.pszText = label;
        tab.cchTextMax = 255;
        SendMessageW(tabs, TCM_GETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&tab));
        writeLine(out, "control", GetDlgCtrlID(tabs), L"tab", item.right, client.right, 0, 0, true, label);
    }
}

BOOL CALLBACK reportControl(HWND control, LPARAM parameter)
{
    std::FILE* out = reinterpret_cast<Report*>(parameter)->out;
    if (!IsWindowVisible(control)) return TRUE;
    if (_wcsicmp(classOf(control).c_str(), WC_TABCONTROLW) == 0) {
        reportTabs(out, control);
        return TRUE;
    }
    const std::wstring text = textOf(control);
    if (text.empty()) return TRUE;
    RECT client{};
    GetClientRect(control, &client);
    const Measure m = measureControl(control, text, client);
    if (!m.measured) return TRUE;
    writeLine(out, "control", GetDlgCtrlID(control), classOf(control), m.neededWidth, client.right, m.neededHeight,
              client.bottom, liesInside(control), text);
    return TRUE;
}

// The title bar's room for the caption: the window's width less its frame,
// its icon and its caption buttons.
void reportCaption(std::FILE* out, HWND window)
{
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    if ((style & WS_CAPTION) != WS_CAPTION) return;
    const std::wstring text = textOf(window);
    if (text.empty()) return;
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    HFONT font = CreateFontIndirectW(&metrics.lfCaptionFont);
    const SIZE size = drawnSize(window, font, text, 10000, DT_SINGLELINE | DT_NOPREFIX);
    DeleteObject(font);
    RECT outer{};
    GetWindowRect(window, &outer);
    int buttons = 0;
    if (style & WS_SYSMENU) buttons = (style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) ? 3 : 1;
    const int frame = GetSystemMetrics((style & WS_THICKFRAME) ? SM_CXSIZEFRAME : SM_CXFIXEDFRAME);
    const bool icon = (style & WS_SYSMENU) && !(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);
    const int room = outer.right - outer.left - 2 * frame - buttons * GetSystemMetrics(SM_CXSIZE) -
                     (icon ? GetSystemMetrics(SM_CXSMICON) + 2 : 0) - 4;
    writeLine(out, "caption", 0, classOf(window), size.cx, room, 0, 0, true, text);
}

UINT measureMessage()
{
    static const UINT message = RegisterWindowMessageW(L"Sublira.TextFit.Measure");
    return message;
}

void measure(HWND window, ATOM reportName)
{
    wchar_t path[MAX_PATH] = {};
    if (!GlobalGetAtomNameW(reportName, path, MAX_PATH)) return;
    Report report{_wfopen(path, L"wb")};
    if (!report.out) return;
    reportCaption(report.out, window);
    EnumChildWindows(window, reportControl, reinterpret_cast<LPARAM>(&report));
    std::fclose(report.out);
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK textFitHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION) {
        const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (call->message == measureMessage()) measure(call->hwnd, static_cast<ATOM>(call->wParam));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
