// Template of the window that waits for the AVI player.
#pragma once

#define IDD_PLAYER_WAIT 182
