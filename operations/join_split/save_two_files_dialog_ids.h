// Template and control ids of the dialog that saves the two results of a
// split, read by the dialog's code and by the resource compiler.
#pragma once

#define IDD_SAVE_TWO_FILES 142

#define IDC_SAVE_PICK_FIRST 1031
#define IDC_SAVE_PICK_SECOND 1032
#define IDC_SAVE_FIRST 1050
#define IDC_SAVE_SECOND 1051
#define IDC_SAVE_FIRST_NAME 1052
#define IDC_SAVE_FIRST_GROUP 1053
#define IDC_SAVE_SECOND_GROUP 1054
#define IDC_SAVE_SECOND_NAME 1055
