// Ids of the window shown while an asked-for check runs.
#pragma once

#define IDD_UPGRADE_CHECKING 400
#define IDC_UPGRADE_CHECKING_TEXT 4001
