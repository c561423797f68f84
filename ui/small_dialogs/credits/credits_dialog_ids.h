// Template and control ids of the translators' box.
#pragma once

#define IDD_CREDITS 117

#define IDC_CREDITS_TRANSLATION_PAGE 1020
#define IDC_CREDITS_LANGUAGES_GROUP 1043
#define IDC_CREDITS_TRANSLATE_GROUP 1044
