// Template and control ids of the synchronize dialog, read by its code and
// by the resource compiler.
#pragma once

#define IDD_SYNCHRONIZE 114

#define IDC_SYNC_FIRST_GROUP 1039
#define IDC_SYNC_SECOND_GROUP 1041
#define IDC_SYNC_FIRST_LIST 1127
#define IDC_SYNC_SECOND_LIST 1128
#define IDC_SYNC_FIND_AUTOMATICALLY 1129
