// Resource numbers shared by the program's .rc files and its code. Control
// ids of one dialog live in that dialog's own header.
#pragma once

// Icons and bitmaps
#define IDI_FRAME 120
#define IDI_SOURCE_DOCUMENT 122
#define IDI_OUTPUT_DOCUMENT 123
#define IDI_OPEN_MENU 127
#define IDI_TIP 135
#define IDI_SOURCE2_DOCUMENT 140
#define IDI_OUTPUT2_DOCUMENT 141
#define IDI_DONATE_LETTER 195
#define IDB_DONATE 201
#define IDI_AVI_INFORMATION 149
#define IDI_AVI_PREVIEW 175
#define IDI_REPAIR 185
#define IDI_STAMP_LINE 196

// Accelerator table
#define IDA_FRAME 110
