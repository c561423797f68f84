// Template and control ids of the stamp-line dialog, read by the dialog's
// code and by the resource compiler.
#pragma once

#define IDD_STAMP_LINE 203

#define IDC_STAMP_ADD_NOW 3
#define IDC_STAMP_AT_START 1001
#define IDC_STAMP_AT_END 1002
#define IDC_STAMP_AT_BOTH 1003
#define IDC_STAMP_START_TEXT 1027
#define IDC_STAMP_END_TEXT 1028
#define IDC_STAMP_AUTOMATIC 1118
#define IDC_STAMP_WHERE_GROUP 1139
#define IDC_STAMP_START_LABEL 1140
#define IDC_STAMP_END_LABEL 1141
