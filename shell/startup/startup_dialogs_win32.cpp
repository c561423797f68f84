#include "shell/startup/startup_dialogs.h"

// The donation request and the logo belong to the small dialogs, which are
// not part of the program yet: start-up goes straight on to the frame and
// appState().logoWindow stays empty.
void showStartupDialogs(HINSTANCE)
{
}
