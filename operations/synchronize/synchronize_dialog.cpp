// operations/synchronize/synchronize_dialog.cpp — the two half lists, the
// two time panes beside them, and OK once a line of each list is chosen; or
// "Find automatically...", which asks for a reference (a correctly timed
// subtitle file or the film) and aligns the file to it instead.
#include "operations/synchronize/synchronize_dialog.h"

#include <memory>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/config_store.h"
#include "core/help_keywords.h"
#include "core/messages.h"
#include "core/text_ids.h"
#include "formats/standard_file.h"
#include "operations/synchronize/sync_point_pane_win32.h"
#include "operations/synchronize/synchronize_dialog_ids.h"
#include "operations/synchronize/synchronize_rules.h"
#include "operations/work/commands.h"
#include "operations/work/synchronize_times.h"
#include "platform/platform.h"
#include "platform/win32/wide_text_win32.h"
#include "win32/control_texts_win32.h"
#include "win32/dialog_base_win32.h"

namespace {

constexpr ControlText kTexts[] = {
    {kDialogCaption, kTextSynchronizeCaption},
    {IDC_SYNC_FIRST_GROUP, kTextFirstHalfGroup},
    {IDC_SYNC_SECOND_GROUP, kTextSecondHalfGroup},
    {IDC_SYNC_FIND_AUTOMATICALLY, kTextFindAutomatically},
};

// Shown after the dialog has appeared when the file has too few records.
constexpr UINT kShowTooFewRecords = WM_APP + 1;
// The margin around the panes, in dialog units.
constexpr int kMarginUnits = 5;

// Gathers the two points and leaves the work to its caller. Choosing a line stores its start as
// the old time and passes it to the pane beside the list; OK asks both panes for the new times.
// The results stay in the object after the window has closed.
class SynchronizeDialog : public Dialog {
public:
    SynchronizeDialog() : Dialog(IDD_SYNCHRONIZE, kHelpKeywordSynchronize, kTexts) {}

    const SyncPoints& points() const { return points_; }
    // The reference picked through "Find automatically..." (the dialog then
    // ends with IDC_SYNC_FIND_AUTOMATICALLY).
    const std::string& reference() const { return reference_; }

protected:
    bool onInit() override;
    bool onOk() override;
    bool onCommand(int id, int code, HWND control) override;
    INT_PTR onMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;

private:
    // Panes are numbered from 1 and stored from 0. A null result means the pane could not be
    // created, and callers have to test for it.
    HWND pane(int number) const { return panes_[number - 1] ? panes_[number - 1]->window() : nullptr; }
    int listOf(int number) const { return number == kFirstPane ? IDC_SYNC_FIRST_LIST : IDC_SYNC_SECOND_LIST; }
    void createPanes();
    void fillLists();
    void addLines(int list, int from, int to);
    void lineChosen(int number);
    void playerButtonPressed(int number);
    bool askPane(int number, int& value);
    void refuse(int textId);
    void findAutomatically();

    std::unique_ptr<Dialog> panes_[2];
    std::vector<StandardLine> records_;
    // Index in records_ of the second list's first line; positions in that list are offset by it.
    int half_ = 0;
    SyncPoints points_;
    bool chosen_[2] = {false, false};
    std::string reference_;
};

bool SynchronizeDialog::onInit()
{
    points_ = SyncPoints{};
    chosen_[0] = chosen_[1] = false;
    appState().outputModified = 0;
    // The panes come first because filling the lists selects lines, and lineChosen passes their
    // starts on to the panes.
    createPanes();
    fillLists();
    return true;
}

void SynchronizeDialog::createPanes()
{
    RECT margin{kMarginUnits, kMarginUnits, 0, 0};
    // Horizontal and vertical dialog units can differ in pixels, so the same 5 is converted once
    // for each direction.
    MapDialogRect(window(), &margin);
    RECT client{};
    GetClientRect(window(), &client);
    RECT ok{};
    GetWindowRect(control(IDOK), &ok);
    // GetWindowRect answers in screen coordinates; both corners are mapped to client coordinates,
    // in which child windows are placed.
    MapWindowPoints(nullptr, window(), reinterpret_cast<POINT*>(&ok), 2);
    for (int number : {kFirstPane, kSecondPane}) {
        panes_[number - 1] = createSyncPointPane(window(), number);
        HWND made = pane(number);
        if (!made) continue;
        SendMessageA(made, kPaneAddPlayerButton, 0, 0);
        RECT size{};
        GetWindowRect(made, &size);
        const int width = size.right - size.left;
        const int height = size.bottom - size.top;
        // The first at the top right, the second at the bottom right above the buttons.
        const int top = number == kFirstPane ? margin.top : ok.top - margin.top - height;
        SetWindowPos(made, nullptr, client.right - margin.left - width, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        ShowWindow(made, SW_SHOW);
    }
}

void SynchronizeDialog::fillLists()
{
    const int count = readStandardLines(records_, appState().standardFile1);
    if (count == -1) {
        platform().messageBox(window(), "Standard source file read error !", "ERROR", Icon::Error, Buttons::Ok);
        return;
    }
    // Five records give 2 and 3: records 0 and 1 in the first list, 2 to 4 in the second.
    // lineChosen needs half_ to find the records of the second list.
    half_ = firstListCount(count);
    addLines(IDC_SYNC_FIRST_LIST, 0, half_);
    addLines(IDC_SYNC_SECOND_LIST, half_, count);
    if (!bothListsHaveLines(count)) PostMessageA(window(), kShowTooFewRecords, 0, 0);
    SendDlgItemMessageA(window(), IDC_SYNC_FIRST_LIST, LB_SETCURSEL, 0, 0);
    // An empty list gives -1, which LB_SETCURSEL takes as no selection.
    const LRESULT lastSecond = SendDlgItemMessageA(window(), IDC_SYNC_SECOND_LIST, LB_GETCOUNT, 0, 0) - 1;
    SendDlgItemMessageA(window(), IDC_SYNC_SECOND_LIST, LB_SETCURSEL, static_cast<WPARAM>(lastSecond), 0);
    // LB_SETCURSEL sends no LBN_SELCHANGE, so it is posted by hand; lineChosen then runs as if the
    // user had clicked the two lines.
    for (int list : {IDC_SYNC_FIRST_LIST, IDC_SYNC_SECOND_LIST})
        PostMessageA(window(), WM_COMMAND, MAKEWPARAM(list, LBN_SELCHANGE), reinterpret_cast<LPARAM>(control(list)));
}

// Records from..to-1 into a list, until the list is out of space; shown as
// the document windows show them.
void SynchronizeDialog::addLines(int list, int from, int to)
{
    const bool utf8 = appState().sourceEncoding.isUnicode();
    for (int i = from; i < to; ++i) {
        const std::wstring line = widenSubtitleText(records_[static_cast<std::size_t>(i)].text, utf8);
        const LRESULT added =
            SendDlgItemMessageW(window(), list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
        // Stopping at the first failure keeps list position and record index in step; skipping a
        // single line would pair the later lines with the wrong times.
        if (added == LB_ERR || added == LB_ERRSPACE) return;
    }
}

void SynchronizeDialog::lineChosen(int number)
{
    const LRESULT index = SendDlgItemMessageA(window(), listOf(number), LB_GETCURSEL, 0, 0);
    const int record = static_cast<int>(index) + (number == kFirstPane ? 0 : half_);
    // LB_ERR is -1, which with the offset of the second list would point at the first list's last
    // record, so the index is tested as well as the record.
    if (index == LB_ERR || record < 0 || record >= static_cast<int>(records_.size())) return;
    const int start = records_[static_cast<std::size_t>(record)].start;
    chosen_[number - 1] = true;
    // OK needs an old time from both lists.
    if (chosen_[0] && chosen_[1]) enable(IDOK, true);
    // The address of a local is enough, since SendMessageA returns only after the pane has copied
    // the number.
    if (HWND target = pane(number)) SendMessageA(target, kPaneLineSelected, reinterpret_cast<WPARAM>(&start), 0);
    (number == kFirstPane ? points_.oldFirst : points_.oldSecond) = start;
}

// The player is handed the selected line's text as the file holds it (the
// list shows it converted).
void SynchronizeDialog::playerButtonPressed(int number)
{
    const LRESULT index = SendDlgItemMessageA(window(), listOf(number), LB_GETCURSEL, 0, 0);
    const int record = static_cast<int>(index) + (number == kFirstPane ? 0 : half_);
    const bool chosen = index != LB_ERR && record >= 0 && record < static_cast<int>(records_.size());
    // An empty text tells the pane that there is no line to play, and runPlayer then returns at
    // once. The buffer must be filled before the message is sent.
    setTextBuffer(chosen ? records_[static_cast<std::size_t>(record)].text : std::string());
    if (HWND target = pane(number)) SendMessageA(target, kPaneRunPlayer, 0, 0);
}

bool SynchronizeDialog::askPane(int number, int& value)
{
    HWND target = pane(number);
    // A pane that could not be created counts as one without a number, so OK is refused.
    return target && SendMessageA(target, kPaneGetValue, reinterpret_cast<WPARAM>(&value), 0) == 1;
}

void SynchronizeDialog::refuse(int textId)
{
    showTextMessage(window(), textId, kTextWarningCaption, Icon::Warning, Buttons::Ok);
}

bool SynchronizeDialog::onOk()
{
    // A failure in the first pane ends the asking, so the focus goes to the first box that could
    // not be read and is not moved on by the second pane.
    if (!askPane(kFirstPane, points_.newFirst) || !askPane(kSecondPane, points_.newSecond)) {
        refuse(kTextInvalidValueCaption);
        return false;
    }
    switch (synchronizeOkOutcome(static_cast<int>(records_.size()), points_)) {
    case SyncOkOutcome::Run: return true;
    case SyncOkOutcome::NoChanges:
        showTextMessage(window(), kTextNoChanges, kTextNoChangesCaption, Icon::Information, Buttons::Ok);
        SetWindowPos(window(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        return false;
    case SyncOkOutcome::TooFewRecords: refuse(kTextTooFewToSynchronize); return false;
    case SyncOkOutcome::SameOldStarts: refuse(kTextSameOldStarts); return false;
    }
    return false;
}

void SynchronizeDialog::findAutomatically()
{
    std::string name;
    // `name` goes in as the proposed film and comes back as the picked file.
    const FileDialogRequest request = referenceRequest(window(), configGet(kLastFilmSetting), name);
    std::string title;
    const bool picked = platform().fileDialog(request, name, title);
    SetWindowPos(window(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    if (!picked) return;
    if (remembersAsLastFilm(name)) configSet(kLastFilmSetting, name);
    // Stored before the dialog ends, because showSynchronizeDialog reads it once runModal returns.
    reference_ = name;
    end(IDC_SYNC_FIND_AUTOMATICALLY);
}

bool SynchronizeDialog::onCommand(int id, int code, HWND)
{
    if (id == IDC_SYNC_FIND_AUTOMATICALLY && code == BN_CLICKED) {
        findAutomatically();
        return true;
    }
    if (code != LBN_SELCHANGE) return false;
    if (id == IDC_SYNC_FIRST_LIST)
        lineChosen(kFirstPane);
    else if (id == IDC_SYNC_SECOND_LIST)
        lineChosen(kSecondPane);
    else
        return false;
    return true;
}

INT_PTR SynchronizeDialog::onMessage(UINT message, WPARAM wParam, LPARAM, bool& handled)
{
    handled = true;
    // wParam is checked because pane() turns the number into an array index without testing it.
    if (message == kPanePlayerButtonPressed && (wParam == kFirstPane || wParam == kSecondPane)) {
        playerButtonPressed(static_cast<int>(wParam));
        return TRUE;
    }
    if (message == kShowTooFewRecords) {
        // The dialog shows itself only once its queue is empty; the box goes over it.
        ShowWindow(window(), SW_SHOW);
        refuse(kTextTooFewToSynchronize);
        return TRUE;
    }
    handled = false;
    return FALSE;
}

}  // namespace

void showSynchronizeDialog(HWND frame)
{
    SynchronizeDialog dialog;
    const INT_PTR ended = dialog.runModal(frame);
    if (ended == IDC_SYNC_FIND_AUTOMATICALLY) {
        AlignRequest request;
        request.referencePath = dialog.reference();
        runAlign(request);
        return;
    }
    // Any other ending, such as a cancel, runs neither operation.
    if (ended != IDOK) return;
    const SyncPoints& points = dialog.points();
    // The second point is passed new time first, the reverse of the first point; all four are
    // ints, so a swapped pair would compile unnoticed.
    runSynchronize(points.oldFirst, points.newFirst, points.newSecond, points.oldSecond);
}
