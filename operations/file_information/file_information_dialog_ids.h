// Template and control ids of the subtitle file information dialog, read by
// the dialog's code and by the resource compiler.
#pragma once

#define IDD_FILE_INFORMATION 154

#define IDC_INFO_SIZE 1085
#define IDC_INFO_COUNT 1086
#define IDC_INFO_ENCODING 1087
#define IDC_INFO_FORMAT 1090
#define IDC_INFO_FILES_GROUP 1097
#define IDC_INFO_SELECTED_GROUP 1098
#define IDC_INFO_SIZE_LABEL 1101
#define IDC_INFO_COUNT_LABEL 1102
#define IDC_INFO_ENCODING_LABEL 1103
#define IDC_INFO_FORMAT_LABEL 1106
#define IDC_INFO_FILES 1116
#define IDC_INFO_SHOW_ON_OPENING 1118
