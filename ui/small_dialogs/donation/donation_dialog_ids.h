// Templates and control ids of the donation request: the same controls in
// a Polish and an English wording.
#pragma once

#define IDD_DONATION_POLISH 196
#define IDD_DONATION 198

#define IDC_DONATION_NEVER_ASK 1050
#define IDC_DONATION_PICTURE 1136
