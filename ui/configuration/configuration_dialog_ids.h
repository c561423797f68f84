// Template and control ids of the configuration dialog and its three pages.
#pragma once

// The dialog and its pages, one template each.
#define IDD_CONFIGURATION 151
#define IDD_CONFIRMATIONS_PAGE 152
#define IDD_LANGUAGES_PAGE 153
#define IDD_IMPORTANT_SETTINGS_PAGE 185

// The dialog's tab control.
#define IDC_CONFIGURATION_TABS 1111

// Both switch pages.
#define IDC_SWITCH_GROUP 1045
#define IDC_SAVE_CHANGES 1112

// Confirmations.
#define IDC_ASK_EXIT_UNSAVED 1050
#define IDC_ASK_OPEN_UNSAVED 1051
#define IDC_ASK_CLOSE_UNSAVED 1052
#define IDC_ASK_SKIP_LINES 1053
#define IDC_ASK_CONVERSION_LOSS 1054
#define IDC_ASK_PAGE_CHANGES 1056

// Important settings.
#define IDC_SHOW_FILE_INFORMATION 1055
#define IDC_SHOW_LOGO 1057
#define IDC_SHOW_IDLE_ANIMATION 1058
#define IDC_QUICK_SCAN 1059
#define IDC_CHECK_NEW_VERSION 1060
#define IDC_SHOW_TIP_OF_THE_DAY 1061
#define IDC_AUTO_STAMP_LINE 1062

// Languages.
#define IDC_CURRENT_LANGUAGE_FILE 1032
#define IDC_CURRENT_LANGUAGE_GROUP 1097
#define IDC_AVAILABLE_LANGUAGES_GROUP 1098
#define IDC_AVAILABLE_LANGUAGES 1116
#define IDC_USE_SELECTED_LANGUAGE 1112
#define IDC_LOAD_OTHER_LANGUAGE 1114

// Sent by the dialog to the page that is about to go (1123): the page offers
// to save what it changed and ends.
#define WM_CONFIGURATION_PAGE_LEAVING (WM_USER + 99)
