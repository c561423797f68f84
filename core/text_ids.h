// Language texts by name: line K of the language file holds text K. A
// dialog's or a menu's control texts stay numbers in its {control, text}
// table; every other text the code of any program asks for (Sublira,
// sublira-cli, the player, the upgrade checker, setup and the uninstaller) is
// named here, grouped by where it is used.
#pragma once

// ---- captions and messages shared by many commands --------------------------
constexpr int kTextWorkDone = 25;               // "Work done.\nNo errors were found..."
constexpr int kTextWarningCaption = 44;         // "WARNING !"
constexpr int kTextInvalidFormat = 45;          // "Invalid file format !"
constexpr int kTextTempFileError = 46;
constexpr int kTextNoChanges = 47;              // "You didn't make any changes."
constexpr int kTextNoChangesCaption = 48;       // "Opss..."
constexpr int kTextErrorCaption = 52;           // "ERROR !"
constexpr int kTextSaveError = 53;
constexpr int kTextRepaired = 54;
constexpr int kTextAccessProblem = 56;

// ---- the progress window and the dropped records -----------------------------
constexpr int kTextProgressBarTitle = 17;
constexpr int kTextProgressStatusTitle = 18;
constexpr int kTextOk = 20;
constexpr int kTextProgressCaption = 22;
constexpr int kTextProgressWorkingStatus = 23;
constexpr int kTextProgressDoneCaption = 24;
constexpr int kTextProgressWorkingCaption = 37;
constexpr int kTextSkippedLines = 50;
constexpr int kTextOutOfRange = 64;             // the one question of a run past the range
constexpr int kTextTooEarly = 70;               // the one question of a run below zero

// ---- formats ----------------------------------------------------------------
constexpr int kTextSourceFormat = 28;
constexpr int kTextEndTimesLost = 72;
constexpr int kTextEndTimesLostCaption = 71;
constexpr int kTextInvalidValueCaption = 73;
constexpr int kTextInvalidFrameRate = 74;
constexpr int kTextBadLine = 296;
constexpr int kTextRepairInEditor = 297;

// ---- the frame, its menus and the file commands ------------------------------
constexpr int kTextDiscardResult = 51;
constexpr int kTextRecentFolders = 57;
constexpr int kTextOverwrite = 59;
constexpr int kTextOverwriteCaption = 61;
constexpr int kTextDiscardResultCaption = 62;
constexpr int kTextExitQuestion = 68;
constexpr int kTextExitQuestionCaption = 69;
constexpr int kTextFileMenu = 80;
constexpr int kTextSettingsMenu = 81;
constexpr int kTextHelpMenu = 82;
constexpr int kTextDifferentFormats = 191;
constexpr int kTextFaqDocument = 332;
constexpr int kTextRepairLineEnds = 354;
constexpr int kTextRepairCrLineEnds = 419;       // the quick scan's question for CR alone

// ---- the help and the documents of the Help menu ------------------------------
constexpr int kTextHelpCannotBeShownCaption = 530;  // "Help cannot be shown"
constexpr int kTextHelpPageMissing = 531;           // no help viewer, and the help page (%s) is missing
constexpr int kTextHelpPageNoBrowser = 532;         // no help viewer, and no browser opens the page (%s)
constexpr int kTextDocumentCannotBeOpenedCaption = 533;  // "Document cannot be opened"
constexpr int kTextDocumentMissing = 534;           // the read-me or FAQ document (%s) is not there
constexpr int kTextDocumentNoProgram = 535;         // no program opens the document (%s), not even %s

// ---- language set-up ----------------------------------------------------------
constexpr int kTextPickLanguage = 104;
constexpr int kTextPickLanguageCaption = 105;
constexpr int kTextRestartForLanguage = 106;
constexpr int kTextRestartForLanguageCaption = 107;

// ---- document windows and the status bar ---------------------------------------
constexpr int kTextListFont = 110;
constexpr int kTextFontFallback = 115;
constexpr int kTextSourceCaption = 117;
constexpr int kTextOutputCaption = 118;
constexpr int kTextCloseWindow = 167;
constexpr int kTextChangesLost = 168;
constexpr int kTextFirstTip = 170;
constexpr int kTextCloseItem = 364;

// ---- subtitle file information ---------------------------------------------------
constexpr int kTextFileSize = 313;
constexpr int kTextTextLines = 314;
constexpr int kTextFileFormat = 315;

// ---- repair, synchronize, join and split, stamp-line ----------------------------
constexpr int kTextSplitLine = 200;
constexpr int kTextSortMoves = 334;
constexpr int kTextNoProgressBar = 335;
constexpr int kTextLengthenChanges = 345;
constexpr int kTextNothingChanged = 346;
constexpr int kTextLengthenNotice = 347;
constexpr int kTextStampAtStartExists = 374;
constexpr int kTextStampAtEndExists = 375;
constexpr int kTextDefaultStamp = 385;
constexpr int kTextTooFewToSynchronize = 389;
constexpr int kTextSameOldStarts = 390;

// ---- command dialogs (one block per dialog, in the order of the menu) --------

// ---- move time ---------------------------------------------------------------
constexpr int kTextFramesGroup = 26;
constexpr int kTextTposGroup = 230;
constexpr int kTextTposUnit = 231;
constexpr int kTextFramesUnit = 232;

// ---- stamp-line --------------------------------------------------------------
constexpr int kTextStampProposedStart = 384;

// ---- subtitle file information -----------------------------------------------
constexpr int kTextInfoSource2 = 116;
constexpr int kTextInfoOutput2 = 119;
constexpr int kTextInfoUnknownFormat = 317;  // 318-325: the eight formats by code

// ---- refusals of a file and notices of what was left out -------------------
constexpr int kTextSsaEventLayout = 180;
constexpr int kTextNothingRead = 181;
constexpr int kTextTimeLikeLinesPassedOver = 182;
constexpr int kTextUnknownOpening = 183;
constexpr int kTextSsaFormatLine = 184;
constexpr int kTextLinesPastLimit = 262;
constexpr int kTextRecordsPastLimit = 263;
constexpr int kTextRecordsDropped = 264;
constexpr int kTextLfLineEnds = 302;
constexpr int kTextBlankFirstLine = 392;
constexpr int kTextLongFirstCounter = 393;
constexpr int kTextSsaVersion4Plus = 394;
constexpr int kTextFrameRateFromFile = 395;
constexpr int kTextCrLineEnds = 420;             // "Line %d ends in CR alone ... (Repair, line ends) ..."
constexpr int kTextCrLineEndsCommandLine = 421;  // the same, naming sublira-cli fix-line-ends
constexpr int kTextLfLineEndsCommandLine = 422;  // text 0302, naming sublira-cli fix-line-ends
constexpr int kTextNegativeTime = 423;           // "Line %d holds a negative time: %s. ..."

// ---- results that would be empty or shortened ----------------------------------
constexpr int kTextNoResultAllDropped = 415;     // "No result was made: all %d subtitles would have been dropped..."
constexpr int kTextNoResultNoSubtitle = 416;     // "No result was made: it would hold no subtitle."
constexpr int kTextSaveShortenedResult = 417;    // "This result is shorter than its source file:\n%s ..."

// ---- Unicode subtitle files: refusals, the encoding's name, conversions -------
constexpr int kTextUtf32Text = 480;             // "It is UTF-32 text, ..."
constexpr int kTextUtf16WithoutMark = 481;      // "It is UTF-16 text without a byte-order mark, ..."
constexpr int kTextEncodingLabel = 482;         // "Text encoding:"
constexpr int kTextAnsiCodePage = 483;          // "ANSI, code page %s"
constexpr int kTextWithByteOrderMark = 484;     // "%s with a byte-order mark"
constexpr int kTextJoinEncodingsDiffer = 485;   // "The two files are in different encodings: ..."
constexpr int kTextNotInCodePage = 486;         // "Line %s holds the character %s, ..."

// ---- join and split dialogs, and the two-file save ---------------------------
constexpr int kTextSameTargetTwice = 205;       // "Both files are the same - ..."
constexpr int kTextChooseAmountWay = 418;       // "Check one of the two ways of giving the amount, ..."
constexpr int kTextJoinRatesDiffer = 410;        // the two MicroDVD files declare different frame rates
constexpr int kTextJoinSecondRateDropped = 411;  // only the second MicroDVD file declares a frame rate

// ---- synchronize: the time panes ---------------------------------------------
constexpr int kTextPlayerButton = 212;          // "Or use AVI player to point me that line."
constexpr int kTextTposLabel = 233;
constexpr int kTextClockTab = 236;
constexpr int kTextClockLabel = 237;
constexpr int kTextFramesLabel = 238;

// ---- the configuration dialog ----------------------------------------------------
constexpr int kTextImportantSettingsTab = 160;
constexpr int kTextConfigurationCaption = 266;
constexpr int kTextConfirmationsTab = 267;
constexpr int kTextLanguagesTab = 268;
constexpr int kTextSwitchGroup = 272;
constexpr int kTextSaveChanges = 282;
constexpr int kTextSaveChangesCaption = 283;
constexpr int kTextSaveChangesQuestion = 284;
constexpr int kTextCurrentLanguageGroup = 288;
constexpr int kTextAvailableLanguagesGroup = 289;
constexpr int kTextUseSelectedLanguage = 290;
constexpr int kTextLoadOtherLanguage = 291;

// ---- the small dialogs: logo, tip of the day, about, translators, donation ----------
constexpr int kTextHomePageGroup = 43;
constexpr int kTextTranslatorsGroup = 112;
constexpr int kTextTranslationHelpGroup = 113;
constexpr int kTextTipsHeader = 169;            // the tips are the texts after it
constexpr int kTextTipOnStartup = 360;
constexpr int kTextTipCaption = 361;
constexpr int kTextTipHeading = 362;
constexpr int kTextNextTip = 363;

// ---- automatic synchronization (the synchronize dialog's "Find automatically..." and sublira-cli align)
constexpr int kTextFindAutomatically = 500;      // "Find automatically..."
constexpr int kTextReferenceFilter = 501;        // "Subtitle files and films (...)"
constexpr int kTextAllFilesFilter = 502;         // "All files (*.*)"
constexpr int kTextAutoSyncCaption = 503;        // "Automatic synchronization"
constexpr int kTextFoundRatio = 504;             // "Frame-rate ratio: %s"
constexpr int kTextFoundBlock = 505;             // "From line %d (%s): offset %s s"
constexpr int kTextFoundConfidence = 506;        // "Confidence: %s"
constexpr int kTextReferenceOfAnotherFilm = 507;
constexpr int kTextCodecNotDecoded = 508;        // "... %s, which this build of Sublira cannot decode."
constexpr int kTextFilmWithoutSound = 509;
constexpr int kTextSoundDamaged = 510;
constexpr int kTextTooFewToAlign = 511;
constexpr int kTextAssumedFrameRate = 512;       // "... %s frames per second were assumed."
constexpr int kTextNothingToAlignTo = 513;

// ---- a film that cannot be opened (AVI information and the player) ----------
constexpr int kTextCannotOpenFile = 254;        // "I can't open this file !"

// ---- why a film cannot be opened (the player and AVI information): each text
// follows "I can't open this file !" on a line of its own ----------------------
constexpr int kTextFilmMissing = 450;           // "the file does not exist"
constexpr int kTextFilmHeld = 451;              // "another program holds the file, or it may not be read"
constexpr int kTextFilmNotAvi = 452;            // "it is not an AVI film"
constexpr int kTextFilmDamaged = 453;           // "it is damaged or cut short"
constexpr int kTextFilmNotAviOrDamaged = 454;   // "it is not an AVI film, or it is damaged"
constexpr int kTextFilmNoVideo = 455;           // "it holds no video"
constexpr int kTextFilmVideoUnreadable = 456;   // "its video cannot be read"
constexpr int kTextFilmNoRate = 457;            // "its frame rate is not given"
constexpr int kTextFilmNoFrames = 458;          // "it holds no frames"
constexpr int kTextFilmNoDecoder = 459;         // "this system has no decoder for its video (%s)"
constexpr int kTextFilmNoVideoWindow = 460;     // "the system's video window cannot be created"
constexpr int kTextFilmDeviceRefuses = 461;     // "the system's video device cannot play it (it says: %s)"
constexpr int kTextFilmFrameTooLarge = 462;     // "its frame size, %s x %s, is larger than a film can have"
constexpr int kTextFilmFramesBeyondVideo = 463; // "its header counts %s frames, but its video holds only %s"
constexpr int kTextFilmPictureDamaged = 464;    // "its picture format is damaged"

// ---- the AVI player (Cinevue.exe) ---------------------------------------------
constexpr int kTextPlayerCaption = 213;         // "Load AVI file, play it and point me when line is in movie..."
constexpr int kTextControlPanel = 214;          // "Control panel:"
constexpr int kTextLineToFind = 215;            // "Remember: we're seeking for that line:"
constexpr int kTextCurrentPosition = 216;       // "Current position:"
constexpr int kTextSelectedPosition = 217;      // "Selected position:"
constexpr int kTextLineIsPlaying = 218;         // the button that selects the current position
constexpr int kTextSpeed = 219;                 // "Speed"
constexpr int kTextQuickJump = 220;             // "Quick jump"
constexpr int kTextSendPosition = 221;          // "Send selected position to Sublira"
constexpr int kTextPlay = 222;                  // "Play"
constexpr int kTextPause = 223;                 // "Pause"
constexpr int kTextStop = 224;                  // "Stop"
constexpr int kTextOpenFilm = 225;              // "Open AVI file..."
constexpr int kTextFrame = 228;                 // "Frame:"
constexpr int kTextTime = 229;                  // "Time:"
constexpr int kTextNoFilmLoaded = 260;          // "No AVI file loaded."

// ---- the wait for the AVI player ------------------------------------------------
constexpr int kTextPlayerNotResponding = 465;   // "PLAYER is not responding !\n\nLet's go back to Sublira !"
constexpr int kTextPlayerWaitCaption = 466;     // "Waiting for the AVI player"

// ---- the upgrade checker (upgrade.exe) ----------------------------------------
constexpr int kTextChecking = 153;              // "Checking for new version of Sublira..."
constexpr int kTextNewVersion = 154;            // "New version of Sublira is available !..."
constexpr int kTextNewVersionCaption = 155;     // "New version found !"
constexpr int kTextUpToDate = 156;              // "You have the newest version of Sublira."
constexpr int kTextCannotConnect = 157;         // "I can't connect to the Internet..."
constexpr int kTextUpgradeCaption = 158;        // "Sublira upgrade"

// ---- why the upgrade check failed (text 157 when there is no connection) -------
constexpr int kTextUpgradeHostUnknown = 467;    // "I can't connect to the Internet: the host %s cannot be found..."
constexpr int kTextUpgradeTimedOut = 468;       // "The server did not answer within %s seconds..."
constexpr int kTextUpgradeConnectionBroke = 469;  // "The connection broke before the server's reply was complete..."
constexpr int kTextUpgradeBadReply = 470;       // "The server's reply is not a valid HTTP reply."
constexpr int kTextUpgradeServerStatus = 471;   // "The server answered with status %s: ..."
constexpr int kTextUpgradeReplyTooLarge = 472;  // "The server's reply is longer than %s KB: ..."
constexpr int kTextUpgradeRedirectRefused = 473;  // "The server sends the request on to another host, ..."
constexpr int kTextUpgradeNoVersion = 474;      // "The server's reply does not name a version."
constexpr int kTextUpgradeBadAddress = 475;     // "The address to ask is not a plain http address (http://host/path)."
constexpr int kTextUpgradeVersionUnknown = 476; // "The installed version is not known (the registry value VER): ..."
constexpr int kTextUpgradeNotStarted = 477;     // "The check could not be made."

// ---- setup.exe and uninstall.exe -----------------------------------------------
constexpr int kTextSetupProgram = 125;            // "Program:  "
constexpr int kTextSetupSpaceRequired = 126;      // "\n\nHDD space required:  "
constexpr int kTextSetupBrowseTitle = 129;        // "Select folder where Sublira will be installed:"
constexpr int kTextSetupPreviousVersion = 138;    // "I found that there is previous version of Sublira..."
constexpr int kTextSetupPreviousVersionCaption = 139;  // "Previous version found !"
constexpr int kTextUninstallConfirm = 148;        // "Are you sure to remove Sublira and all it's components ?..."
constexpr int kTextUninstallCaption = 149;        // "Uninstallation process."
constexpr int kTextUninstallRemovedAskLog = 150;  // "Sublira was REMOVED from your system..."
constexpr int kTextSetupFolderRefused = 440;      // "Sublira cannot be installed in this folder:"
constexpr int kTextSetupFolderAdvice = 441;       // "Choose a full path such as C:\Program Files\Sublira..."
constexpr int kTextUninstallFolderRefused = 442;  // "The registry names this folder as Sublira's, but..."
constexpr int kTextUninstallFolderTaken = 443;    // "It is not a full path, or it is a drive or a folder..."
constexpr int kTextUninstallStartedElsewhere = 444;  // "This uninstaller was started from another folder:"
constexpr int kTextUninstallNotInFolder = 445;    // "The folder does not hold this uninstaller."
constexpr int kTextUninstallNothingRemoved = 446;  // "Nothing was removed: no file, no shortcut and no registry key..."
constexpr int kTextSetupUsersFiles = 447;         // "This folder already holds files of yours with the names..."
constexpr int kTextSetupReplaceUsersFiles = 448;  // "Setup would replace them... Replace them ?"
constexpr int kTextSetupUsersFilesCaption = 449;  // "Your files found !"
