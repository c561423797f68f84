// Template and control ids of the progress window.
#pragma once

#define IDD_PROGRESS_WINDOW 105

#define IDC_PROGRESS_GROUP 1032
#define IDC_PROGRESS_BAR 1014
#define IDC_STATUS_GROUP 1033
#define IDC_STATUS_TEXT 1016

// Sent to the progress window: lParam holds the percentage (0-100).
#define WM_PROGRESS_SET_POSITION (WM_USER + 1)
// Sent to the progress window from another thread: end the window now.
#define WM_PROGRESS_CLOSE_REQUEST (WM_USER + 2)
