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
// The one question of a run about records that fall out of range.
constexpr int kTextOutOfRange = 64;
constexpr int kTextDroppedBelowZero = 70;

// ---- command dialogs (one block per dialog, in the order of the menu) --------

// The convert dialog.
constexpr int kTextEndTimesLostCaption = 71;
constexpr int kTextEndTimesLost = 72;
constexpr int kTextInvalidFrameRateCaption = 73;
constexpr int kTextInvalidFrameRate = 74;

// The AVI information dialog.
constexpr int kTextAviCannotOpen = 254;
constexpr int kTextAviCannotOpenCaption = kTextSaveErrorCaption;  // "ERROR !"
