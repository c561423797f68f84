// The full-screen backdrop behind the pages: the strip bitmap repeated
// across it and the product title. Once shown, it runs the pages.
#pragma once

#include <windows.h>

// Registers the class "setup"; false when it cannot be registered.
bool registerBackdropClass(HINSTANCE instance);
// Shows the backdrop maximised and runs the message loop until the pages
// are done; their exit code.
int runBackdrop(HINSTANCE instance);
