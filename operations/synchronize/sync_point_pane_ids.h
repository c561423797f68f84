// Template and control ids of the time pane, read by its code and by the
// resource compiler.
#pragma once

#define IDD_SYNC_POINT_PANE 183

#define IDC_PANE_PLAYER_BUTTON 10
#define IDC_PANE_LABEL 90
#define IDC_PANE_TPOS 99
#define IDC_PANE_HOURS 100
#define IDC_PANE_MINUTES 101
#define IDC_PANE_SECONDS 102
#define IDC_PANE_FRAMES 103
#define IDC_PANE_TABS 1111
