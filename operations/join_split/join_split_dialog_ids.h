// Templates and control ids of the join and split dialogs (one layout, two
// templates), read by the dialog's code and by the resource compiler.
#pragma once

#define IDD_SPLIT 141
#define IDD_JOIN 177

#define IDC_JOIN_SPLIT_BY_COUNT 1001
#define IDC_JOIN_SPLIT_BY_CLOCK 1002
#define IDC_JOIN_SPLIT_HOURS 1027
#define IDC_JOIN_SPLIT_MINUTES 1028
#define IDC_JOIN_SPLIT_SECONDS 1029
#define IDC_JOIN_SPLIT_FRAME_RATE 1030
#define IDC_JOIN_SPLIT_REFERENCE 1039
#define IDC_JOIN_SPLIT_CLOCK_LABEL 1042
#define IDC_JOIN_SPLIT_UNIT_GROUP 1043
#define IDC_JOIN_SPLIT_REFERENCE_CLOCK 1044
#define IDC_JOIN_SPLIT_COUNT 1048
#define IDC_JOIN_SPLIT_REFERENCE_GROUP 1049
#define IDC_JOIN_SPLIT_FRAME_RATE_GROUP 1121
#define IDC_JOIN_SPLIT_CLOCK_GROUP 1122
