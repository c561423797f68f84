// Language texts by name: line K of the language file holds text K. Every
// text the code asks for is named here, in calls and in a dialog's or the
// menu's {control, text} table alike, grouped by where it is used.
#pragma once

// ---- captions and messages shared by many commands --------------------------
constexpr int kTextWorkDone = 25;        // "Work done.\nNo errors were found..."
constexpr int kTextWarningCaption = 44;  // "WARNING !"
constexpr int kTextInvalidFormat = 45;   // "Invalid file format !"
constexpr int kTextTempFileError = 46;
constexpr int kTextNoChanges = 47;         // "You didn't make any changes."
constexpr int kTextNoChangesCaption = 48;  // "Opss..."
constexpr int kTextErrorCaption = 52;      // "ERROR !"
constexpr int kTextSaveError = 53;
constexpr int kTextRepaired = 54;
constexpr int kTextAccessProblem = 56;
constexpr int kTextFileNameGroup = 8;      // "File name:"
constexpr int kTextFrameRateGroup = 30;    // "Frames / sec:"
constexpr int kTextRestoreDefaults = 340;  // "Restore default settings."

// ---- the progress window and the dropped records -----------------------------
constexpr int kTextProgressBarTitle = 17;
constexpr int kTextProgressStatusTitle = 18;
constexpr int kTextOk = 20;
constexpr int kTextCancel = 21;
constexpr int kTextProgressCaption = 22;
constexpr int kTextProgressWorkingStatus = 23;
constexpr int kTextProgressDoneCaption = 24;
constexpr int kTextProgressWorkingCaption = 37;
constexpr int kTextSkippedLines = 50;
constexpr int kTextOutOfRange = 64;  // the one question of a run past the range
constexpr int kTextTooEarly = 70;    // the one question of a run below zero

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
constexpr int kTextMenuHelpFile = 60;              // "&Help file\tF1"
constexpr int kTextMenuOpen = 85;                  // "&Open...\tCtr+O"
constexpr int kTextMenuSave = 86;                  // "&Save\tCtr+S"
constexpr int kTextMenuSaveAs = 87;                // "Save &As...\tCtr+A"
constexpr int kTextMenuMoveTime = 88;              // "&Move time...\tCtr+T"
constexpr int kTextMenuConvert = 89;               // "&Convert..."
constexpr int kTextMenuRepair = 90;                // "&Repair..."
constexpr int kTextMenuSynchronize = 91;           // "S&ynchronize..."
constexpr int kTextMenuExit = 92;                  // "E&xit"
constexpr int kTextMenuJoin = 93;                  // "&Join two files..."
constexpr int kTextMenuSplit = 94;                 // "S&plit file..."
constexpr int kTextMenuCheckUpgrade = 98;          // "Check for &upgrade...\tCtr+U"
constexpr int kTextMenuReadme = 99;                // "&Readme"
constexpr int kTextMenuAbout = 100;                // "&About..."
constexpr int kTextMenuCredits = 101;              // "&Credits..."
constexpr int kTextMenuAviInformation = 256;       // "&AVI file information..."
constexpr int kTextMenuConfiguration = 285;        // "&Configuration...\tCtr+C"
constexpr int kTextMenuSubtitleInformation = 307;  // "Subtitle file &information..."
constexpr int kTextMenuFaq = 330;                  // "&FAQ (Frequently Asked Questions)"
constexpr int kTextMenuForum = 351;                // "Discussion &FORUM\tCtr+F"
constexpr int kTextMenuAddStampLine = 382;         // "Add stamp-line to output file..."
constexpr int kTextDifferentFormats = 191;
constexpr int kTextFaqDocument = 332;
constexpr int kTextRepairLineEnds = 354;
constexpr int kTextRepairCrLineEnds = 419;  // the quick scan's question for CR alone

// ---- the help and the documents of the Help menu ------------------------------
constexpr int kTextHelpCannotBeShownCaption = 530;       // "Help cannot be shown"
constexpr int kTextHelpPageMissing = 531;                // no help viewer, and the help page (%s) is missing
constexpr int kTextHelpPageNoBrowser = 532;              // no help viewer, and no browser opens the page (%s)
constexpr int kTextDocumentCannotBeOpenedCaption = 533;  // "Document cannot be opened"
constexpr int kTextDocumentMissing = 534;                // the read-me or FAQ document (%s) is not there
constexpr int kTextDocumentNoProgram = 535;              // no program opens the document (%s), not even %s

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
constexpr int kTextFileFormatGroup = 9;       // "File format:"
constexpr int kTextDirectionGroup = 10;       // "What about the text ?"
constexpr int kTextTimeAdjustmentGroup = 11;  // "Time adjustment:"
constexpr int kTextSecondsGroup = 12;
constexpr int kTextMinutesGroup = 13;
constexpr int kTextHoursGroup = 14;
constexpr int kTextLater = 15;            // "&text will appear later"
constexpr int kTextEarlier = 16;          // "text will appear &earlier"
constexpr int kTextMoveTimeCaption = 19;  // "Making text to appear earlier or later..."
constexpr int kTextAdjustmentGroup = 27;  // "Adjustment:" (frames or TPOS)
constexpr int kTextFramesGroup = 26;
constexpr int kTextTposGroup = 230;
constexpr int kTextTposUnit = 231;
constexpr int kTextFramesUnit = 232;

// ---- convert -----------------------------------------------------------------
constexpr int kTextTargetFormatGroup = 29;   // "After conversion:"
constexpr int kTextConvertCaption = 31;      // "File converting..."
constexpr int kTextAviFrameRateGroup = 255;  // "Load FPS from AVI:"

// ---- repair and its advanced settings ------------------------------------------
constexpr int kTextLineEndsGroup = 39;       // "Damaged files dloaded via FTP in BINARY mode ..."
constexpr int kTextSortGroup = 40;           // "Sort lines in source file, using time as a base."
constexpr int kTextRepairCaption = 41;       // "What to repair ?"
constexpr int kTextRepairIt = 42;            // "Repair IT !"
constexpr int kTextLengthenGroup = 337;      // "Repair too quickly disappearing subtitles."
constexpr int kTextDefaultLengthen = 338;    // "Use default settings."
constexpr int kTextAdvancedLengthen = 339;   // "Advanced settings." (also the caption of its dialog)
constexpr int kTextLengthenBaseLabel = 341;  // "How many TPOS'es show each line ..."
constexpr int kTextLengthenPerCharacterLabel = 342;
constexpr int kTextLengthenJoinLines = 343;  // "Allow to join lines and limit maximum no. of lines to:"
constexpr int kTextLengthenCharacterLimit = 344;

// ---- synchronize -----------------------------------------------------------------
constexpr int kTextFirstHalfGroup = 32;      // "First 50% of file:"
constexpr int kTextSecondHalfGroup = 34;     // "Last 50% of file:"
constexpr int kTextSynchronizeCaption = 36;  // "Synchronizing text with video..."

// ---- join and split ----------------------------------------------------------------
constexpr int kTextClockGroup = 35;    // "hh    :    mm    :    ss"
constexpr int kTextJoinCaption = 187;  // "Joining two files..."
constexpr int kTextJoinByFrames = 188;
constexpr int kTextJoinByClock = 189;
constexpr int kTextJoinReferenceGroup = 190;  // "First file ends at:"
constexpr int kTextSplitCaption = 192;        // "Splitting file..."
constexpr int kTextSplitByFrames = 193;
constexpr int kTextSplitByClock = 194;
constexpr int kTextSplitReferenceGroup = 195;  // "First will be ending at:"
constexpr int kTextSaveTwoCaption = 201;       // "Pick names for output files..."
constexpr int kTextSaveFirstGroup = 202;       // "Save first file ?"
constexpr int kTextSaveSecondGroup = 203;      // "Save second file ?"
constexpr int kTextPickName = 204;             // "Pick a name..."
constexpr int kTextJoinByTpos = 234;
constexpr int kTextSplitByTpos = 235;

// ---- stamp-line --------------------------------------------------------------
constexpr int kTextStampWhereGroup = 376;  // "Where to add stamp-line ?"
constexpr int kTextStampAtStart = 377;
constexpr int kTextStampAtEnd = 378;
constexpr int kTextStampAtBoth = 379;
constexpr int kTextStampStartLabel = 380;  // "What text should appear on the beginning of file ?:"
constexpr int kTextStampEndLabel = 381;
constexpr int kTextStampAutomatic = 383;  // "Auto-add a stamp-line while working with subtitles."
constexpr int kTextStampProposedStart = 384;
constexpr int kTextStampApply = 386;   // "Apply changes."
constexpr int kTextStampAddNow = 387;  // "Add stamp-line(s) to current file."

// ---- the SSA settings panel of convert ---------------------------------------------
constexpr int kTextSsaFontName = 367;
constexpr int kTextSsaFontSize = 368;
constexpr int kTextSsaOutline = 369;
constexpr int kTextSsaShadow = 370;
constexpr int kTextSsaBottomMargin = 371;
constexpr int kTextSsaBorderStyle = 372;

// ---- subtitle file information -----------------------------------------------
constexpr int kTextInfoCaption = 308;        // "Information about subtitle files..."
constexpr int kTextInfoFilesGroup = 309;     // "Subtitle files loaded:"
constexpr int kTextInfoSelectedGroup = 310;  // "Info about selected file:"
constexpr int kTextInfoShowOnOpening = 311;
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
constexpr int kTextNoResultAllDropped = 415;   // "No result was made: all %d subtitles would have been dropped..."
constexpr int kTextNoResultNoSubtitle = 416;   // "No result was made: it would hold no subtitle."
constexpr int kTextSaveShortenedResult = 417;  // "This result is shorter than its source file:\n%s ..."

// ---- why the command line cannot read or write a file ------------------------
constexpr int kTextPermissionDenied = 400;
constexpr int kTextNoSuchFolder = 401;
constexpr int kTextNoSuchFile = 402;
constexpr int kTextDiskFull = 403;
constexpr int kTextLargerThanAnySubtitleFile = 404;  // %s: the most bytes

// ---- Unicode subtitle files: refusals, the encoding's name, conversions -------
constexpr int kTextUtf32Text = 480;            // "It is UTF-32 text, ..."
constexpr int kTextUtf16WithoutMark = 481;     // "It is UTF-16 text without a byte-order mark, ..."
constexpr int kTextEncodingLabel = 482;        // "Text encoding:"
constexpr int kTextAnsiCodePage = 483;         // "ANSI, code page %s"
constexpr int kTextWithByteOrderMark = 484;    // "%s with a byte-order mark"
constexpr int kTextJoinEncodingsDiffer = 485;  // "The two files are in different encodings: ..."
constexpr int kTextNotInCodePage = 486;        // "Line %s holds the character %s, ..."

// ---- join and split dialogs, and the two-file save ---------------------------
constexpr int kTextSameTargetTwice = 205;        // "Both files are the same - ..."
constexpr int kTextChooseAmountWay = 418;        // "Check one of the two ways of giving the amount, ..."
constexpr int kTextJoinRatesDiffer = 410;        // the two MicroDVD files declare different frame rates
constexpr int kTextJoinSecondRateDropped = 411;  // only the second MicroDVD file declares a frame rate

// ---- synchronize: the time panes ---------------------------------------------
constexpr int kTextPlayerButton = 212;  // "Or use AVI player to point me that line."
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
constexpr int kTextTipsHeader = 169;  // the tips are the texts after it
constexpr int kTextTipOnStartup = 360;
constexpr int kTextTipCaption = 361;
constexpr int kTextTipHeading = 362;
constexpr int kTextNextTip = 363;
constexpr int kTextDonateWord = 592;  // "DONATE...": the Donate picture's word; its first O is the icon

// ---- automatic synchronization (the synchronize dialog's "Find automatically..." and sublira-cli align)
constexpr int kTextFindAutomatically = 500;  // "Find automatically..."
constexpr int kTextReferenceFilter = 501;    // "Subtitle files and films (...)"
constexpr int kTextAllFilesFilter = 502;     // "All files (*.*)"
constexpr int kTextAutoSyncCaption = 503;    // "Automatic synchronization"
constexpr int kTextFoundRatio = 504;         // "Frame-rate ratio: %s"
constexpr int kTextFoundBlock = 505;         // "From line %d (%s): offset %s s"
constexpr int kTextFoundConfidence = 506;    // "Confidence: %s"
constexpr int kTextReferenceOfAnotherFilm = 507;
constexpr int kTextCodecNotDecoded = 508;  // "... %s, which this build of Sublira cannot decode."
constexpr int kTextFilmWithoutSound = 509;
constexpr int kTextSoundDamaged = 510;
constexpr int kTextTooFewToAlign = 511;
constexpr int kTextAssumedFrameRate = 512;  // "... %s frames per second were assumed."
constexpr int kTextNothingToAlignTo = 513;

// ---- AVI information (254 is the player's too) ------------------------------
constexpr int kTextAviFileTypeGroup = 241;     // "File type:"
constexpr int kTextAviPickGroup = 242;         // "Load AVI file:"
constexpr int kTextAviInformationGroup = 243;  // "AVI information:"
constexpr int kTextAviMaxBytes = 244;          // "Max Bytes per sec:"
constexpr int kTextAviStreams = 245;           // "Number of streams:"
constexpr int kTextAviWidth = 246;
constexpr int kTextAviHeight = 247;
constexpr int kTextAviScale = 248;
constexpr int kTextAviRate = 249;
constexpr int kTextAviLength = 250;       // "Length (frames):"
constexpr int kTextAviCaption = 253;      // "Extracting AVI file information:"
constexpr int kTextCannotOpenFile = 254;  // "I can't open this file !"
constexpr int kTextAviFilesFilter = 591;  // "AVI files (*.avi)": the open dialogs' filter (the player too)

// ---- why a film cannot be opened (the player and AVI information): each text
// follows "I can't open this file !" on a line of its own ----------------------
constexpr int kTextFilmMissing = 450;            // "the file does not exist"
constexpr int kTextFilmHeld = 451;               // "another program holds the file, or it may not be read"
constexpr int kTextFilmNotAvi = 452;             // "it is not an AVI film"
constexpr int kTextFilmDamaged = 453;            // "it is damaged or cut short"
constexpr int kTextFilmNotAviOrDamaged = 454;    // "it is not an AVI film, or it is damaged"
constexpr int kTextFilmNoVideo = 455;            // "it holds no video"
constexpr int kTextFilmVideoUnreadable = 456;    // "its video cannot be read"
constexpr int kTextFilmNoRate = 457;             // "its frame rate is not given"
constexpr int kTextFilmNoFrames = 458;           // "it holds no frames"
constexpr int kTextFilmNoDecoder = 459;          // "this system has no decoder for its video (%s)"
constexpr int kTextFilmNoVideoWindow = 460;      // "the system's video window cannot be created"
constexpr int kTextFilmDeviceRefuses = 461;      // "the system's video device cannot play it (it says: %s)"
constexpr int kTextFilmFrameTooLarge = 462;      // "its frame size, %s x %s, is larger than a film can have"
constexpr int kTextFilmFramesBeyondVideo = 463;  // "its header counts %s frames, but its video holds only %s"
constexpr int kTextFilmPictureDamaged = 464;     // "its picture format is damaged"

// ---- the AVI player (Cinevue.exe) ---------------------------------------------
constexpr int kTextPlayerCaption = 213;     // "Load AVI file, play it and point me when line is in movie..."
constexpr int kTextControlPanel = 214;      // "Control panel:"
constexpr int kTextLineToFind = 215;        // "Remember: we're seeking for that line:"
constexpr int kTextCurrentPosition = 216;   // "Current position:"
constexpr int kTextSelectedPosition = 217;  // "Selected position:"
constexpr int kTextLineIsPlaying = 218;     // the button that selects the current position
constexpr int kTextSpeed = 219;             // "Speed"
constexpr int kTextQuickJump = 220;         // "Quick jump"
constexpr int kTextSendPosition = 221;      // "Send selected position to Sublira"
constexpr int kTextPlay = 222;              // "Play"
constexpr int kTextPause = 223;             // "Pause"
constexpr int kTextStop = 224;              // "Stop"
constexpr int kTextOpenFilm = 225;          // "Open AVI file..."
constexpr int kTextFrame = 228;             // "Frame:"
constexpr int kTextTime = 229;              // "Time:"
constexpr int kTextNoFilmLoaded = 260;      // "No AVI file loaded."

// ---- the wait for the AVI player ------------------------------------------------
constexpr int kTextPlayerNotResponding = 465;   // "PLAYER is not responding !\n\nLet's go back to Sublira !"
constexpr int kTextPlayerWaitCaption = 466;     // "Waiting for the AVI player"
constexpr int kTextPlayerNothingWaiting = 590;  // "Sublira is not waiting for a position: the player works on its own."

// ---- the upgrade checker (upgrade.exe) ----------------------------------------
constexpr int kTextChecking = 153;           // "Checking for new version of Sublira..."
constexpr int kTextNewVersion = 154;         // "New version of Sublira is available !..."
constexpr int kTextNewVersionCaption = 155;  // "New version found !"
constexpr int kTextUpToDate = 156;           // "You have the newest version of Sublira."
constexpr int kTextCannotConnect = 157;      // "I can't connect to the Internet..."
constexpr int kTextUpgradeCaption = 158;     // "Sublira upgrade"

// ---- why the upgrade check failed (text 157 when there is no connection) -------
constexpr int kTextUpgradeHostUnknown = 467;      // "I can't connect to the Internet: the host %s cannot be found..."
constexpr int kTextUpgradeTimedOut = 468;         // "The server did not answer within %s seconds..."
constexpr int kTextUpgradeConnectionBroke = 469;  // "The connection broke before the server's reply was complete..."
constexpr int kTextUpgradeBadReply = 470;         // "The server's reply is not a valid HTTP reply."
constexpr int kTextUpgradeServerStatus = 471;     // "The server answered with status %s: ..."
constexpr int kTextUpgradeReplyTooLarge = 472;    // "The server's reply is longer than %s KB: ..."
constexpr int kTextUpgradeRedirectRefused = 473;  // "The server sends the request on to another host, ..."
constexpr int kTextUpgradeNoVersion = 474;        // "The server's reply does not name a version."
constexpr int kTextUpgradeBadAddress = 475;      // "The address to ask is not a plain http address (http://host/path)."
constexpr int kTextUpgradeVersionUnknown = 476;  // "The installed version is not known (the registry value VER): ..."
constexpr int kTextUpgradeNotStarted = 477;      // "The check could not be made."

// ---- setup.exe and uninstall.exe -----------------------------------------------
constexpr int kTextSetupProgram = 125;                 // "Program:  "
constexpr int kTextSetupSpaceRequired = 126;           // "\n\nHDD space required:  "
constexpr int kTextSetupPathGroup = 127;               // "Installation path:"
constexpr int kTextSetupChangeFolder = 128;            // "Change..."
constexpr int kTextSetupBrowseTitle = 129;             // "Select folder where Sublira will be installed:"
constexpr int kTextSetupStart = 130;                   // "Start installation"
constexpr int kTextSetupQuit = 131;                    // "Quit installation"
constexpr int kTextSetupCompleted = 133;               // "Installation completed."
constexpr int kTextSetupOpenReadme = 134;              // "Open README.TXT"
constexpr int kTextSetupLaunch = 135;                  // "Launch Sublira."
constexpr int kTextSetupDesktopShortcut = 136;         // "Create shortcut to SL on DESKTOP."
constexpr int kTextSetupStartMenuShortcut = 137;       // "Create shortcut to SL in Start Menu."
constexpr int kTextSetupPreviousVersion = 138;         // "I found that there is previous version of Sublira..."
constexpr int kTextSetupPreviousVersionCaption = 139;  // "Previous version found !"
constexpr int kTextSetupNotInstalled = 143;            // "Installation was cancelled.\nSublira was not installed."
constexpr int kTextUninstallConfirm = 148;             // "Are you sure to remove Sublira and all it's components ?..."
constexpr int kTextUninstallCaption = 149;             // "Uninstallation process."
constexpr int kTextUninstallRemovedAskLog = 150;       // "Sublira was REMOVED from your system..."
constexpr int kTextSetupFolderRefused = 440;           // "Sublira cannot be installed in this folder:"
constexpr int kTextSetupFolderAdvice = 441;            // "Choose a full path such as C:\Program Files\Sublira..."
constexpr int kTextUninstallFolderRefused = 442;       // "The registry names this folder as Sublira's, but..."
constexpr int kTextUninstallFolderTaken = 443;         // "It is not a full path, or it is a drive or a folder..."
constexpr int kTextUninstallStartedElsewhere = 444;    // "This uninstaller was started from another folder:"
constexpr int kTextUninstallNotInFolder = 445;         // "The folder does not hold this uninstaller."
constexpr int kTextUninstallNothingRemoved = 446;  // "Nothing was removed: no file, no shortcut and no registry key..."
constexpr int kTextSetupUsersFiles = 447;          // "This folder already holds files of yours with the names..."
constexpr int kTextSetupReplaceUsersFiles = 448;   // "Setup would replace them... Replace them ?"
constexpr int kTextSetupUsersFilesCaption = 449;   // "Your files found !"
constexpr int kTextNeedsWindowsNt = 593;           // "This program requires Windows NT!" (setup and Sublira)
constexpr int kTextSetupNoSystemRegistry = 594;    // "I can't find system registry !"
constexpr int kTextSetupOptionRefused = 595;       // "This option cannot be used: %s"
constexpr int kTextSetupFileNotOpened = 596;       // "Can't open TEMP file." (an installed file too)
constexpr int kTextSetupLanguageFileUnread = 597;  // "ERROR: Can't open language file:"
constexpr int kTextSetupCreatingRegistry = 598;    // "Creating registry..."
constexpr int kTextSetupKeyNotCreated =
    599;  // "The registry key %s could not be created.\nRun setup as an administrator."
