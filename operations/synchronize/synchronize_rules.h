// What the synchronize dialog decides without a window: how the records are
// shared between its two lists, what OK does with the two points, and the
// messages it exchanges with its two time panes.
#pragma once

#include <string>

#include "operations/work/synchronize_times.h"
#include "platform/platform.h"

// Dialog -> pane.
constexpr unsigned kPaneAddPlayerButton = 1024 + 1;
constexpr unsigned kPaneRunPlayer = 1024 + 2;     // the line text is in textBuffer
constexpr unsigned kPaneLineSelected = 1024 + 5;  // wParam: const int* start of the line
constexpr unsigned kPaneGetValue = 1024 + 7;      // wParam: int* receiving the value;
                                                  // result 1 when the boxes hold numbers
// Pane -> dialog: the player button was pressed; wParam names the pane.
constexpr unsigned kPanePlayerButtonPressed = 1024 + 10;
constexpr int kFirstPane = 1;
constexpr int kSecondPane = 2;

// Records 0 .. half-1 go to the first list, half .. count-1 to the second.
int firstListCount(int recordCount);
// False when one of the lists stays empty, so no two points can be chosen.
bool bothListsHaveLines(int recordCount);

// The two points at OK, in the source's unit.
struct SyncPoints {
    int oldFirst = 0;
    int newFirst = 0;
    int oldSecond = 0;
    int newSecond = 0;
};

enum class SyncOkOutcome {
    Run,            // close the dialog and synchronize
    NoChanges,      // "You didn't make any changes."; the dialog stays
    TooFewRecords,  // the refusal texts; the dialog stays
    SameOldStarts,
};

SyncOkOutcome synchronizeOkOutcome(int recordCount, const SyncPoints& points);

// ---- "Find automatically..." ------------------------------------------------

// The registry value naming the film opened last (by the player or AVI
// information); the reference dialog proposes it, and a film picked there
// becomes it.
extern const char* const kLastFilmSetting;

// The open-file request for the reference: subtitle files and films, then
// all files; the film used last proposed, in its folder.
FileDialogRequest referenceRequest(WindowHandle owner, const std::string& lastFilm, std::string& proposedName);

// Whether a picked reference is a film to remember as the one used last (an
// AVI film; a subtitle file or a bare WAV is not).
bool remembersAsLastFilm(const std::string& path);
