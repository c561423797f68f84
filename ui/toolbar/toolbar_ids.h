// The toolbar's template (121), its fourteen buttons and the icons only the
// toolbar shows; read by the toolbar's code and by windres.
#pragma once

#define IDD_TOOLBAR 121

#define IDC_TOOLBAR_OPEN 1046
#define IDC_TOOLBAR_SAVE 1047
#define IDC_TOOLBAR_SAVE_AS 1048
#define IDC_TOOLBAR_MOVE_TIME 1049
#define IDC_TOOLBAR_CONVERT 1050
#define IDC_TOOLBAR_SYNCHRONIZE 1051
#define IDC_TOOLBAR_REPAIR 1052
#define IDC_TOOLBAR_SPLIT 1053
#define IDC_TOOLBAR_JOIN 1054
#define IDC_TOOLBAR_SUBTITLE_INFORMATION 1055
#define IDC_TOOLBAR_CONFIGURATION 1056
#define IDC_TOOLBAR_AVI_INFORMATION 1057
#define IDC_TOOLBAR_FORUM 1058
#define IDC_TOOLBAR_ADD_STAMP_LINE 1059

// Open (127), AVI information (149) and stamp-line (196) share their icons
// with the menu and the dialogs: resources/resource_ids.h names them.
#define IDI_TOOLBAR_SAVE 128
#define IDI_TOOLBAR_SAVE_AS 129
#define IDI_TOOLBAR_MOVE_TIME 130
#define IDI_TOOLBAR_CONVERT 131
#define IDI_TOOLBAR_SYNCHRONIZE 132
#define IDI_TOOLBAR_REPAIR 133
#define IDI_TOOLBAR_JOIN 136
#define IDI_TOOLBAR_SPLIT 139
#define IDI_TOOLBAR_CONFIGURATION 155
#define IDI_TOOLBAR_SUBTITLE_INFORMATION 156
#define IDI_TOOLBAR_FORUM 184
