// Template and control ids of the about box.
#pragma once

#define IDD_ABOUT 109

#define IDC_ABOUT_HOME_PAGE 1020
#define IDC_ABOUT_WRITE_TO_US 1021
#define IDC_ABOUT_HOME_PAGE_GROUP 1032
#define IDC_ABOUT_TITLE_GROUP 1045
#define IDC_ABOUT_PICTURE 1136
