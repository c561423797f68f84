// operations/join_split/save_two_files_dialog.cpp — a name and a check box
// for each of the two results, saved together on OK.
#include "operations/join_split/save_two_files_dialog.h"

#include <string>

#include "core/app_state.h"
#include "core/config_store.h"
#include "core/help_keywords.h"
#include "core/language_texts.h"
#include "core/messages.h"
#include "core/text_ids.h"
#include "formats/result_file_name.h"
#include "formats/subtitle_file_filters.h"
#include "operations/join_split/join_split_rules.h"
#include "operations/join_split/save_two_files_dialog_ids.h"
#include "platform/platform.h"
#include "win32/control_texts_win32.h"
#include "win32/dialog_base_win32.h"
#include "win32/safe_save_win32.h"

namespace {

constexpr ControlText kTexts[] = {
    {kDialogCaption, kTextSaveTwoCaption},         {IDC_SAVE_FIRST_GROUP, kTextSaveFirstGroup},
    {IDC_SAVE_SECOND_GROUP, kTextSaveSecondGroup}, {IDC_SAVE_PICK_FIRST, kTextPickName},
    {IDC_SAVE_PICK_SECOND, kTextPickName},
};

// The controls of one result.
struct ResultControls {
    Result result;
    int pick;
    int box;
    int name;
};
// onCommand and pick both walk this table, so a result's button, box and name label are tied
// together only here.
constexpr ResultControls kResults[] = {
    {Result::First, IDC_SAVE_PICK_FIRST, IDC_SAVE_FIRST, IDC_SAVE_FIRST_NAME},
    {Result::Second, IDC_SAVE_PICK_SECOND, IDC_SAVE_SECOND, IDC_SAVE_SECOND_NAME},
};

// The file dialog for one result's name, proposing the result's own
// extension (".srt" for an SRT part, not ".txt").
FileDialogRequest pickRequest(HWND owner, const std::string& resultPath)
{
    // The request asks for a save name with an overwrite question, so an existing file is
    // confirmed when the name is picked and not again on OK.
    FileDialogRequest request;
    request.owner = owner;
    request.startFolder = configGet("LDIRCURRENT");
    request.filters = subtitleFileFilters();
    proposeExtension(request, resultExtension(resultFormat(resultPath)));
    request.save = true;
    request.promptOverwrite = true;
    return request;
}

// The result's window closed without its question (its flag is cleared first).
void closeSavedResult(Result result)
{
    AppState& state = appState();
    if (result == Result::First) {
        // The flag has to be 0 before WM_CLOSE arrives, or the window would put its question.
        // SendMessageW returns only after the close was handled. Without a window only the flag is
        // cleared.
        state.outputModified = 0;
        if (state.outputWindow) SendMessageW(state.outputWindow, WM_CLOSE, 0, 0);
    } else {
        state.output2Modified = 0;
        if (state.output2Window) SendMessageW(state.output2Window, WM_CLOSE, 0, 0);
    }
}

// Collects names and flags in choice_ and writes nothing until OK. Picking a name posts a click on
// that result's box, the click goes through toggleSave, and the flags then decide whether OK is
// enabled. onOk saves the flagged results and closes the windows of those that were saved.
class SaveTwoFilesDialog : public Dialog {
public:
    SaveTwoFilesDialog() : Dialog(IDD_SAVE_TWO_FILES, kHelpKeywordSplit, kTexts) {}

private:
    bool onCommand(int id, int code, HWND) override
    {
        if (code != BN_CLICKED) return false;
        for (const ResultControls& controls : kResults) {
            if (id == controls.pick) {
                pick(controls);
                return true;
            }
            if (id == controls.box) {
                // The box is drawn from the flag, so the two cannot drift apart. Without a name
                // toggleSave changes nothing and both the box and OK stay as they are.
                if (toggleSave(choice_, controls.result)) {
                    setChecked(controls.box, saveFlag(choice_, controls.result));
                    enable(IDOK, canSave(choice_));
                }
                return true;
            }
        }
        return false;
    }

    void pick(const ResultControls& controls)
    {
        // Both pick buttons are off while the file dialog is open, so a second one cannot be
        // started over it. They come back on whether or not a name was chosen.
        for (const ResultControls& each : kResults) enable(each.pick, false);
        std::string name = controls.result == Result::First ? choice_.firstName : choice_.secondName;
        std::string title;
        const AppState& state = appState();
        const std::string& resultPath = controls.result == Result::First ? state.outputPath : state.output2Path;
        const bool chosen = platform().fileDialog(pickRequest(window(), resultPath), name, title);
        for (const ResultControls& each : kResults) enable(each.pick, true);
        if (chosen) {
            // The fitted name goes to the choice and to the label alike, so the name shown is the
            // one the result is saved under.
            name = fitTo(name, kPathSize);
            namePicked(choice_, controls.result, name);
            setControlText(window(), controls.name, name);
            // The flag and the box are both off before the click below turns them on. Without that
            // reset, a new name for an already checked result would flip it to unchecked.
            setChecked(controls.box, false);
            // Posted, not sent, so the click is handled from the message queue after this handler,
            // by the same onCommand path as a click by the user.
            PostMessageW(window(), WM_COMMAND, MAKEWPARAM(controls.box, BN_CLICKED),
                         reinterpret_cast<LPARAM>(control(controls.box)));
        }
        SetForegroundWindow(window());
    }

    bool onOk() override
    {
        // Must come before any save: with one name for both, the first result would be written
        // over the second just saved. Nothing has been written or closed when this refuses.
        if (sameTargetTwice(choice_)) {
            showTextMessage(window(), kTextSameTargetTwice, kTextNoChangesCaption, Icon::Warning, Buttons::Ok);
            return false;
        }
        const AppState& state = appState();
        const TwoFileOutcome outcome = saveChosenResults(choice_, state.outputPath, state.output2Path, saveFileOver);
        // A result that could not be saved keeps its window and its flag.
        if (outcome.secondSaved) closeSavedResult(Result::Second);
        // The second window is closed before the first, the same order as the saves.
        if (outcome.firstSaved) closeSavedResult(Result::First);
        if (!outcome.failedTarget.empty())
            platform().messageBox(nullptr, text(kTextSaveError), outcome.failedTarget, Icon::Error, Buttons::Ok);
        // True even after a failed save: the message has named the target, and the unsaved result
        // is still in its window.
        return true;
    }

    TwoFileChoice choice_;
};

}  // namespace

void showSaveTwoFilesDialog(HWND frame)
{
    // The names and flags live in this object, so each opening starts with none chosen.
    SaveTwoFilesDialog dialog;
    dialog.runModal(frame);
}
