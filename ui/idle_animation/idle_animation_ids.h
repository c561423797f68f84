// The idle animation's figures (bitmaps, each with its mask) and sounds
// (resource type "WAVE"); read by the animation and by windres.
#pragma once

#define IDB_FIGURE1 175
#define IDB_FIGURE1_MASK 176
#define IDB_FIGURE2 177
#define IDB_FIGURE2_MASK 178
#define IDB_FIGURE3 179
#define IDB_FIGURE3_MASK 180

#define IDW_STEP2 177
#define IDW_STEP1 178
#define IDW_STEP3 179
#define IDW_ARRIVAL2 180
#define IDW_ARRIVAL1 181
#define IDW_ARRIVAL3 182
