// The pattern every command's work follows: a progress window on its own
// thread, the one-time question for dropped records, and the result flag
// outputModified.
#pragma once

#include <string>

#include "core/text_ids.h"
#include "platform/platform.h"

// Starts the progress window, waits 20 ms, disables its OK button and sets
// the caption to text 0037 ("... WORKING...").
void startProgressWindow();
// Sends the percentage (0-100) to the progress window.
void reportProgress(unsigned percent);
// Shows the final status text, enables OK and sets the caption to text 0024.
void finishProgress(const std::string& statusText);
// One visible sweep step per 16 calls for work that cannot count its
// progress; `final` non-zero sends 100 and resets the sweep.
void progressPulse(WindowHandle window, int final);

// bytes × 100 ÷ size in unsigned arithmetic (0 for an empty file).
unsigned percentOf(unsigned long long done, unsigned long long total);

// The rule for records whose new start is below 0: the first drop of a run
// asks text 0070 (unless _CNF_ASK_4 is "1"); Cancel aborts the command.
class DroppedRecords {
public:
    // The question is owned by the progress window, or by no window for work
    // that runs without one.
    explicit DroppedRecords(bool ownedByProgressWindow = true) : ownedByProgress_(ownedByProgressWindow) {}
    // Returns false when the user cancelled the whole command. The one
    // question of a run uses `questionText` of the first drop: 70 for a start
    // below 0, 64 (below zero or too big) for a start past 9,999,999.
    bool drop(int questionText = kTextTooEarly);
    int count() const { return count_; }
    // Text 0025, preceded by the text 0050 line when records were dropped.
    std::string statusText() const;
    // The text 0050 line alone (empty when nothing was dropped).
    std::string droppedLine() const;

private:
    bool ownedByProgress_;
    int count_ = 0;
    bool asked_ = false;
};

// Lines or records past a limit were left out of what is being made: the
// user hears of it at once (platform().lossNotice, caption text 0044) and
// the notice is added to appState().outputCut.
void reportCut(const std::string& notice);
// A command starts a new result in outputPath: it lacks what its source
// lacks (appState().sourceCut, and `alsoLacking`, e.g. the second file of a
// join) until the command cuts more.
void beginResult(const std::string& alsoLacking = std::string());

// A command that would leave a result without a subtitle makes none: the
// box names why (text 0415 with the number of subtitles dropped, or text
// 0416 when none was), caption text 0044, error icon, no owner.
void refuseEmptyResult(int dropped);

// Shows text 0046 "There was a problem during TEMP file creation!" with
// caption text 0044 and the error icon, without owner.
void showTempFileError();
