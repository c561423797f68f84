// Template and control ids of the tip of the day.
#pragma once

#define IDD_TIP_OF_THE_DAY 188
#define IDB_TIP_PICTURE 189

#define IDC_TIP_ON_STARTUP 1118
#define IDC_TIP_HEADING 1133
#define IDC_TIP_TEXT 1134
#define IDC_TIP_PANEL 1135
#define IDC_TIP_PICTURE 1137
