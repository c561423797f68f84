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

// ---- refusals of a file and notices of what was left out -------------------
constexpr int kTextSsaEventLayout = 180;
constexpr int kTextNothingRead = 181;
constexpr int kTextTimeLikeLinesPassedOver = 182;
constexpr int kTextUnknownOpening = 183;
constexpr int kTextSsaFormatLine = 184;
constexpr int kTextLinesPastLimit = 262;
constexpr int kTextRecordsPastLimit = 263;
constexpr int kTextRecordsDropped = 264;
constexpr int kTextByteOrderMark = 301;
constexpr int kTextLfLineEnds = 391;
constexpr int kTextBlankFirstLine = 392;
constexpr int kTextLongFirstCounter = 393;
constexpr int kTextSsaVersion4Plus = 394;
constexpr int kTextFrameRateFromFile = 395;
