// Template and control ids of the SSA settings panel, read by the panel's
// code and by the resource compiler.
#pragma once

#define IDD_SSA_PANEL 197

// The seven fields, in the order of the settings.
#define IDC_SSA_FONT_NAME 1027
#define IDC_SSA_FONT_SIZE 1028
#define IDC_SSA_OUTLINE 1029
#define IDC_SSA_SHADOW 1030
#define IDC_SSA_PLAY_RES_Y 1031
#define IDC_SSA_BOTTOM_MARGIN 1032
#define IDC_SSA_BORDER_STYLE 1033

// Their labels (PlayResY keeps the template's own).
#define IDC_SSA_FONT_NAME_LABEL 1085
#define IDC_SSA_FONT_SIZE_LABEL 1086
#define IDC_SSA_OUTLINE_LABEL 1087
#define IDC_SSA_SHADOW_LABEL 1088
#define IDC_SSA_PLAY_RES_Y_LABEL 1089
#define IDC_SSA_BOTTOM_MARGIN_LABEL 1090
#define IDC_SSA_BORDER_STYLE_LABEL 1091

// "Restore default settings."
#define IDC_SSA_RESTORE_DEFAULTS 1
