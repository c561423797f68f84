// Control numbers of the folder page, read by its code and by windres.
#pragma once

#define IDD_FOLDER_PAGE 102
#define IDC_FOLDER_PROGRAM_LINE 1004
#define IDC_FOLDER_PATH_GROUP 1007
#define IDC_FOLDER_CHANGE 1008
#define IDC_FOLDER_PATH 1009
