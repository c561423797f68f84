// Control numbers of the completion page, read by its code and by windres.
#pragma once

#define IDD_COMPLETION_PAGE 104
#define IDC_COMPLETION_GROUP 1010
#define IDC_COMPLETION_README 1016
#define IDC_COMPLETION_LAUNCH 1017
#define IDC_COMPLETION_DESKTOP 1018
#define IDC_COMPLETION_START_MENU 1019
