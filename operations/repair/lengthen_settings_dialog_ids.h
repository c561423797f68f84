// Template and control ids of the advanced settings of the lengthening
// repair, read by the dialog's code and by the resource compiler.
#pragma once

#define IDD_LENGTHEN_SETTINGS 184

#define IDC_LENGTHEN_BASE 1027
#define IDC_LENGTHEN_PER_CHAR 1028
#define IDC_LENGTHEN_MAX_LINES 1029
#define IDC_LENGTHEN_MAX_CHARS 1030
#define IDC_LENGTHEN_RESTORE_DEFAULTS 1031
#define IDC_LENGTHEN_BASE_LABEL 1032
#define IDC_LENGTHEN_PER_CHAR_LABEL 1033
#define IDC_LENGTHEN_JOIN 1050
#define IDC_LENGTHEN_LIMIT_CHARS 1051
