// Template and control ids of the AVI information dialog, read by the
// dialog's code and by the resource compiler.
#pragma once

#define IDD_AVI_INFORMATION 147

// Groups and labels
#define IDC_AVI_FILE_NAME_GROUP 1097
#define IDC_AVI_INFORMATION_GROUP 1098
#define IDC_AVI_PREVIEW_PICK_GROUP 1099
#define IDC_AVI_PICK_GROUP 1109
#define IDC_AVI_FILE_TYPE_GROUP 1100
#define IDC_AVI_MAX_BYTES_LABEL 1101
#define IDC_AVI_STREAMS_LABEL 1102
#define IDC_AVI_WIDTH_LABEL 1103
#define IDC_AVI_HEIGHT_LABEL 1104
#define IDC_AVI_SCALE_LABEL 1105
#define IDC_AVI_RATE_LABEL 1106
#define IDC_AVI_LENGTH_LABEL 1107
#define IDC_AVI_FRAMES_PER_SECOND_LABEL 1108

// The two ways to pick a file: with the film's preview, and the plain one.
#define IDC_AVI_PICK_WITH_PREVIEW 1095
#define IDC_AVI_PICK 1032

// Values
#define IDC_AVI_FILE_NAME 1045
#define IDC_AVI_MAX_BYTES 1085
#define IDC_AVI_STREAMS 1086
#define IDC_AVI_WIDTH 1087
#define IDC_AVI_HEIGHT 1088
#define IDC_AVI_SCALE 1089
#define IDC_AVI_RATE 1090
#define IDC_AVI_FRAMES_PER_SECOND 1091
#define IDC_AVI_LENGTH 1092
#define IDC_AVI_FILE_TYPE 1093
