#!/usr/bin/env python3
"""Writes ENGLISH_language.lan, the English language file, from the table below.

Line K of the file holds text number K as "NNNN:" (K in four digits), the text
and CR LF, in Windows-1252.  The program finds a text by its line number alone,
so every number must stay where it is: add new texts on spare lines, never by
inserting or removing a line.

Each text is written here exactly as it stands in the file: a line break inside
a text is the two characters backslash and n, a menu shortcut separator the two
characters backslash and t (raw strings keep them as they are).  A text that
starts with "//" is a note for translators that the program never asks for.
Line 0391 names the file's Windows code page ("//code page 1252"); every
translation names its own there.

Usage:  python3 make_english_language.py          write the file beside this script
        python3 make_english_language.py --check  exit 1 if the file is not up to date
"""

import pathlib
import sys

LINE_COUNT = 600
# The program reads a line into 999 characters, its CR LF included.
MAX_LINE_BYTES = 999

PROGRESS_CAPTION = "Progress window.  Current status:" + " " * 40

TEXTS = [
    # Command dialogs: captions, labels and messages; the open, save and exit questions
    (1, "open..."),
    (2, "save"),
    (3, "save as..."),
    (4, "move..."),
    (5, "convert..."),
    (6, "synchro..."),
    (7, "repair..."),
    (8, "File name:"),
    (9, "File format:"),
    (10, "What about the text ?"),
    (11, "Time adjustment:"),
    (12, "Seconds:"),
    (13, "Minutes:"),
    (14, "Hours:"),
    (15, "&text will appear later"),
    (16, "text will appear &earlier"),
    (17, "Progress..."),
    (18, "Status"),
    (19, "Making text to appear earlier or later..."),
    (20, "OK"),
    (21, "Cancel"),
    (22, PROGRESS_CAPTION + "IDLE"),
    (23, r"Working...\nPlease wait..."),
    (24, PROGRESS_CAPTION + "DONE !"),
    (25, r'Work done.\nNo errors were found.\nClick "OK" to continue.'),
    (26, "Frames:"),
    (27, "Adjustment:"),
    (28, "Source format:"),
    (29, "After conversion:"),
    (30, "Frames / sec:"),
    (31, "File converting..."),
    (32, "First 50% of file:"),
    (33, "Select a line in each list and enter its correct time:"),
    (34, "Last 50% of file:"),
    (35, "hh    :    mm    :    ss"),
    (36, "Synchronizing text with video..."),
    (37, PROGRESS_CAPTION + "WORKING..."),
    (38, PROGRESS_CAPTION + "CANCELLED"),
    (39, "Damaged files dloaded via FTP in BINARY mode instead of TEXT mode."),
    (40, "Sort lines in source file, using time as a base."),
    (41, "What to repair ?"),
    (42, "Repair IT !"),
    (43, "Program home page:"),
    (44, "WARNING !"),
    (45, "Invalid file format !"),
    (46, "There was a problem during TEMP file creation!"),
    (47, "You didn't make any changes."),
    (48, "Opss..."),
    (49, "Nothing to do..."),
    (50, "Number of skipped lines in output file:"),
    (51, r"Are you sure to open new file ?\nSome changes are not saved yet."),
    (52, "ERROR !"),
    (53, "There was an ERROR during save operation."),
    (54, r'Work done.\nERRORS WERE FOUND and all were REPAIRED !\nFile should have now corrected "enters".\n\nClick "OK" to continue.'),
    (55, "File was saved."),
    (56, "There was a problem during accessing a file."),
    (57, "Last four directories:"),
    (58, "(empty)"),
    (59, r"Are you sure to save ?\nThis will overwrite old file."),
    (60, r"&Help file\tF1"),
    (61, "Overwrite ?"),
    (62, "Open new file & discard changes ?"),
    (63, "Select subtitle file to open..."),
    (64, r"Using YOUR parameters program was forced to generate time values that:\n - are below zero, or\n - are too big for this subtitle format.\n\nI can continue only by DELETING those lines from output file...\n\nDo you want me to continue and delete those lines ?"),
    (65, "Save output file as..."),
    (66, "Output file was saved."),
    (67, "There is nothing to save yet."),
    (68, r"Are you sure exit ?\nSome changes are not saved yet."),
    (69, "Really exit now ?"),
    (70, r"You're trying to show text too early.\nSome text lines (usually first) could have MINUS time values !\n\nI can do that only by DELETING those lines from output file...\n\nDo you want me to continue adjustment and delete those lines ?"),
    (71, "Conversion can lose some data..."),
    (72, r"Source format: {xxx}{xxx} has (sometimes, not always) included information about how long to keep text on the screen.\nDuring conversion to 00:00:00 or 0:00:00 format this data will be lost.\nUsually it's not a big deal - but:\n\nDo you still want to make a conversion ?"),
    (73, "Invalid value"),
    (74, r'Invalid "Frames Per Second" (FPS) value.\nYou should enter digit that:\n - is bigger than 0\n - uses "." char to separate integer part form fraction (DO NOT use ",").\n\nExample: 25.001'),
    (75, "Example: 23.976, 25.000, 29.970"),
    (76, "Please open a subtitle file first."),
    (77, "Unknown subtitle file format."),
    (78, "Please select a line in the source file window first."),
    (79, "//below are lines used in menus"),

    # Menu titles and menu commands (the text after \t is the shortcut)
    (80, "&File"),
    (81, "&Settings"),
    (82, "&Help"),
    (83, "//below are menu commands"),
    (84, "//File menu:"),
    (85, r"&Open...\tCtr+O"),
    (86, r"&Save\tCtr+S"),
    (87, r"Save &As...\tCtr+A"),
    (88, r"&Move time...\tCtr+T"),
    (89, "&Convert..."),
    (90, "&Repair..."),
    (91, "S&ynchronize..."),
    (92, "E&xit"),
    (93, "&Join two files..."),
    (94, "S&plit file..."),
    (95, "//end of File menu"),
    (96, "//Settings menu: its only command is line 0285"),
    (97, "//Help menu:"),
    (98, r"Check for &upgrade...\tCtr+U"),
    (99, "&Readme"),
    (100, "&About..."),
    (101, "&Credits..."),
    (102, "//end of menu lines"),

    # Changing the language file
    (103, "//below are lines used when changing the language file"),
    (104, r"To change language you must point me a LANGUAGE file (*.lan)\n\nClick OK to open dialog window."),
    (105, "Ready to select language ?"),
    (106, r"You selected new LANGUAGE file.\n\nYou must restart program to load new language."),
    (107, "Restart program."),
    (108, "//end of language change lines"),

    # Font of the document window lists
    (109, "//font face used in document windows and in Tip of the Day:"),
    (110, "Arial"),

    # Credits dialog
    (111, "//below are lines used in credits dialog"),
    (112, "List of LANGUAGE versions and PEOPLE who prepared them:"),
    (113, "For information how to translate SL visit:"),

    # Font message and document window captions
    (114, "//below is a message shown when font from line 0110 can't be loaded"),
    (115, r"I can't load the font defined in line no. 0110 of LANGUAGE text file\nUsing Arial font instead !."),
    (116, "Source file no 2:"),
    (117, "Source file:"),
    (118, "Output file:"),
    (119, "Output file no 2:"),

    # Installer (setup.exe)
    (120, "//below are lines used in setup.exe file"),
    (121, "Choose language of the program:"),
    (122, "Welcome to Sublira setup !"),
    (123, "This program will install Sublira on your computer."),
    (124, 'Click "Start installation" to continue.'),
    (125, "Program:  "),
    (126, r"\n\nHDD space required:  "),
    (127, "Installation path:"),
    (128, "Change..."),
    (129, "Select folder where Sublira will be installed:"),
    (130, "Start installation"),
    (131, "Quit installation"),
    (132, "Copying files..."),
    (133, "Installation completed."),
    (134, "Open README.TXT"),
    (135, "Launch Sublira."),
    (136, "Create shortcut to SL on DESKTOP."),
    (137, "Create shortcut to SL in Start Menu."),
    (138, r"""I found that there is previous version of Sublira installed in this system\nIt's recommended to uninstall it BEFORE installing that version !\n\nIf there is also another version of SL running now - please CLOSE it now.\n\nTIP: If you can't uninstall previous version click "OK" - setup will overwrite old data.\n\n\t\t     Continue with installation ?"""),
    (139, "Previous version found !"),
    (140, "Creating shortcuts..."),
    (141, "Sublira was installed successfully."),
    (142, "Not enough free space on disk !"),
    (143, r"Installation was cancelled.\nSublira was not installed."),
    (144, "//end of lines used in setup.exe file"),

    # Uninstaller (uninstall.exe)
    (145, "//below are lines used in uninstall.exe file"),
    (146, "Uninstallation log:"),
    (147, "Removing files..."),
    (148, r"Are you sure to remove Sublira and all it's components ?\n\nTIP: If SL is running now - close it !"),
    (149, "Uninstallation process."),
    (150, r"Sublira was REMOVED from your system.\n\nDo you want to view uninstallation log ?"),
    (151, r"Uninstallation was cancelled.\nNothing was removed."),

    # Upgrade program (upgrade.exe) and its background-check switch
    (152, "//below are lines used in upgrade.exe file"),
    (153, "Checking for new version of Sublira..."),
    (154, r"New version of Sublira is available !\n\nDo you want to visit download page now ?"),
    (155, "New version found !"),
    (156, "You have the newest version of Sublira."),
    (157, r"I can't connect to the Internet.\nCheck your connection and try again later."),
    (158, "Sublira upgrade"),
    (159, "Auto check for new version (in background)."),
    (160, "Important settings"),

    # Document windows; closing an output window with an unsaved result
    (161, "//below are lines used in document windows"),
    (162, "Loading file..."),
    (163, "Counting lines..."),
    (164, "File is empty."),
    (165, "Line is too long - only its first 200 characters are shown."),
    (166, "//below are lines used when closing output window"),
    (167, "Close this window ?"),
    (168, "All changes will be lost !"),

    # Tips shown in the status bar and in the Tip of the Day window (0170-0178)
    (169, "//below are tips shown in status bar and in Tip of the Day window"),
    (170, "If you see strange creatures walking around desktop - don't worry it's not a VIRUS ! You can disable this in configuration menu."),
    (171, "You can drop a subtitle file on the toolbar to open it."),
    (172, "Click the left part of the status bar to see the Tip of the Day."),
    (173, "Click the line number in the status bar to see how many subtitles start above the selected line."),
    (174, "Press Ctr+1 ... Ctr+4 to open a file from one of the last four directories."),
    (175, "Use Synchronize when subtitles were made for another frame rate or another cut of the film."),
    (176, "Convert can take the frame rate straight from an AVI file."),
    (177, "Right-click a file window to see the commands you can use on it."),
    (178, "Press F1 in any dialog to open help about that command."),
    (179, "//end of tips"),

    # Spare
    (180, "Line %d is not an SSA v4 event (Dialogue: Marked=0,h:mm:ss.cc,h:mm:ss.cc,...): its times would be read wrongly."),
    (181, "No subtitle could be read from it."),
    (182, "Lines that look like times but are not in this format's layout were passed over: %d (the first is line %d)."),
    (183, "Its first line matches none of the eight formats: %s"),
    (184, "Its events' Format line is not the SSA v4 one (Format: Marked, Start, End, ...): its times would be read wrongly."),

    # Join, split and the dialog that saves two files
    (185, "//below are lines used for joining and splitting files"),
    (186, "Select second file to join..."),
    (187, "Joining two files..."),
    (188, "Enter number of frames to add to second file:"),
    (189, "Enter time value to add to second file:"),
    (190, "First file ends at:"),
    (191, r"Both files must be in the same format !\nFiles with different formats can't be joined."),
    (192, "Splitting file..."),
    (193, "Enter number of frames to remove from second file:"),
    (194, "Enter time value to remove from second file:"),
    (195, "First will be ending at:"),
    (196, "split..."),
    (197, "join..."),
    (198, "Second file starts at:"),
    (199, "Split file at selected line ?"),
    (200, "Please select the line where the second file should begin."),
    (201, "Pick names for output files..."),
    (202, "Save first file ?"),
    (203, "Save second file ?"),
    (204, "Pick a name..."),
    (205, "Both files are the same - change one of them or uncheck one..."),
    (206, "Both files were saved."),
    (207, "Pick a name for this file first."),
    (208, "//end of join and split lines"),
    (209, "//spare line"),

    # Player-assisted synchronization and time entry (0213-0221: the player's own window)
    (210, "//below are lines used for synchronizing text with video"),
    (211, "Select a line and enter its NEW time:"),
    (212, "Or use AVI player to point me that line."),
    (213, "Load AVI file, play it and point me when line is in movie..."),
    (214, "Control panel:"),
    (215, "Remember: we're seeking for that line:"),
    (216, "Current position:"),
    (217, "Selected position:"),
    (218, "Line below is playing NOW !"),
    (219, "Speed"),
    (220, "Quick jump"),
    (221, "Send selected position to Sublira"),
    (222, "Play"),
    (223, "Pause"),
    (224, "Stop"),
    (225, "Open AVI file..."),
    (226, "Waiting for AVI player..."),
    (227, "AVI player is not responding !"),
    (228, "Frame:"),
    (229, "Time:"),
    (230, "TPOS ( 1/10 second ) :"),
    (231, "TPOS"),
    (232, "frames"),
    (233, "Enter NEW time of this line (in TPOSes) :"),
    (234, "Enter number of TPOSes to add to second file:"),
    (235, "Enter number of TPOSes to remove from second file:"),
    (236, "hh:mm:ss"),
    (237, r"Enter NEW time of selected\nline (in hh:mm:ss) :"),
    (238, "Enter frame of selected line:"),
    (239, "//end of synchronization lines"),

    # AVI file information
    (240, "//below are lines used for AVI file information"),
    (241, "File type:"),
    (242, "Load AVI file:"),
    (243, "AVI information:"),
    (244, "Max Bytes per sec:"),
    (245, "Number of streams:"),
    (246, "Width:"),
    (247, "Height:"),
    (248, "Scale:"),
    (249, "Rate:"),
    (250, "Length (frames):"),
    (251, "Frames per second:"),
    (252, "Total time:"),
    (253, "Extracting AVI file information:"),
    (254, "I can't open this file !"),
    (255, "Load FPS from AVI:"),
    (256, "&AVI file information..."),
    (257, "AVI info..."),
    (258, "Open AVI file with preview..."),
    (259, "Open AVI file..."),
    (260, "No AVI file loaded."),
    (261, "//end of AVI information lines"),
    (262, "Lines after line %d were not read: a file is read up to that many lines."),
    (263, "Records after the first %d were not taken: that is the most this command takes."),
    (264, "Records dropped: %d."),

    # Configuration dialog
    (265, "//below are lines used in configuration dialog"),
    (266, "Sublira CONFIGURATION..."),
    (267, "Confirmations"),
    (268, "Languages"),
    (269, "configuration..."),
    (270, "Check the options you want to use:"),
    (271, "Changes were saved."),
    (272, "When to show warning and info dialogs ?"),
    (273, "Ask when exiting application with some non-saved changes."),
    (274, "Ask when opening new file with some non-saved changes."),
    (275, "Ask when closing non-saved output file."),
    (276, "Ask when skipping some lines is necessary."),
    (277, "Ask when conversion can lose some data."),
    (278, "Ask if changes are going to be lost in this menu."),
    (279, "Show subtitle file information on loading."),
    (280, "Show Sublira logo on start-up."),
    (281, "Show funny stuff during idle time."),
    (282, "Save changes."),
    (283, "Some changes are not saved yet !"),
    (284, "Do you want to SAVE changes ?"),
    (285, r"&Configuration...\tCtr+C"),
    (286, "Language:"),
    (287, 'Select a file from the list and click "Use selected file...".'),
    (288, "Current language file:"),
    (289, "Available language files:"),
    (290, "Use selected file..."),
    (291, "Load other file..."),
    (292, "//end of configuration dialog lines"),
    (293, "//spare line"),
    (294, "//spare line"),

    # Errors found in a source file
    (295, "//below are lines used when errors are found in source file"),
    (296, "Error found in the following line"),
    (297, r"Please repair it yourself under text editor, before loading this file to Sublira.\n\nDo you want to open this file in text editor now ?"),
    (298, "Invalid time value in this line."),
    (299, "Text editor can't be started."),
    (300, "//end of source file error lines"),
    (301, "It begins with a %s byte-order mark: Sublira reads ANSI text only. Save it as ANSI text in a text editor first."),
    (302, "Its lines end in LF only: repair its line ends first (Repair, line ends), then open the repaired file."),
    (303, "//spare line"),
    (304, "//spare line"),

    # Subtitle file information (0317-0325: format descriptions by format code)
    (305, "//below are lines used for subtitle file information"),
    (306, "subtitle info..."),
    (307, "Subtitle file &information..."),
    (308, "Information about subtitle files..."),
    (309, "Subtitle files loaded:"),
    (310, "Info about selected file:"),
    (311, "Show this window on new subtitle file opening."),
    (312, "Select a file in the list above to see information about it."),
    (313, "File size:"),
    (314, "Number of txt lines:"),
    (315, "File format:"),
    (316, "//format descriptions follow: 0317 unknown format, 0318-0325 the eight formats"),
    (317, ""),
    (318, r"Time format:   hh:mm:ss\nhh - hour, mm - minute, ss - second\nwhen subtitle has to appear"),
    (319, r"Time format:   h:mm:ss\nh - hour, mm - minute, ss - second\nwhen subtitle has to appear"),
    (320, r"\nFrame format:  {start frame}{stop frame}"),
    (321, r'Time format (MPL2):   [start time][stop time]\nstart and stop times are in 1/10 of sec.\nIn this program "TPOS" means 1/10 sec.'),
    (322, r"Time format (SRT):   hh:mm:ss,xxx --> hh:mm:ss,xxx\nhh - hour, mm - minute, ss - second\nwhen subtitle has to appear/disappear\nxxx - means 1/1000 of second"),
    (323, r"Time format (SUB, SubViewer):   [hh:mm:ss]\nhh - hour, mm - minute, ss - second\nwhen subtitle has to appear"),
    (324, "Time format (SSA, Sub Station Alpha): it's quite complicated format. More about it you can find in help file."),
    (325, ""),
    (326, "//end of subtitle file information lines"),
    (327, "//spare line"),
    (328, "//spare line"),
    (329, "//spare line"),

    # FAQ menu entry and FAQ document
    (330, "&FAQ (Frequently Asked Questions)"),
    (331, "//file name of the FAQ document in program folder:"),
    (332, "FAQ-English.doc"),

    # Repair commands
    (333, "//below are lines used in repair commands"),
    (334, r"There was %ld movements (using bouble sorting technique).\n\n"),
    (335, "Sorry - no progress bar is available in this function."),
    (336, "Sorting lines..."),
    (337, "Repair too quickly disappearing subtitles."),
    (338, "Use default settings."),
    (339, "Advanced settings."),
    (340, "Restore default settings."),
    (341, "How many TPOS'es show each line (now matter how many characters it contains):"),
    (342, "In addition how many TPOS'es show every character:"),
    (343, "Allow to join lines and limit maximum no. of lines to:"),
    (344, "Don't join lines if combined length would be greater than:"),
    (345, r"There was changes in %ld lines.\n\n"),
    (346, "Nothing had to be changed."),
    (347, r"This feature in not FULLY implemented.\nIt works and in many cases can be helpful but it's still under development."),
    (348, "Repairing..."),
    (349, "//end of repair lines"),

    # Discussion forum and line-end quick scan
    (350, "//below are lines used for discussion forum and quick scan"),
    (351, r"Discussion &FORUM\tCtr+F"),
    (352, "discussion FORUM"),
    (353, "Quick scan of file..."),
    (354, r"This file has wrong line ends (LF instead of CR LF).\nIt was probably downloaded via FTP in BINARY mode.\n\nDo you want to repair it now ?"),
    (355, "Quick scan files on loading (for some common errors)."),
    (356, "//end of quick scan lines"),
    (357, "//spare line"),
    (358, "//spare line"),

    # Tip of the Day window
    (359, "//below are lines used in Tip of the Day window"),
    (360, "&Show Tip of the Day on start-up."),
    (361, "Tip of the Day"),
    (362, " Did you know..."),
    (363, "&Next tip..."),
    (364, "&Close"),
    (365, "//end of Tip of the Day lines"),

    # SSA output settings
    (366, "//below are lines used in SSA output settings"),
    (367, "Font:"),
    (368, "Size:"),
    (369, "Outline:"),
    (370, "Shadow:"),
    (371, "Bottom marg.:"),
    (372, "Border style:"),
    (373, "Sub Station Alpha:"),

    # Stamp-line
    (374, "On the beginning of source file such stamp-line already exists."),
    (375, "On the end of source file such stamp-line already exists."),
    (376, "Where to add stamp-line ?"),
    (377, "On the beginning of file."),
    (378, "On the end of file."),
    (379, "On the beginnign and the end of file."),
    (380, "What text should appear on the beginning of file ?:"),
    (381, "What text should appear on the end of file ?:"),
    (382, "Add stamp-line to output file..."),
    (383, "Auto-add a stamp-line while working with subtitles."),
    (384, "Synchronization of text file with video:"),
    (385, "This subtitle was tuned up using Sublira. | http://www.sublira.example/"),
    (386, "Apply changes."),
    (387, "Add stamp-line(s) to current file."),
    (388, "//end of stamp-line lines"),

    # Synchronize: why two points cannot be used
    (389, "Synchronizing needs at least two lines in the file: one in each list."),
    (390, r"Both selected lines start at the same time.\nPick two lines with different times."),

    # The code page this file is written in; the program decodes the file with it.
    (391, "//code page 1252"),

    # Spare
    (392, "It begins with a blank line: remove the blank lines at its start in a text editor."),
    (393, "Its first counter, %s, has more than one digit: number its subtitles from 1 in a text editor."),
    (394, "It is an SSA v4+ (ASS) script, which Sublira does not read: its times would be read wrongly."),
    (395, "The frame rate of the file was taken from its first line: %s frames per second."),
    (396, "//texts added after version 2.9 follow; an empty line is a spare one"),
    # Automatic synchronization: the synchronize dialog's button and sublira-cli align
    (500, "Find automatically..."),
    (501, "Subtitle files and films (*.srt, *.sub, *.txt, *.ssa, *.avi, *.wav)"),
    (502, "All files (*.*)"),
    (503, "Automatic synchronization"),
    (504, "Frame-rate ratio: %s"),
    (505, "From line %d (%s): offset %s s"),
    (506, "Confidence: %s"),
    (507, r"This reference does not belong to the file (another film?): confidence %s.\nNothing was changed."),
    (508, "Its sound is %s, which this build of Sublira cannot decode."),
    (509, "This film holds no sound."),
    (510, "Its sound cannot be read: the file is damaged."),
    (511, "Aligning needs at least two subtitles in the file."),
    (512, "No frame rate is known for this MicroDVD file: %s frames per second were assumed."),
    (513, "The reference holds nothing to align to: no subtitle and no speech."),

    # Texts added after version 2.9: each group keeps to its range of numbers.

    # Why the command line cannot read or write a file (0400-0409).
    (400, "permission denied"),
    (401, "no such folder"),
    (402, "no such file"),
    (403, "the disk is full"),
    (404, "it is larger than any subtitle file can be (more than %s bytes): nothing was read"),

    # 0410-0414: a join of two MicroDVD files that declare their frame rates
    (410, "The two files declare different frame rates: the first %s, the second %s frames per second. The joined file keeps the first file's frame-rate line."),
    (411, "The second file declares %s frames per second, the first file no frame rate: the joined file leaves the second file's frame-rate line out."),

    # Nothing emptied, cut or misread in silence (0415-0439)
    (415, "No result was made: all %d subtitles would have been dropped, their new times falling before 0:00:00 or past the largest time the file can hold."),
    (416, "No result was made: it would hold no subtitle."),
    (417, r"This result is shorter than its source file:\n%s\n\nSaving it over the source would lose the rest of the source for good.\nDo you want to save it over the source anyway ?"),
    (418, "Check one of the two ways of giving the amount, then enter the amount in its box."),
    (419, r"This file has wrong line ends (CR alone instead of CR LF).\n\nDo you want to repair it now ?"),
    (420, "Line %d ends in CR alone instead of CR LF: repair the file's line ends first (Repair, line ends), then open the repaired file."),
    (421, "Line %d ends in CR alone instead of CR LF: repair the line ends first with 'sublira-cli fix-line-ends FILE -o REPAIRED', then use the repaired file."),
    (422, "Its lines end in LF only: repair them first with 'sublira-cli fix-line-ends FILE -o REPAIRED', then use the repaired file."),
    (423, "Line %d holds a negative time: %s. A time before 0:00:00 cannot be read: correct it in a text editor."),

    # Setup and the uninstaller: the folders they refuse, the user's own files in the way
    (440, "Sublira cannot be installed in this folder:"),
    (441, r"Choose a full path such as C:\Program Files\Sublira, short enough for Sublira's files, and not a drive or a folder that Windows or your own files live in."),
    (442, "The registry names this folder as Sublira's, but this uninstaller does not remove it:"),
    (443, "It is not a full path, or it is a drive or a folder that Windows or your own files live in."),
    (444, "This uninstaller was started from another folder:"),
    (445, "The folder does not hold this uninstaller."),
    (446, r"Nothing was removed: no file, no shortcut and no registry key.\nTo remove Sublira, start uninstall.exe in its folder, or install Sublira again and then remove it."),
    (447, "This folder already holds files of yours with the names of Sublira's files:"),
    (448, r"Setup would replace them, and what they hold would be lost.\n\nReplace them ?\n(No: choose another folder.)"),
    (449, "Your files found !"),

    # Why a film cannot be opened (the player and AVI information); each follows
    # "I can't open this file !" on a line of its own
    (450, "the file does not exist"),
    (451, "another program holds the file, or it may not be read"),
    (452, "it is not an AVI film"),
    (453, "it is damaged or cut short"),
    (454, "it is not an AVI film, or it is damaged"),
    (455, "it holds no video"),
    (456, "its video cannot be read"),
    (457, "its frame rate is not given"),
    (458, "it holds no frames"),
    (459, "this system has no decoder for its video (%s)"),
    (460, "the system's video window cannot be created"),
    (461, "the system's video device cannot play it (it says: %s)"),
    (462, "its frame size, %s x %s, is larger than a film can have"),
    (463, "its header counts %s frames, but its video holds only %s"),
    (464, "its picture format is damaged"),
    # The wait for the AVI player
    (465, r"PLAYER is not responding !\n\nLet's go back to Sublira !"),
    (466, "Waiting for the AVI player"),
    # Why the upgrade check failed (text 0157 when there is no connection)
    (467, r"I can't connect to the Internet: the host %s cannot be found.\nCheck your connection and the address, and try again later."),
    (468, r"The server did not answer within %s seconds.\nTry again later."),
    (469, r"The connection broke before the server's reply was complete.\nTry again later."),
    (470, "The server's reply is not a valid HTTP reply."),
    (471, "The server answered with status %s: there is no version file at this address."),
    (472, "The server's reply is longer than %s KB: it cannot be a version file."),
    (473, "The server sends the request on to another host, to an address that is not valid, or too many times: it is not followed."),
    (474, "The server's reply does not name a version."),
    (475, "The address to ask is not a plain http address (http://host/path)."),
    (476, "The installed version is not known (the registry value VER): reinstall Sublira."),
    (477, "The check could not be made."),

    # Unicode subtitle files (0480-0499): refusals, the encoding's name, conversions
    (480, "It is UTF-32 text, which Sublira does not read: save it as UTF-8 or UTF-16 text in a text editor first."),
    (481, "It is UTF-16 text without a byte-order mark, which Sublira cannot tell from other text: save it as UTF-16 with a byte-order mark, or as UTF-8, in a text editor first."),
    (482, "Text encoding:"),
    (483, "ANSI, code page %s"),
    (484, "%s with a byte-order mark"),
    (485, "The two files are in different encodings: the first in %s, the second in %s. Save the second one in the first one's encoding in a text editor, then join them."),
    (486, "Line %s holds the character %s, which code page %s cannot hold: the result cannot be written in ANSI."),

    # 0530-0549: the help where no help viewer is, and the Help menu's documents
    (530, "Help cannot be shown"),
    (531, r"This system has no help viewer (winhlp32.exe), so Sublira shows its help as web pages, but this page is missing:\n%s\n\nInstalling Sublira again puts it back."),
    (532, r"This system has no help viewer (winhlp32.exe), so Sublira shows its help as web pages, but no web browser could open this page:\n%s\n\nSet up a web browser for .html files, or install the help viewer."),
    (533, "Document cannot be opened"),
    (534, r"This document cannot be found:\n%s\n\nInstalling Sublira again puts it back."),
    (535, r"No program could open this document:\n%s\n\nThe system has no program set up for this kind of file, and %s could not be started either."),

    # 0590-0599: the player's and setup's own words, the Donate picture's word
    (590, "Sublira is not waiting for a position: the player works on its own."),
    (591, "AVI files (*.avi)"),
    (592, "DONATE..."),
    (593, "This program requires Windows NT!"),
    (594, "I can't find system registry !"),
    (595, "This option cannot be used: %s"),
    (596, "Can't open TEMP file."),
    (597, "ERROR: Can't open language file:"),
    (598, "Creating registry..."),
    (599, r"The registry key %s could not be created.\nRun setup as an administrator."),

    (600, "//end of file"),
]


def render(texts):
    # The groups may stand in any order (each branch adds its own range); the
    # file is written by number.
    texts = sorted(texts, key=lambda entry: entry[0])
    numbers = [number for number, _ in texts]
    if numbers != sorted(set(numbers)) or numbers[0] < 1 or numbers[-1] != LINE_COUNT:
        raise SystemExit("texts must be numbered each once, from 1 to %d" % LINE_COUNT)
    given = dict(texts)
    out = bytearray()
    # A number without a text is a spare line: it stays in the file, empty.
    for number, text in ((n, given.get(n, "")) for n in range(1, LINE_COUNT + 1)):
        if "\r" in text or "\n" in text:
            raise SystemExit("text %04d holds a real line break; write \\n" % number)
        line = ("%04d:%s\r\n" % (number, text)).encode("cp1252")
        if len(line) > MAX_LINE_BYTES:
            raise SystemExit("text %04d is too long (%d bytes)" % (number, len(line)))
        out += line
    return bytes(out)


def main(argv):
    target = pathlib.Path(__file__).resolve().with_name("ENGLISH_language.lan")
    content = render(TEXTS)
    if "--check" in argv:
        if not target.exists() or target.read_bytes() != content:
            print("%s is not up to date; run %s" % (target.name, pathlib.Path(__file__).name))
            return 1
        return 0
    target.write_bytes(content)
    print("wrote %s (%d lines)" % (target, LINE_COUNT))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
