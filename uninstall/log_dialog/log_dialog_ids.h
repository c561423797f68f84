// Control numbers of the removal log dialog, read by its code and by windres.
#pragma once

#define IDD_REMOVAL_LOG 101
#define IDC_REMOVAL_LOG_LIST 1000
