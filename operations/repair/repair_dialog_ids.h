// Template and control ids of the repair dialog, read by the dialog's code
// and by the resource compiler.
#pragma once

#define IDD_REPAIR 115

#define IDC_REPAIR_LINE_ENDS 1032
#define IDC_REPAIR_ORDER 1033
#define IDC_REPAIR_DEFAULT_LENGTHEN 1034
#define IDC_REPAIR_ADVANCED_LENGTHEN 1035
#define IDC_REPAIR_ORDER_GROUP 1040
#define IDC_REPAIR_LINE_ENDS_GROUP 1041
#define IDC_REPAIR_LENGTHEN_GROUP 1042
