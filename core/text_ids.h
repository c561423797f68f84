// Language texts by name: line K of the language file holds text K. A
// dialog's control texts stay numbers in its {control id, text} table; every
// other text the code asks for is named here, grouped by where it is used.
#pragma once

// ---- shared captions and messages -------------------------------------------
constexpr int kTextProgressCaption = 22;
constexpr int kTextWorkDone = 25;
constexpr int kTextErrorCaption = 44;
constexpr int kTextTempFileError = 46;
constexpr int kTextNoChanges = 47;
constexpr int kTextNoChangesCaption = 48;
constexpr int kTextSaveErrorCaption = 52;
constexpr int kTextSaveError = 53;
constexpr int kTextInvalidFormat = 45;

// ---- command dialogs (one block per dialog, in the order of the menu) --------

// ---- move time ---------------------------------------------------------------
constexpr int kTextMoveFramesGroup = 26;
constexpr int kTextMoveTposGroup = 230;
constexpr int kTextMoveTposUnit = 231;
constexpr int kTextMoveFramesUnit = 232;

// ---- stamp-line --------------------------------------------------------------
constexpr int kTextStampProposedStart = 384;
constexpr int kTextStampProposedEnd = 385;

// ---- subtitle file information -----------------------------------------------
constexpr int kTextInfoSource2 = 116;
constexpr int kTextInfoSource = 117;
constexpr int kTextInfoOutput = 118;
constexpr int kTextInfoOutput2 = 119;
constexpr int kTextInfoUnknownFormat = 317;  // 318-325: the eight formats by code
