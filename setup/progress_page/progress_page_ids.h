// Control numbers of the progress page, read by its code and by windres.
#pragma once

#define IDD_PROGRESS_PAGE 103
#define IDC_PROGRESS_GROUP 1010
#define IDC_PROGRESS_STATUS_GROUP 1011
#define IDC_PROGRESS_BAR 1012
#define IDC_PROGRESS_WORKING 1013
#define IDC_PROGRESS_STATUS 1014
