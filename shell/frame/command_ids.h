// Ids of the frame's commands, 40001-40036: the menu, the shortcuts of frame.rc,
// the toolbar and the document windows' context menus send the same ids.
#pragma once

#define IDM_OPEN 40001
#define IDM_SAVE 40002
#define IDM_SAVE_AS 40003
#define IDM_ABOUT 40004
#define IDM_EXIT 40005
#define IDM_MOVE_TIME 40006
#define IDM_CHECK_UPGRADE 40007
#define IDM_README 40008
#define IDM_CONVERT 40009
#define IDM_REPAIR 40010
#define IDM_SYNCHRONIZE 40013
#define IDM_JOIN 40019
#define IDM_SPLIT 40020
#define IDM_AVI_INFORMATION 40021
#define IDM_CONFIGURATION 40022
#define IDM_SUBTITLE_INFORMATION 40023
#define IDM_FAQ 40024
#define IDM_FORUM 40025
#define IDM_RECENT_FOLDER2 40027
#define IDM_RECENT_FOLDER4 40028
#define IDM_RECENT_FOLDER1 40029
#define IDM_RECENT_FOLDER3 40030
#define IDM_CREDITS 40031
#define IDM_TIP_OF_THE_DAY 40033
#define IDM_HELP_FILE 40034
#define IDM_DONATE 40035
#define IDM_ADD_STAMP_LINE 40036

// The second parameter of IDM_OPEN: a file dropped on the toolbar (its name in
// textBuffer), or an open from a recent folder.
#define OPEN_DROPPED_FILE 99
#define OPEN_FROM_RECENT_FOLDER 100
