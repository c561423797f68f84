// Template and picture of the start-up logo.
#pragma once

#define IDD_LOGO_WINDOW 155
#define IDB_LOGO 170
