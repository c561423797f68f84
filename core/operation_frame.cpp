/*
 * Gives the operations a common frame: the progress window, the question about dropped records,
 * the notices of cut output and the final error messages. A run opens the window with
 * startProgressWindow, moves the bar through reportProgress or progressPulse and closes with
 * finishProgress. The last position shown and the pulse's state are shared by the whole file, so
 * they serve one run at a time. Notices gather in appState().outputCut, which beginResult starts
 * afresh.
 */
#include "core/operation_frame.h"

#include "core/app_state.h"
#include "core/config_store.h"
#include "core/language_texts.h"
#include "core/messages.h"
#include "core/text_ids.h"

namespace {
// Counts the calls that did not move the bar: fifteen are swallowed and the sixteenth takes a
// step.
int pulseCalls = 0;
int pulsePosition = 0;
int pulseRising = 1;
// The position the progress window shows; a step that would not move the
// bar is not sent, so a long run costs the window at most 101 messages.
int shownPercent = -1;
}  // namespace

void startProgressWindow()
{
    ProgressTexts texts;
    texts.caption = text(kTextProgressCaption);
    texts.barTitle = text(kTextProgressBarTitle);
    texts.statusTitle = text(kTextProgressStatusTitle);
    texts.status = text(kTextProgressWorkingStatus);
    texts.okButton = text(kTextOk);
    platform().progressStart(texts);
    // No percentage equals -1, so the first report of a new run is sent even when it is 0.
    shownPercent = -1;
    platform().sleepMs(20);
    // The OK button stays disabled until finishProgress enables it at the end of the work.
    platform().progressEnableOk(false);
    platform().progressSetCaption(text(kTextProgressWorkingCaption));
}

void reportProgress(unsigned percent)
{
    if (static_cast<int>(percent) == shownPercent) return;
    shownPercent = static_cast<int>(percent);
    platform().progressSetPosition(shownPercent);
}

void finishProgress(const std::string& statusText)
{
    platform().progressSetStatus(statusText);
    platform().progressEnableOk(true);
    platform().progressSetCaption(text(kTextProgressDoneCaption));
}

void progressPulse(WindowHandle, int final)
{
    if (final) {
        reportProgress(100);
        pulsePosition = 0;
        pulseRising = 1;
        return;
    }
    if (pulseCalls < 15) {
        ++pulseCalls;
        return;
    }
    const int wasRising = pulseRising;
    // The bar swings between 0 and 100 in tens, and reaching either end turns the direction.
    // Rising from 90 gives 100 and switches to falling, so the next step gives 90 again.
    if (pulsePosition < 100 && wasRising == 1) pulsePosition += 10;
    if (pulsePosition <= 100 && wasRising == 0) pulsePosition -= 10;
    if (pulsePosition == 100) pulseRising = 0;
    if (pulsePosition == 0) pulseRising = 1;
    reportProgress(static_cast<unsigned>(pulsePosition));
    pulseCalls = 0;
}

unsigned percentOf(unsigned long long done, unsigned long long total)
{
    // Multiplying first keeps the fraction: 1 of 3 gives 33, where dividing first would give 0. An
    // empty total counts as 0 percent.
    return total == 0 ? 0 : static_cast<unsigned>(done * 100 / total);
}

// Asks at most once per object, at the first record, and only while the switch is on; later
// records are counted silently. The caller has to stop at false: asked_ stays set, so another call
// would count its record and return true. The record at which the user cancels is not counted.
bool DroppedRecords::drop(int questionText)
{
    if (!asked_) {
        asked_ = true;
        if (switchOn("_CNF_ASK_4")) {
            const Answer answer = showTextMessage(ownedByProgress_ ? platform().progressWindow() : nullptr,
                                                  questionText, kTextWarningCaption, Icon::Warning, Buttons::OkCancel);
            if (answer == Answer::Cancel) return false;
        }
    }
    ++count_;
    return true;
}

std::string DroppedRecords::statusText() const
{
    return droppedLine() + text(kTextWorkDone);
}

std::string DroppedRecords::droppedLine() const
{
    if (count_ == 0) return std::string();
    return std::string(text(kTextSkippedLines)) + " " + std::to_string(count_) + " \r\n\r\n";
}

namespace {

void addLine(std::string& lines, const std::string& line)
{
    // An empty notice adds nothing, not even a line break.
    if (line.empty()) return;
    if (!lines.empty()) lines += "\r\n";
    lines += line;
}

}  // namespace

void reportCut(const std::string& notice)
{
    addLine(appState().outputCut, notice);
    platform().lossNotice(notice, text(kTextWarningCaption));
}

void beginResult(const std::string& alsoLacking)
{
    AppState& state = appState();
    // This assignment discards the notices of the previous result and starts from those of the
    // source, so it has to come before the first reportCut of a new result.
    state.outputCut = state.sourceCut;
    addLine(state.outputCut, alsoLacking);
}

void refuseEmptyResult(int dropped)
{
    // Only the text for dropped records takes the count; with none dropped the other text is shown
    // as it stands.
    const std::string body = dropped > 0 ? textWith(kTextNoResultAllDropped, {std::to_string(dropped)})
                                         : std::string(text(kTextNoResultNoSubtitle));
    showMessage(nullptr, body, kTextWarningCaption, Icon::Error, Buttons::Ok);
}

void showTempFileError()
{
    showTextMessage(nullptr, kTextTempFileError, kTextWarningCaption, Icon::Error, Buttons::Ok);
}
